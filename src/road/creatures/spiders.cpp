/*
 * Defines two spiders drawn from one atlas: a mother who sheds babies when hit, and a baby that
 * leaps before it walks. A spawned baby starts at the mother's back, and its start_move sends it
 * along a curve to the right edge of the screen. While it is in the air its move() does nothing,
 * so walking cannot interfere with the curve. Landing lifts that block and then calls the callback
 * that start_move was given.
 */
#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/bystander.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::creatures {

namespace {

// Used both for the baby's record and for the mother's spawn call, so the two ids cannot drift
// apart.
constexpr char kBaby[] = "entity_spiderbaby";
constexpr char kSheet[] = "spidermama/spidermama_atlas.png";

/// Where on its mother a baby sits.
constexpr Point kSeat{30, -30};

// A baby's leap over the full distance. A shorter one is quicker and flatter, down to the least share.
constexpr double kFullLeap = 500;
// This also keeps the times positive when a baby starts at or beyond the landing point: the leap
// then takes 400 ms and the spin 150 ms.
constexpr double kLeastShare = 0.2;
constexpr Ms kLeapTime = 2000ms;
constexpr Ms kSpinTime = 750ms;
constexpr int kLeapSegments = 20;

/// Every other hit shakes a baby off her back.
class SpiderMama : public Entity {
public:
    using Entity::Entity;

private:
    void on_hit(DamageAmount, const HitOptions&) override {
        play_animation("hit");
        Random& rnd = services.core.rnd;
        // The draw is made anew for each hit, so babies do not come in strict alternation. The
        // lane is random while the position is the mother's, so the leap carries the baby from her
        // back to the lane drawn.
        if (rnd(0, 100) <= 50) stage().entities.spawn_entity(kBaby, rnd.pick(kRoadLanes), x + kSeat.x, y + kSeat.y);
    }
};

/// Tumbles through the air to the right edge of the screen, and runs back from there.
class SpiderBaby : public Bystander {
public:
    using Bystander::Bystander;

    void start_move(Callback go) override {
        Core& core = services.core;
        play_animation("move");
        const Point landing{core.env.W - image->width(), stage().lane(lane).y};
        // From x = 100 to a landing at 350 the share is 250 / 500 = 0.5, which gives a leap of
        // 1000 ms. There is no upper limit: more than 500 makes the leap longer than kLeapTime.
        const double share = std::max(kLeastShare, (landing.x - x) / kFullLeap);
        // The curve runs from the start by way of a point 500 above it and a point 100 left of the
        // landing. Only the height of the latter shrinks with the share: at 0.5 it is 150.
        const std::array controls{position(), position() - Point{0, 500}, landing - Point{100, 300 * share}, landing};
        core.transition_curve(*this, generate_curve(kLeapSegments, controls),
                              {.time = kLeapTime * share, .on_complete = [this, go] { land(go); }});
        // At the same share the spin is shorter than the leap, so the baby has stopped turning
        // before it lands.
        tween({.rotation = 360 * core.rnd(3), .delta = true, .time = kSpinTime * share});
    }

    void move(bool first) override {
        if (landed_) Bystander::move(first);
    }

private:
    void land(const Callback& go) {
        engine().log.print(fmt::format("{}", y));
        // Set before go(), so that a move that go() sets off is no longer ignored.
        landed_ = true;
        go();
    }

    void on_hit(DamageAmount, const HitOptions&) override {
        services.kit.sound.meat_shot();
        play_animation("hit");
    }

    bool landed_ = false;
};

// One frame, spidermama_hit, serves both the hit and the airborne sequence.
EntityDefinition spider_mama() {
    return mutant(
        {.id = "entity_spidermama",
         .name = "Spider Mama",
         .name_id = "#spider-mama",
         .make = make_entity<SpiderMama>,
         .animation = {mutant_file(kSheet),
                       {{"move", frame_names("spidermama_run_", 1, 5, 2), 500ms},
                        {"attack", frame_names("spidermama_attack_", {1, 2, 1, 3, 4, 5, 6, 7, 8, 9, 1}, 2), 750ms, 1},
                        hit_sequence("spidermama_hit"),
                        airborne_sequence("spidermama_hit")}},
         .health = 400,
         .speed = 0.07,
         .min_damage = 60,
         .max_damage = 100,
         .death_bits = {meat_drop("spidermeat")},
         .unique_gibs = numbered_pictures(mutant_file("spidermama/spidermama_piece"), 1, 2),
         .hit_sound = "spidermama-hit",
         .attack_sound = "spidermama-attack",
         .death_sound = "spidermama-death",
         .background_sound = "spidermama-attack"});
}

// No hit box is given, so mutant() supplies the generous one.
EntityDefinition spider_baby() {
    return mutant({.id = kBaby,
                   .name = "Spider Baby",
                   .name_id = "#spider-baby",
                   .make = make_entity<SpiderBaby>,
                   .animation = {mutant_file(kSheet),
                                 {{"move", frame_names("spiderbaby_walk_", {1, 2, 3, 2}, 2), 200ms},
                                  {"attack", frame_names("spiderbaby_attack_", {1, 2, 3, 4, 3, 2}, 2), 550ms, 1},
                                  {"hit", {"spiderbaby_hit"}, 100ms, 1}}},
                   .health = 50,
                   .speed = 0.05,
                   .min_damage = 20,
                   .max_damage = 40,
                   .no_update = true,
                   .unique_gibs = numbered_pictures(mutant_file("spidermama/spiderbaby_piece"), 1, 3)});
}

}  // namespace

// The mother asks for her baby by id, so both records belong in the same registry.
void add_spiders(EntityRegistry& registry) {
    registry.add(spider_mama());
    registry.add(spider_baby());
}

}  // namespace pellvane::creatures
