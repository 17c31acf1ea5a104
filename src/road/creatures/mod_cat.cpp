/*
 * Drives a shooter as a chain of sprite sequences, and registers its record. `attack` plays
 * "start_attack"; the end of that sequence, heard in `sprite_listener`, opens the volley in
 * `fire`, which calls itself through a timer; the last shot plays "end_attack", whose end makes
 * the cat ready again. `able_to_attack_` is down for the whole chain, so one volley cannot begin
 * inside another.
 */
#include "core/core.hpp"
#include "core/numbers.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/flincher.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::creatures {

namespace {

constexpr int kVolley = 3;
constexpr Ms kShotInterval = 100ms;
// Relative to the cat's position: 40 to the left and 117 up, as y grows downwards.
constexpr Point kMuzzle{-40, -117};
/// It follows a truck that has left the screen.
constexpr double kPursuitSpeed = 0.03;

/// Stands its ground and lobs volleys of fireballs for as long as it is ahead of the truck.
class ModCat : public Flincher {
public:
    using Flincher::Flincher;

    void start_move(Callback) override {
        move(true);
        stand_ready();
    }
    void move(bool) override { stage().move_with_stage(*this, speed); }

    // With the truck's front at 400 and a cat 100 wide, it may fire from x 350 up to, but not
    // including, the width of the screen.
    bool can_attack() override {
        if (truck().destroyed || x < truck().get_front().x - content_width() / 2) return false;
        return x < services.core.env.W && able_to_attack_;
    }

    void attack() override {
        play_animation("start_attack");
        able_to_attack_ = false;
    }

    void knock_airborne() override {
        Flincher::knock_airborne();
        // Calls off the shots still to come, so the volley does not go on from the air.
        fire_timer_.cancel();
        able_to_attack_ = false;
    }

private:
    void stand_ready() {
        able_to_attack_ = true;
        play_animation("idle");
    }

    // A cat in the air keeps its airborne picture instead of flinching.
    void on_hit(DamageAmount amount, const HitOptions& options) override {
        if (!airborne) Flincher::on_hit(amount, options);
    }

    // The base listener replays a sequence that a hit has cut short, and the chain depends on it:
    // the end of the replayed "start_attack" is what opens the volley.
    void sprite_listener(const SpriteEvent& event) override {
        Flincher::sprite_listener(event);
        if (event.phase != SpriteEvent::Phase::ended) return;
        if (event.sequence == "end_attack") stand_ready();
        if (event.sequence == "start_attack") {
            play_animation("attack");
            play_sound(definition.attack_sound);
            fire(1);
        }
    }

    // Looks the truck up again for each shot, as it may have gone or changed lanes since the last
    // one. The shots leave at 0, 100 and 200 ms.
    void fire(int shot) {
        Truck* target = truck_of(stage());
        if (!target) return stand_ready();
        const Point aim = target->get_target();
        // A truck past the left edge breaks off the volley, and the cat starts afresh at the
        // pursuit speed.
        if (aim.x < 0) {
            speed = kPursuitSpeed;
            return start();
        }
        // The record's damage is for the whole volley: 150 to 300 over three shots makes 50 to 100
        // for each fireball.
        const DamageRange damage{share_ceil(min_damage, 1, kVolley), share_ceil(max_damage, 1, kVolley)};
        attacks::create_fireball(stage(), {.from = position() + kMuzzle,
                                           .to = aim,
                                           .lane = target->current_lane,
                                           .source = definition.name_id,
                                           .damage = damage});
        if (shot == kVolley) return play_animation("end_attack");
        fire_timer_ = after(kShotInterval, [this, shot] { fire(shot + 1); });
    }

    Handle fire_timer_;
    bool able_to_attack_ = false;
};

// Frames 1 to 3, 4 to 6 and 3 back to 1 make one continuous motion. The sequence names must match
// the strings that `ModCat` plays and listens for.
AnimationRecord cat_animation() {
    return {mutant_file("modcat/modcat_atlas.png"),
            {{"move", frame_names("modcat_walking_", 1, 8, 2), 1200ms},
             {"idle", {"modcat_attack_01"}, 1000ms},
             {"start_attack", frame_names("modcat_attack_", 1, 3, 2), 300ms, 1},
             {"attack", frame_names("modcat_attack_", 4, 6, 2), 300ms},
             {"end_attack", frame_names("modcat_attack_", 3, 1, 2), 300ms, 1},
             hit_sequence("modcat_hit"),
             airborne_sequence("modcat_hit")}};
}

}  // namespace

void add_mod_cat(EntityRegistry& registry) {
    registry.add(mutant({.id = "entity_modcat",
                         .name = "Mod Cat",
                         .name_id = "#modcat",
                         .make = make_entity<ModCat>,
                         .animation = cat_animation(),
                         .health = 380,
                         .min_damage = 150,
                         .max_damage = 300,
                         .no_update = true,
                         .death_bits = {meat_drop("modcatmeat")},
                         .unique_gibs = numbered_pictures(mutant_file("modcat/modcat_piece_"), 1, 6, 2),
                         .unique_gib_count = CountRange{2, 4},
                         .hit_sound = "modcat-hit",
                         .attack_sound = "modcat-attack",
                         .death_sound = "modcat-death"}));
}

}  // namespace pellvane::creatures
