// The melee mutants with a trick of their own.

#include "core/core.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::creatures {

namespace {

/// Half of them make for the truck's lane, where the others make way.
class Helltain : public Entity {
public:
    using Entity::Entity;

    // Waits for the moment of the one lane change. An airborne lion is passed over without setting
    // has_shifted, so it can still make its change on a later update once it is down.
    void update() override {
        if (has_shifted || airborne || x >= kSwitchLine * services.core.env.W) return;
        has_shifted = true;
        const int to_truck = truck().current_lane - lane;
        // A gap of two lanes is halved so that the lion moves over by one. With the truck in lane
        // 1, a lion in lane 3 goes to lane 2, and a lion in lane 2 goes to lane 1.
        shift_lane(lane + (std::abs(to_truck) == 2 ? to_truck / 2 : to_truck));
    }

private:
    /// As a share of the screen's width.
    static constexpr double kSwitchLine = 0.8;

    // Setting the flag at the start makes update return at once, so a lion that draws 0.5 or less
    // makes no change of its own.
    void custom_init() override { has_shifted = services.core.rnd() <= 0.5; }
};

/// Lands its blows during the swing instead of at its end.
class Brawler : public Entity {
public:
    using Entity::Entity;

protected:
    /// `frame` counts from 1.
    virtual void on_swing_frame(int frame) = 0;

private:
    // Turns sprite events into blows. Frame events of the attack go to the subclass, and the end
    // of the attack or of a flinch hands control back to Entity. If a flinch replaces the attack
    // midway, the remaining swing frames do not arrive and a blow due on them is not struck.
    void sprite_listener(const SpriteEvent& event) override {
        const bool swinging = event.sequence == "attack";
        if (swinging && event.phase == SpriteEvent::Phase::next) on_swing_frame(event.frame);
        if (event.phase != SpriteEvent::Phase::ended) return;
        if (swinging) finish_swing();
        if (event.sequence == "hit") recover_from_hit();
    }
};

class WeirdArmJones : public Brawler {
public:
    using Brawler::Brawler;

    void background_init() override {
        // Set before the base call here and again in custom_init, so the feet are the origin both
        // in the background and on the road.
        image->anchorX = kFeet;
        Brawler::background_init();
    }

    static void draw_icon(StageServices& services, Group& icon) {
        // Looked up by id when an icon is drawn, so the definition has to be registered by then
        // under this same id.
        const auto portrait = icon.add_sprite(services.definitions.find("entity_mutatedhuman")->animation);
        portrait->x = -portrait->width() / 4;
    }

private:
    /// The left of his frame is room for the arm.
    static constexpr double kFeet = 0.65;

    void custom_init() override { image->anchorX = kFeet; }
    void on_swing_frame(int frame) override {
        // Six frames in 600 ms put the fourth 300 ms into the swing. The sound goes with the blow
        // and plays whatever strike does.
        if (frame != 4) return;
        strike();
        play_sound(definition.attack_sound);
    }
};

/// Two punches to a swing, at half strength each.
class Menacer : public Brawler {
public:
    using Brawler::Brawler;

    // Each punch draws its own value from 35 to 40 and halves it, so a full swing costs about as
    // much as one undivided blow. The options are ignored, so a blow of another kind that asks
    // here is halved too.
    DamageAmount deal_damage(BlowOptions) override { return services.core.rnd(min_damage, max_damage) / 2; }

private:
    void on_swing_frame(int frame) override {
        if (frame == 3 || frame == 5) strike();
    }
    bool walks_on() const override { return true; }
};

// This definition is not passed through mutant(), unlike the two below, so changes to that
// function do not reach the lion.
EntityDefinition helltain() {
    return {.id = "entity_helltain",
            .name = "Helltain Lion",
            .name_id = "#helltain",
            .make = make_entity<Helltain>,
            .animation = {mutant_file("helltain/helltain_atlas.png"),
                          {{"move", frame_names("helltain_run_", 1, 8, 2), 600ms},
                           {"attack", frame_names("helltain_attack_", 1, 5, 2), 400ms, 1},
                           hit_sequence("helltain_hit"),
                           airborne_sequence("helltain_airborne")}},
            .health = 240,
            .speed = 0.08,
            .min_damage = 25,
            .max_damage = 55,
            .internal_box = BoxShape{.w = 0.7, .h = 0.9},
            .death_bits = {meat_drop("helltain")},
            .unique_gibs = numbered_pictures(mutant_file("helltain/helltain_piece_"), 1, 4, 2),
            .unique_gib_count = CountRange{2, 4},
            .death_effect = DeathEffect::blood,
            .hit_sound = "shot_werewolf",
            .attack_sound = "werewolf-attack",
            .death_sound = "werewolf-hit",
            .background_sound = "helltain-howl"};
}

EntityDefinition weird_arm_jones() {
    // One shape serves as both hit_box and internal_box, so a change here alters both.
    constexpr BoxShape kBody{.w = 0.75, .h = 1.2, .x_off = 34};
    return mutant({.id = "entity_mutatedhuman",
                   .name = "Weird Arm Jones",
                   .name_id = "#weird-arms",
                   .make = make_entity<WeirdArmJones>,
                   .animation = {mutant_file("mutated_human/mutated_human_atlas.png"),
                                 {{"move", frame_names("mutated_human_walk_", 1, 8, 2), 1200ms},
                                  {"attack", frame_names("mutated_human_attack_", {1, 2, 3, 4, 5, 1}, 2), 600ms, 1},
                                  hit_sequence("mutated_human_hit"),
                                  airborne_sequence("mutated_human_airborne")}},
                   .custom_icon = WeirdArmJones::draw_icon,
                   .health = 200,
                   .speed = 0.05,
                   .min_damage = 30,
                   .max_damage = 50,
                   .hit_box = kBody,
                   .internal_box = kBody,
                   .death_bits = {meat_drop("fatflank")},
                   .unique_gibs = numbered_pictures(mutant_file("mutated_human/mutated_human_piece_"), 1, 5),
                   .unique_gib_count = CountRange{3, 5},
                   .hit_sound = "weirdarm_hit",
                   .attack_sound = "weirdarm-attack",
                   .death_sound = "weirdarm-death",
                   .background_sound = "weirdarm-background"});
}

// The third and fifth entries of the attack list are the punches in on_swing_frame; frames added
// ahead of them shift the moment of the blows.
EntityDefinition menacer() {
    return mutant({.id = "entity_puncher",
                   .name = "Menacer",
                   .name_id = "#menacer",
                   .make = make_entity<Menacer>,
                   .animation = {mutant_file("puncher/puncher_atlas.png"),
                                 {{"move", frame_names("puncher_walk_", 1, 8, 2), 1400ms},
                                  {"attack", frame_names("puncher_attack_", {1, 2, 3, 4, 5, 6, 1}, 2), 400ms, 1},
                                  hit_sequence("puncher_hit"),
                                  airborne_sequence("puncher_airborne")}},
                   .health = 160,
                   .speed = 0.05,
                   .min_damage = 35,
                   .max_damage = 40,
                   .death_bits = {meat_drop("menacermeat")},
                   .unique_gibs = numbered_pictures(mutant_file("puncher/puncher_piece_"), 1, 6, 2),
                   .unique_gib_count = CountRange{3, 5},
                   .hit_sound = "menacer-hit",
                   .hit_sound_alt = "menacer-hit-2",
                   .attack_sound = "menacer-attack",
                   .death_sound = "menacer-death",
                   .background_sound = "menacer-attack"});
}

}  // namespace

void add_brawlers(EntityRegistry& registry) {
    // The three functions share one type, so their pointers fit in one list; each is called here
    // and its definition goes straight to the registry.
    for (const auto define : {helltain, weird_arm_jones, menacer}) registry.add(define());
}

}  // namespace pellvane::creatures
