/*
 * Runs an entity's melee swings and takes it from a hit to its death. attack stops the entity and
 * begins a swing, strike lands the blow, and finish_swing asks can_attack whether to wait for
 * another or walk on. The cycle hangs on the attacking flag, which makes can_attack refuse while
 * it is set, and on default_speed, which holds the walking speed during a stop. Damage enters
 * through take_damage, which lowers health, lets on_hit react and passes an entity with no health
 * left to die.
 */
#include <fmt/format.h>

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kit/audio/sound_table.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

// An entity's melee cycle, and how it is hurt and dies.

namespace pellvane {

namespace {

constexpr Ms kStillStrikeDelay = 100ms;
constexpr Ms kBetweenSwings = 750ms;

constexpr Ms kHitSoundGap = 30ms;
constexpr Ms kNumberWindow = 10ms;
constexpr double kNumberSize = 48;
constexpr double kHealthBarGap = 12;

constexpr Ms kBurnInterval = 300ms;
constexpr std::array kBurnShares{0.05, 0.08};

int hit_points_of(DamageAmount amount, int max_health) {
    // Keeps 8 % of 100 from rounding up to 9.
    constexpr double kSlack = 1e-9;
    // Shares round up, so even a small one costs a point: 5 % of 30 is 1.5 and takes 2.
    if (amount.is_share()) return static_cast<int>(std::ceil(amount.value() * max_health - kSlack));
    return round_to_int(amount.value());
}

}  // namespace

// Needs the truck in the same lane or the next one, and an overlap in x with one of its boxes. A
// body from 300 to 380 reaches a box from 360 to 500; edges that merely touch do not count. Asking
// can also turn the entity round, so this is more than a test.
bool Entity::can_attack() {
    if (attacking || stage().refuse_attacks || std::abs(lane - truck().current_lane) > 1) return false;
    turn_to_truck_behind();
    const Bounds body = internal_box();
    return std::ranges::any_of(truck().get_hitbox(),
                               [&](const Bounds& box) { return body.xMax > box.xMin && body.xMin < box.xMax; });
}

void Entity::turn_to_truck_behind() {
    if (has_flipped || airborne || speed != 0 || xScale < 0 || truck().destroyed) return;
    // With the truck at x 200 and a chassis 160 px wide, only an entity left of 280 turns.
    if (x >= truck().whole().x + truck().chassis_width() / 2) return;
    has_flipped = true;
    flip();
}

void Entity::attack() {
    if (airborne) return;
    has_attacked = attacking = true;
    // Only the first swing of a stop touches the speed. Later swings find it at 0, and saving that
    // would leave nothing to walk on with.
    if (!std::exchange(stopped_to_attack, true)) {
        if (!default_speed) default_speed = speed;
        speed = 0;
    }
    stage().move_with_stage(*this);
    play_sound(definition.attack_sound);
    if (sprite) {
        // Noted at the start, so a truck that changes lane during the animation can dodge the
        // blow.
        lane_to_attack = truck().current_lane;
        play_animation("attack");
    } else {
        after(kStillStrikeDelay, [this] { strike(); });
    }
}

void Entity::sprite_listener(const SpriteEvent& event) {
    if (event.phase != SpriteEvent::Phase::ended) return;
    if (event.sequence == "hit") recover_from_hit();
    if (event.sequence == "attack") {
        strike();
        finish_swing();
    }
}

void Entity::recover_from_hit() {
    // A hit replaces the running sequence, so a swing that it broke off is played again from
    // "attack".
    play_animation(attacking ? "attack" : "move");
}

void Entity::strike() {
    if (!stage().truck()) return;
    engine().log.info(name + ": do melee.");
    attacks::create_melee(stage(), {.from = position(),
                                    .to = truck().get_target(position()),
                                    .lane = lane_to_attack.value_or(truck().current_lane),
                                    .source = definition.name_id,
                                    .do_damage = [this] { return deal_damage(); }});
}

void Entity::finish_swing() {
    if (!stage().truck()) return;
    // can_attack refuses while this is set, so it is cleared just for the question.
    attacking = false;
    if (can_attack()) {
        await_next_swing();
    } else if (walks_on()) {
        resume_walking();
    }
    // Only the wait clears this again, so one that has walked on never starts another swing.
    attacking = true;
}

void Entity::await_next_swing() {
    if (attack_timer_.active()) {
        engine().log.warning(name + " has an extra timer going! We are about to leak a timer!");
        attack_timer_.cancel();
    }
    attack_timer_ = after(kBetweenSwings, [this] {
        // If the truck is still in reach, the callback ends with this cleared, and the entity is
        // free to swing again.
        attacking = false;
        if (!stage().truck() || can_attack() || !walks_on()) return;
        engine().log.print(fmt::format("MOVING INSTEAD: {}", default_speed.value_or(speed)));
        resume_walking();
    });
}

bool Entity::walks_on() const {
    return !stage().in_town;
}

void Entity::resume_walking() {
    stopped_to_attack = false;
    // default_speed is kept, so the next stop does not save it anew.
    speed = default_speed.value_or(speed);
    play_animation("move");
    move();
}

DamageAmount Entity::deal_damage(BlowOptions options) {
    if (max_damage == 0) return 0;
    Random& rnd = services.core.rnd;
    const int roll = rnd(min_damage, max_damage);
    // Running into the truck doubles the roll and adds 0 or 1, so the result can be odd too: a
    // roll of 7 gives 14 or 15.
    return options.truck_collision ? 2 * roll + rnd(0, 1) : roll;
}

bool Entity::take_damage(DamageAmount amount, const HitOptions& options) {
    if (removed()) return false;
    play_hit_sound();
    // Comes after the sound, so an entity that cannot be killed is still heard when hit.
    if (!can_kill) return false;
    if (amount.is_max()) {
        health = 0;
    } else {
        if (amount.is_share()) engine().log.info(fmt::format("Max Health: {}", max_health));
        const int points = hit_points_of(amount, max_health);
        // From here on the amount is in points, which is what on_hit is promised.
        amount = points;
        health -= points;
        if (show_health)
            accumulate_damage(options.hit_point.value_or(Point{x + 20, y - image->content_height()}), points);
    }
    if (options.flame && flammable && !burning) catch_fire();
    on_hit(amount, options);
    // What `on_hit` set off may have killed it already.
    if (dead) return false;
    if (health <= 0) return die(options);
    display_health();
    return false;
}

void Entity::play_hit_sound() {
    // A sound that falls within the gap after the last one is dropped, not delayed, so rapid fire
    // does not pile up.
    if (definition.hit_sound.empty() || engine().now() < next_hit_sound_) return;
    next_hit_sound_ = engine().now() + kHitSoundGap;
    // Only a plain sound id has an alternative; a themed routine picks its own sound.
    const bool alternative = !definition.hit_sound_alt.empty() && audio_files().contains(definition.hit_sound) &&
                             services.core.rnd(1, 100) <= 50;
    if (alternative) engine().log.info("PLAYING ALT HIT SOUND EFFECT");
    play_sound(alternative ? definition.hit_sound_alt : definition.hit_sound);
}

// Each hit adds to the total and restarts the short timer. Hits of 5 and 7 that come 4 ms apart
// show one -12, at the place of the second. The Ref keeps the entity alive until the number is
// shown, and the exchange empties the total for the next one.
void Entity::accumulate_damage(Point at, int amount) {
    running_total_ += amount;
    number_timer_.cancel();
    // The stage owns the timer, so that the number of a killing hit outlives the entity.
    number_timer_ = stage().after(kNumberWindow, [self = Ref(this), at] {
        self->services.core.display_bounce_text(at, std::to_string(-std::exchange(self->running_total_, 0)),
                                                kNumberSize);
    });
}

void Entity::catch_fire() {
    burning = true;
    services.effects.get_particle_only(*effects, "fire-small");
    // Each tick takes 5 or 8 % of the full health, not of what is left: 10 or 16 points out of
    // 200. It goes through take_damage, so fire can kill.
    every(kBurnInterval, [this] { take_damage(services.core.rnd.pick(kBurnShares)); });
}

void Entity::display_health() {
    if (!show_health) return;
    if (!health_bar) {
        const Point above{image->content_width() / 2, -image->content_height() - kHealthBarGap};
        health_bar = add<HealthBar>(HealthBar::Kind::small, custom_health_pos.value_or(above));
    }
    // The cast keeps the fraction: 30 of 40 gives 0.75, where whole numbers would give 0.
    health_bar->show(static_cast<double>(health) / max_health);
}

void Entity::on_hit(DamageAmount, const HitOptions&) {
    if (!airborne) play_animation("hit");
}

bool Entity::die(const HitOptions& options) {
    // Cleared before anything else runs, so that damage dealt by a listener or by the death itself
    // stops early in take_damage and cannot start a second death.
    const bool killed = std::exchange(can_kill, false);
    play_sound(definition.death_sound);
    if (definition.death_effect == DeathEffect::blood && !services.core.settings.less_gruesome) {
        const Point middle = local_to_content() - Point{0, image->height() / 2};
        // The spurt goes into the stage's foreground, not into the entity, so it outlives the
        // removal.
        drift_away(*services.effects.blood_spurt(*stage().foreground, middle));
    }
    // Set before the handlers run, because on_death may clear it again to stay on the stage.
    dead = true;
    dying.emit();
    // Works on a copy, so the replacement may change or clear death_override while it runs.
    if (const Callback replacement = death_override) {
        replacement();
    } else {
        on_death(options);
    }
    return killed;
}

void Entity::on_death(const HitOptions&) {
    // Stops movement still under way, such as a lane change. The bits then fly from the middle of
    // the body, as y is at the feet.
    cancel_tweens();
    spawn_bit_explosion(*this, {x, y - content_height() / 2});
    // The stage removes it at its next update, which a pause can put off.
    isVisible = false;
}

}  // namespace pellvane
