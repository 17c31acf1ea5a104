/*
 * Runs a creature that advances in hops and spends itself in one leap at the truck, and registers
 * its record. On the road `move` and `hop` keep calling each other through a timer until `attack`
 * cancels it and hands over to `leap_at`; a landing on the truck ends in death, a miss leads
 * through `settle` back to hopping. In the background `background_move` runs a loop of its own
 * over the same `hop`. `jumping_` covers the hops, while `airborne` and `has_attacked` belong to
 * the leap.
 */
#include "core/core.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/flincher.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::creatures {

namespace {

// A full cycle on the road lasts 1100 to 1400 ms: this rest of 700 to 1000 ms, then 200 ms up and
// 200 ms down.
constexpr Ms kShortestRest = 700ms;
constexpr Ms kLongestRest = 1000ms;
constexpr double kHopHeight = 50;
constexpr Ms kHalfHop = 200ms;
constexpr double kLeapRange = 200;

constexpr Ms kShortestWanderRest = 1000ms;
constexpr Ms kLongestWanderRest = 3000ms;
constexpr double kWanderHopLength = 100;
constexpr Ms kHalfWanderHop = 250ms;
constexpr double kIdleChance = 0.75;

/// Rests and hops in turn, gaining ground only in the air, and leaps on the truck once.
class Frogles : public Flincher {
public:
    using Flincher::Flincher;

    // Starts a rest: the creature drifts with the stage until the timer gives it its own speed for
    // a hop, whose landing calls this again. The early return keeps a new rest from breaking into
    // a leap.
    void move(bool) override {
        if (airborne) return;
        stage().move_with_stage(*this);
        play_animation("idle");
        // A repeated call replaces the pending hop, so two rests cannot run side by side.
        jump_timer_.cancel();
        jump_timer_ = after(Ms{services.core.rnd(kShortestRest.count(), kLongestRest.count())}, [this] {
            stage().move_with_stage(*this, speed);
            hop(kHopHeight, kHalfHop, [this] { move(false); });
        });
    }

    // With the truck's front at x 300 it leaps from any x below 500. Waiting for the end of a hop
    // lets the leap start from the ground.
    bool can_attack() override { return !has_attacked && !jumping_ && x < truck().get_front().x + kLeapRange; }

    void attack() override {
        play_animation("jump_up");
        play_sound(definition.attack_sound);
        // Otherwise the pending rest would start an ordinary hop in the middle of the leap.
        jump_timer_.cancel();
        leap_at(*this, truck().get_target(position()),
                [this](bool on_truck) { on_truck ? splat_on_truck() : settle(); });
    }

    void background_move() override {
        // Chosen before the rest, so a box too narrow for a hop in either direction ends the loop
        // here with a warning.
        const std::optional<double> target = pick_hop_target();
        if (!target) return engine().log.warning("Frog jump is too long for its box");
        after(Ms{services.core.rnd(kShortestWanderRest.count(), kLongestWanderRest.count())}, [this, target] {
            face_wander_target(*target);
            // Lasts as long as both halves of the hop, 500 ms, so the sideways move ends with the
            // landing.
            tween({.x = target, .time = 2 * kHalfWanderHop});
            hop(kHopHeight * saved_scale, kHalfWanderHop, [this] {
                play_animation(services.core.rnd() < kIdleChance ? "idle" : "attack");
                background_move();
            });
        });
    }

private:
    void hop(double height, Ms half_time, const Callback& on_landing) {
        jumping_ = true;
        const auto land = [this, on_landing] {
            jumping_ = false;
            on_landing();
        };
        // `ground` is captured before the rise begins; reading `y` when the fall starts would give
        // the top of the hop.
        const auto fall = [this, ground = y, half_time, land] {
            play_animation("jump_down");
            tween({.y = ground, .time = half_time, .easing = ease::in_quad, .on_complete = land});
        };
        play_animation("jump_up");
        tween({.y = y - height, .time = half_time, .easing = ease::out_quad, .on_complete = fall});
    }

    // Positions count from the middle of the box. In a box 400 wide, a creature 100 wide at scale
    // 1 has a limit of 150: from x 80 a hop to the right would reach 180, so it goes left to -20.
    // Empty if neither side has room.
    std::optional<double> pick_hop_target() const {
        const double limit = (wander_area.width() - content_width()) / 2;
        const double length = kWanderHopLength * saved_scale;
        const double target = services.core.rnd() > 0.5 ? x + length : x - length;
        if (target > limit) return x - length < -limit ? std::nullopt : std::optional(x - length);
        if (target < -limit) return x + length > limit ? std::nullopt : std::optional(x + length);
        return target;
    }

    void splat_on_truck() {
        attacks::create_melee(stage(), {.from = position(),
                                        .to = position(),
                                        .lane = lane,
                                        .source = definition.name_id,
                                        .damage = DamageRange{min_damage, max_damage}});
        // It dies of its own attack, so this follows the blow, which still needs its position and
        // lane.
        take_damage(DamageAmount::max());
        ask_for_dodging_tip();
    }

    void ask_for_dodging_tip() const {
        const Inventory& inv = services.core.inv;
        const auto saved_truck = inv.getItem<CurrentTruck>();
        if (!inv.is_ftue_enabled() || !saved_truck || !stage().run.active) return;
        // Looking it up enters it as due.
        const bool shown = saved_truck->upgrade_tutorial[UpgradeTip::dodging];
        if (!shown && stage().run.check_for_and_display_tutorial) stage().run.check_for_and_display_tutorial();
    }

    // After a miss `leap_at` has already cleared `airborne`, so `move` can resume once the fall is
    // over. `has_attacked` stays set, which rules out a second leap.
    void settle() {
        stage().move_with_stage(*this);
        play_animation("jump_down");
        tween({.y = stage().lane(lane).y, .time = kHalfHop});
        after(kHalfHop, [this] { move(false); });
    }

    void on_death(const HitOptions&) override {
        // A hop under way must not carry on, as its landing would call `move` on a dead creature.
        cancel_tweens();
        burst_from_picture(*this);
    }

    Handle jump_timer_;
    bool jumping_ = false;
};

AnimationRecord frog_animation() {
    return {
        mutant_file("frogle/frogle_atlas.png"),
        {{"idle", frame_names("frogle_idle_", {1, 2, 3, 2}, 2), 600ms},
         {"attack", joined({frame_names("frogle_attack_", 1, 11, 2), frame_names("frogle_attack_", 3, 1, 2)}), 750ms},
         {"jump_up", {"frogle_jump_02"}, 150ms},
         {"jump_down", {"frogle_jump_03"}, 150ms},
         hit_sequence("frogle_hit"),
         airborne_sequence("frogle_airborne")}};
}

}  // namespace

void add_frogles(EntityRegistry& registry) {
    registry.add(mutant({.id = "entity_frogles",
                         .name = "Frogles",
                         .name_id = "#frogles",
                         .make = make_entity<Frogles>,
                         .animation = frog_animation(),
                         .health = 130,
                         .speed = 0.15,
                         .min_damage = 60,
                         .max_damage = 80,
                         .ignore_hammer = true,
                         .no_update = true,
                         .death_bits = {meat_drop("frogmeat")},
                         .unique_gibs = numbered_pictures(mutant_file("frogle/frogle_piece_"), 1, 3),
                         .unique_gib_count = CountRange{2, 3},
                         .hit_sound = "frogle-hit",
                         .attack_sound = "frogle-attack",
                         .death_sound = "frogle-death",
                         .background_sound = "frogle-background"}));
}

}  // namespace pellvane::creatures
