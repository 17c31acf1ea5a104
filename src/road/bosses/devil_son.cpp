/*
 * Runs the devil's son, who hatches from an egg and then alternates between an eye laser and dark
 * matter until he dies, and defines the chicks that share his looks. Both attacks spread their
 * damage over timed ticks and keep their effect in active_projectile_, which has to be emptied
 * before the next attack fills it. The glows at the eye are short-lived groups that remove
 * themselves when their tweens end. A common helper completes the records of the son and the
 * chicks.
 */
#include "road/bosses/devil_son.hpp"

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "road/bosses/definitions.hpp"
#include "road/bosses/ground_shadow.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

// Measured on the unscaled picture; eye() multiplies it by the picture's current scale.
constexpr Point kEye{-6, -66};
constexpr Color kGlowRings[] = {{0.7, 0, 0}, {0.9, 0.2, 0.2}, {0.9, 0.7, 0.7}};
constexpr double kEggScale = 2.3;
constexpr double kUnhatchedScale = 0.3;
constexpr double kShellScale = 1.75;
constexpr int kLaserTicks = 20;
constexpr int kDarkMatterTicks = 3;

// A vector of this length turned by the angle, used to place glows around the eye.
Point ray(double length, double radians) {
    return getRotatedVector({length, 0}, radians);
}

AnimationRecord son_animation() {
    const std::string standing = "devilson_walk_01";
    return {mutant_file("devilson/devilson_atlas.png"),
            {{"slam", {"devilson_land"}, 750ms, 1},
             {"idle", joined({{standing, standing}, frame_names("devilson_idle_", {1, 2, 2, 2, 1}, 2), {standing}}),
              1750ms},
             {"flap", bosses::devil_flap(standing, "devilson_landed"), 1000ms, 4},
             {"move", frame_names("devilson_walk_", 1, 8, 2), 750ms},
             {"attack", frame_names("devilson_attack_", {1, 2, 3, 2, 1}, 2), 500ms, 1},
             {"laser-charge", {"devilson_laser_01"}, 500ms},
             {"laser-blast", {"devilson_hit"}, 500ms},
             hit_sequence("devilson_hit"),
             {"airborne", {"devilson_land"}, 500ms}}};
}

/// Completes a record with what the son and the chicks share.
EntityDefinition devil_brood(EntityDefinition own) {
    own.animation = son_animation();
    own.flammable = false;
    own.death_bits = {meat_drop("deviledchicken")};
    own.drop_rate = {1, 2};
    own.unique_gibs = numbered_pictures(mutant_file("devilson/devilson_piece_"), 1, 3);
    own.unique_gib_count = CountRange{2, 3};
    return mutant(std::move(own));
}

/// Hatches from the devil chicken's eggs, and walks straight down its lane.
class Devilchick : public Entity {
public:
    using Entity::Entity;

private:
    void on_death(const HitOptions&) override {
        cancel_tweens();
        burst_from_picture(*this);
        isVisible = false;
    }
};

}  // namespace

void DevilSon::custom_init() {
    // Set before the behaviours are equipped, as the chicken does.
    airborne = ignore_hammer = true;
    image->set_scale(kScale);
    add_devil_shadow(*this);

    BehaviorModule module;
    // "airborne" is held for the 7000ms of the egg scene, and then "flap" plays four times, for
    // four seconds. Hatching starts at 6000ms and the growth takes 500ms, so he is full size by
    // the time the flapping begins.
    module["present"] = {.anims = {"airborne", "flap"},
                         .pre = {[this] { lie_in_egg(); }, advance_after(7000ms)},
                         .step = {{"flap", [this] { services.core.shake_display(1); }}},
                         .default_next = "laser"};
    module["laser"] = {.anims = {"laser-charge", "laser-blast"},
                       .pre = {[this] { charge_laser(); }},
                       .prestep = {{"laser-blast", [this] { fire_laser(); }}},
                       .default_next = "darkmatter"};
    module["darkmatter"] = {.anims = {"laser-blast"}, .pre = {[this] { pour_dark_matter(); }}, .default_next = "laser"};
    module["celebrate"] = {.anims = {"flap"}, .default_next = "celebrate"};
    module["idle"] = {.anims = {"idle"}, .default_next = "present"};
    equip(32, std::move(module));
}

/// The box of its record is cut to the size of a chick, and would leave its head out.
Bounds DevilSon::hit_box() const {
    return Entity::hit_box().united(image->content_bounds());
}

void DevilSon::pause() {
    // view may be null, here and wherever else it is used, so each use is guarded.
    if (view) view->pause_tweens();
}

void DevilSon::resume() {
    if (view) view->resume_tweens();
}

// He cannot be killed until hatch() sets can_kill again. The picture is shrunk to fit behind the
// egg, which is added after it and anchored at its foot.
void DevilSon::lie_in_egg() {
    can_kill = false;
    image->set_scale(kUnhatchedScale);
    const Ref<Picture> egg = add_picture(mutant_file("vulturebomb/egg_bomb.png"), {.anchorY = 1, .scale = kEggScale});
    after(3000ms, [this] { crack(1); });
    after(4500ms, [this] { crack(3); });
    after(6000ms, [this, egg] { hatch(*egg); });
}

void DevilSon::crack(int shakes) {
    play_sound("devilson-eggcrack");
    do_shake_object(*this, {.count = shakes});
}

void DevilSon::hatch(DisplayObject& egg) {
    for (const char* sound : {"devilson-eggcrack", "devilson-spawn", "vulture-bomb"}) play_sound(sound);
    egg.remove();
    // The call is made twice for the two halves of the shell. It comes before the growth tween, so
    // the height is still that of the small picture and the pieces start from within the egg.
    for (int half = 0; half < 2; ++half)
        throw_shell_pieces(stage(), lane, {x, y - image->content_height() / 2}, kShellScale);
    const Ref<Sprite> explosion = add_explosion(*this);
    explosion->after(500ms, [&explosion = *explosion] { explosion.remove(); });
    image->tween({.scale = kScale, .time = 500ms, .easing = ease::out_back});
    can_kill = true;
}

// Ten glows start 300ms apart, the last at 3000ms. The beam follows at 3300ms, when the last glow,
// which takes 750ms, is still closing in.
void DevilSon::charge_laser() {
    play_sound("devilson-chargeup");
    every(
        300ms, [this] { charge_eyes(); }, 10);
    after(3300ms, advance());
}

// Twenty ticks of 90ms take 1800ms, and the beam is stopped at 2000ms, after the last of them. The
// hits bring no shake or sound of their own, which would otherwise repeat eleven times a second.
void DevilSon::fire_laser() {
    active_projectile_ = attacks::create_eye_laser(stage(), get_eye_position());
    play_sound("devilson-laserbeam");
    const auto burn = [this] {
        truck_of(stage())->take_damage(
            roll_part(kLaserTicks),
            TruckHit{.source = definition.name_id, .no_shake = true, .no_sound = true, .fontSize = 52});
        eye_energy();
    };
    every(90ms, burn, kLaserTicks);
    if (view) do_shake_object(*view, {.count = 25});
    after(2000ms, [this] { end_laser(); });
}

// The beam is stopped before the behaviour advances, because "darkmatter" puts its own attack into
// the same slot.
void DevilSon::end_laser() {
    stop_active_projectile();
    behaviors.advance_behavior();
    if (!view) return;
    // Cancelling may catch the shake halfway through a swing, so x is put back to 0 by hand.
    view->cancel_tweens();
    view->x = 0;
}

// Damage falls at one, two and three seconds, and the effect stays until five. The slot is
// expected to be empty on entry, and the warning tells when it is not.
void DevilSon::pour_dark_matter() {
    if (active_projectile_) engine().log.warning("THERE IS STILL A PROJECTILE!");
    active_projectile_ = attacks::create_darkmatter(stage(), {x + 48, y - content_width() / 2 + 16});
    play_sound("devilson-darkmatter");
    every(
        1000ms, [this] { truck().take_damage(roll_part(kDarkMatterTicks), definition.name_id); }, kDarkMatterTicks);
    after(5000ms, [this] {
        stop_active_projectile();
        behaviors.next_behavior();
    });
}

// The slot is emptied before on_stop() is called, and an empty slot does nothing. That lets the
// end of an attack and on_death() both call this without stopping the same attack twice.
void DevilSon::stop_active_projectile() {
    if (const Ref<LastingAttack> beam = std::exchange(active_projectile_, nullptr)) beam->on_stop();
}

// Each tick makes its own roll and takes a share of it, so a whole attack adds up to about one
// full hit. The division drops the remainder: a roll of 1250 gives 62 per laser tick and 416 per
// tick of dark matter.
int DevilSon::roll_part(int parts) {
    return static_cast<int>(deal_damage().value()) / parts;
}

Point DevilSon::eye() const {
    return {kEye.x * image->xScale, kEye.y * image->yScale};
}

// Draws the rings from the largest to the smallest, each on top of the one before. With radius 30
// and width 5 the circles are 30, 25 and 20, from dark red to pale.
Ref<Group> DevilSon::add_glow(double radius, double ring_width, const Place& where) {
    const Ref<Group> glow = add_group(where);
    for (const Color color : kGlowRings) {
        glow->add_circle(radius, {.fill = color});
        radius -= ring_width;
    }
    return glow;
}

// The glow starts unseen 75 away from the eye and shrinks into it as it brightens. The angle stops
// at 6 radians, just short of a full turn.
void DevilSon::charge_eyes() {
    const Ref<Group> glow = add_glow(30, 5, {.at = eye() + ray(75, services.core.rnd(0, 6)), .alpha = 0});
    glow->tween(
        {.x = eye().x, .y = eye().y, .scale = 0.1, .alpha = 0.75, .time = 750ms, .on_complete = [&glow = *glow] {
             glow.remove();
         }});
}

// The reverse of charge_eyes(): the glow starts small at the eye, then grows and fades over a
// distance of 30.
void DevilSon::eye_energy() {
    const Ref<Group> glow = add_glow(20, 2.5, {.at = eye(), .scale = 0.1});
    const Point to = eye() + ray(30, services.core.rnd(-3, 3));
    glow->tween({.x = to.x, .y = to.y, .scale = 1, .alpha = 0, .time = 400ms, .on_complete = [&glow = *glow] {
                     glow.remove();
                 }});
}

// The beam is stopped here because the timers that would have ended it belong to the fight.
// death_notify comes last, after the entity's own death has been dealt with.
void DevilSon::on_death(const HitOptions& options) {
    stop_fighting();
    stop_active_projectile();
    Entity::on_death(options);
    if (death_notify) death_notify();
}

EntityDefinition bosses::devil_son() {
    return devil_brood({.id = kDevilSonId,
                        .name = "Devilson",
                        .name_id = "#devilson",
                        .make = make_entity<DevilSon>,
                        .health = 25000,
                        .min_damage = 1000,
                        .max_damage = 1500});
}

// A chick has about a fiftieth of the son's health and a drop chance of 0, so the meat that
// devil_brood() gives it is not meant to fall by chance.
EntityDefinition bosses::devilchick() {
    return devil_brood({.id = "entity_devilson",
                        .name = "Devilchick",
                        .name_id = "#devilchick",
                        .make = make_entity<Devilchick>,
                        .health = 520,
                        .speed = 0.05,
                        .min_damage = 500,
                        .max_damage = 1000,
                        .tracked = false,
                        .no_update = true,
                        .drop_chance = 0,
                        .hit_sound = "meat_shot",
                        .attack_sound = "devilchick-attack",
                        .death_sound = "devilchick-death"});
}

}  // namespace pellvane
