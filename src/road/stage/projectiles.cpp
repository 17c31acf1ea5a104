/*
 * Carries out attacks on a stage: gun shots, the missile, the flamethrower and the truck's hammer.
 * Bullets and pellets look for targets at the moment of firing, while shells and the missile do
 * their harm from the callback that ends their flight. Shells use a box around the aimed point,
 * the missile hits all entities, and the flame and hammer keep to one lane. Flying objects start
 * on the stage's floor and own their tweens, so they stop and go with it. The flame and hammer ask
 * the services for the current stage at each blow and do nothing without a truck.
 */
#include "road/stage/projectiles.hpp"

#include <fmt/format.h>

#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Color kTracerColor{0.8, 0.75, 0};
constexpr DamageRange kBulletDamage{10, 30};
constexpr int kPellets = 4;
constexpr double kPelletSpread = 20;
constexpr Size kBlast{200, 200};

constexpr Ms kMissileTime = 280ms;
constexpr int kMissileSegments = 40;
constexpr DamageRange kMissileDamage{900, 1100};

// Twenty burns a second, each costing one propane outside the credits.
constexpr Ms kBurnInterval = 50ms;
constexpr std::array kFlameShares{0.1, 0.15};

constexpr double kHammerRest = 15;
constexpr double kHammerDown = 90;
constexpr double kHammerNear = 46;
constexpr double kHammerFar = 130;

// The launch image, default damage, flight and blast of one kind of shell. Flight callbacks hold a
// reference to it, so an instance has to outlive the shell; the constants below do.
struct ShellKind {
    const char* image;
    DamageRange damage;  ///< Unless the gun gives its own.
    double speed;        ///< Px per ms, on average.
    /// The last twentieth of this curve gives the speed at which a shell that met nothing flies on.
    Easing exit_curve;
    const char* sound;
    double explosion_scale;
};

constexpr ShellKind kGrenade{
    "_gfx/guns/pvln_truck_weapon_grenadelauncher_projectile.png", {30, 100}, 1.4, ease::in_quad, "grenade-exp", 1.5};
constexpr ShellKind kRpg{
    "_gfx/guns/pvln_truck_weapon_rpg_projectile.png", {10, 30}, 1.5, ease::in_expo, "grenade-exp", 1.2};
constexpr ShellKind kBazooka{
    "_gfx/guns/pvln_truck_weapon_bazooka_projectile.png", {10, 30}, 1.5, ease::in_expo, "vulture-bomb", 1.2};

/// What a shot finds in a box, in any lane.
struct Targets {
    // The lists are taken once, before any harm is done. That lets `any` still tell whether
    // something was struck after `hit` has killed or burst it.
    Targets(const Stage& stage, const Bounds& box)
        : entities(stage.entities.get_entities_within_bounds(box)), bits(stage.bits.get_bits_within_bounds(box)) {}

    bool any() const { return !entities.empty() || !bits.empty(); }

    /// Each entity takes a roll of its own, and each bit that reacts to hits bursts.
    void hit(Stage& stage, DamageRange damage, const HitOptions& options = {}) const {
        for (const Ref<Entity>& entity : entities)
            entity->take_damage(stage.services.core.rnd(damage.min, damage.max), options);
        hit_bits(bits);
    }

    std::vector<Ref<Entity>> entities;
    std::vector<BitRef> bits;
};

// The shell's position and height are read before it is removed. An explosion stands on its point,
// so half the shell's height is added to move that point from the centre to the lower edge.
void blow_up(Stage& stage, DisplayObject& shell, const char* sound, double scale) {
    stage.services.kit.sound.play(sound);
    spawn_explosion(stage, {shell.x, shell.y + shell.content_height() / 2}, scale);
    shell.remove();
}

void create_bullet(Stage& stage, Point from, Point to, DamageRange damage) {
    draw_tracer(stage, *stage.floor, from, to);
    // A box of one pixel, so a bullet strikes just what covers the aimed point, in whichever lane
    // that is.
    const Targets found(stage, {to.x, to.y, to.x + 1, to.y + 1});
    // A shot into the sky that meets nothing leaves only its tracer.
    if (found.any() || doesAABBContainPoint(to, stage.ground_bounds)) spawn_bullet_impact(stage, to);
    found.hit(stage, damage, {.hit_point = to});
}

// Each pellet is a full bullet with its own scatter, search and damage roll. One target struck by
// all four takes 40 to 120 in total with the default damage.
void create_shotgun(Stage& stage, const GunShot& shot) {
    const DamageRange damage = shot.damage.value_or(kBulletDamage);
    for (int pellet = 0; pellet < kPellets; ++pellet) {
        create_bullet(stage, shot.from, shot.to + scatter(stage.services.core.rnd, kPelletSpread), damage);
    }
}

/// Sends a shell that met nothing in the air on, off the right edge.
void fly_on(DisplayObject& shell, const ShellKind& kind, Point course, double screen_width) {
    // A shell going straight up or leftwards would never reach the right edge. Leaving here also
    // keeps the division below from meeting zero.
    if (course.x <= 0) return shell.remove();
    constexpr double kLastStretch = 0.05;
    // The average speed times the mean slope of the curve's last twentieth. For the grenade that
    // is 1.4 * (1 - 0.95 * 0.95) / 0.05, or 2.73 px per ms.
    const double speed = kind.speed * (1 - kind.exit_curve(1 - kLastStretch)) / kLastStretch;
    // Stretches the course until its x part takes the shell one width past the screen. With a
    // course of (400, 100), a shell 40 wide at x 500 and a screen of 1024, the factor is 564 / 400
    // and the rest is (564, 141). The maximum keeps a shell that is already past from turning
    // back.
    const Point rest = course * (std::max(screen_width + shell.width() - shell.x, 0.0) / course.x);
    shell.tween({.x = rest.x, .y = rest.y, .delta = true, .time = Ms{rest.length() / speed}, .on_complete = [&shell] {
                     shell.remove();
                 }});
}

Ref<Picture> create_shell(Stage& stage, const GunShot& shot, const ShellKind& kind) {
    const Ref<Picture> shell =
        stage.floor->add_picture(kind.image, {.at = shot.from, .rotation = angleBetween(shot.from, shot.to)});
    // Runs on arrival, so it finds what is near the point then, not what was there when the gun
    // fired. The shot is copied because the caller's may be gone by that time.
    const auto arrive = [&stage, &shell = *shell, &kind, shot] {
        const Targets found(stage, Bounds::around(shot.to, kBlast));
        found.hit(stage, shot.damage.value_or(kind.damage));
        // A shell that comes down on the ground explodes even with nothing in its box; only one
        // that ends in empty air flies on.
        if (found.any() || doesAABBContainPoint(shot.to, stage.ground_bounds))
            return blow_up(stage, shell, kind.sound, kind.explosion_scale);
        fly_on(shell, kind, shot.to - shot.from, stage.services.core.env.W);
    };
    // Dividing by the average speed makes the time grow with the distance: a grenade aimed 700 px
    // away flies for 500 ms.
    shell->tween({.x = shot.to.x,
                  .y = shot.to.y,
                  .time = Ms{get_distance(shot.from, shot.to) / kind.speed},
                  .easing = ease::in_quad,
                  .on_complete = arrive});
    return shell;
}

// The growth runs beside the flight as a second tween. It touches only the scale, so neither
// disturbs the other.
void create_grenade(Stage& stage, const GunShot& shot) {
    const Ref<Picture> grenade = create_shell(stage, shot, kGrenade);
    grenade->set_scale(0.1);
    grenade->tween({.scale = 1.3, .time = 100ms});
}

}  // namespace

void projectile::fire(Stage& stage, const GunShot& shot) {
    switch (shot.kind) {
        case ProjectileKind::bullet:
            return create_bullet(stage, shot.from, shot.to, shot.damage.value_or(kBulletDamage));
        case ProjectileKind::shotgun: return create_shotgun(stage, shot);
        case ProjectileKind::grenade: return create_grenade(stage, shot);
        case ProjectileKind::rpg: return create_shell(stage, shot, kRpg)->to_back();
        case ProjectileKind::bazooka: return create_shell(stage, shot, kBazooka)->to_back();
    }
}

// The second control point lies 300 px above the target, so the path ends straight downwards. The
// damage is rolled once on landing, and all entities get that same amount.
Ref<Sprite> projectile::create_missile(Stage& stage, Point from, Point to) {
    Core& core = stage.services.core;
    const Ref<Sprite> missile = add_missile(*stage.floor, {.at = from});
    const auto land = [&stage, &core, &missile = *missile] {
        stage.entities.damage_all_entities(core.rnd(kMissileDamage.min, kMissileDamage.max));
        blow_up(stage, missile, "vulture-bomb", 1.5);
    };
    core.transition_curve(*missile,
                          generate_curve(kMissileSegments, {from, from + Point{300, -171}, to - Point{0, 300}, to}),
                          {.time = kMissileTime, .rotate = true, .on_complete = land});
    // It leaves from behind the truck, and comes down in front of everything.
    missile->after(100ms, [&stage, &missile = *missile] { stage.foreground->insert(missile); });
    return missile;
}

void draw_tracer(Stage& stage, Group& layer, Point from, Point to) {
    const Ref<Line> tracer = layer.add_line({from, to}, {.fill = kTracerColor});
    tracer->strokeWidth = 2;
    // A shot fired between two steps has to outlast the next one to be drawn at all.
    stage.after(1.5 * kStep, [tracer] { tracer->remove(); });
}

void spawn_bullet_impact(Stage& stage, Point at) {
    make_single_shot(
        *add_bullet_impact(*stage.foreground, {.at = at, .scale = 1.75, .rotation = stage.services.core.rnd(360)}));
}

Ref<Sprite> spawn_explosion(Stage& stage, Point at, double scale) {
    const Ref<Sprite> explosion = add_explosion(*stage.foreground, {.at = at, .scale = scale});
    make_single_shot(*explosion);
    stage.move_with_stage(*explosion);
    return explosion;
}

Flame::Flame(Group& parent, StageServices& services) : Sprite(parent, flamethrower_animation()), services_(services) {
    place({.anchorX = 0, .xScale = 2});
    // The end of a sequence drives the flame's life: after "ignite" it starts to burn, and after
    // any other, such as "extinguish", it removes itself.
    on_ended([this] { sequence() == "ignite" ? begin_burn() : remove(); });
    play("ignite");
}

void Flame::stop() {
    // Stops the harm and the use of propane at once, while the flame is still seen dying down.
    hit_timer_.cancel();
    play("extinguish");
}

void Flame::begin_burn() {
    play("burn");
    hit_timer_ = every(kBurnInterval, [this] { burn(); });
    // The timer first fires after a whole interval, so the first burn is done by hand.
    burn();
}

// Each entity under the flame in the truck's lane gets its own pick of 0.1 or 0.15, marked as
// flame damage. Propane is used once per burn, whether it touched many entities or none.
void Flame::burn() {
    Stage* stage = services_.current.get();
    if (!stage || !stage->truck()) return;
    for (const Ref<Entity>& entity :
         stage->entities.get_entities_within_bounds(content_bounds(), stage->truck()->current_lane)) {
        const double share = services_.core.rnd.pick(kFlameShares);
        services_.engine.log.info(fmt::format("Flame damage: {}", share));
        entity->take_damage(share, {.flame = true});
    }
    if (!stage->run.do_credits) use_propane(*stage->truck());
}

// The count is read before the spending. With 2 left, one is used and the flame stays on; with 1,
// that one is used and the flame goes off in the same burn; with 0, it just goes off.
void Flame::use_propane(StageTruck& truck) {
    const int propane = services_.core.inv.getWholeCount("propane");
    if (propane > 0) truck.add_propane(-1);
    if (propane <= 1) truck.switch_off_flamethrower();
}

Hammer::Hammer(Group& parent, StageServices& services, bool in_town)
    : Picture(parent, in_town ? "_gfx/town/trucks/upgrades/wammerflammer_hammer.png"
                              : "_gfx/road/truck-upgrades/wammerflammer_hammer.png"),
      services_(services) {
    place({.anchorY = 0.9, .rotation = kHammerRest});
}

void Hammer::on_fire(int lane, Callback on_done) {
    hammering_ = true;
    // The harm falls at the bottom of the swing, 200 ms in. `hammering` stays true through the 400
    // ms return as well, 600 ms in all, whereas `on_done` is called at the blow.
    const auto blow = [this, lane, on_done = std::move(on_done)] {
        smash(lane);
        tween({.rotation = kHammerRest, .time = 400ms, .on_complete = [this] { hammering_ = false; }});
        services_.core.shake_display(2);
        if (on_done) on_done();
    };
    tween({.rotation = kHammerDown, .time = 200ms, .easing = ease::in_quart, .on_complete = blow});
}

// Reaches over the whole height of the canvas and leaves the choice of row to the lane. With the
// truck's front at x 300 it covers x 346 to 430.
void Hammer::smash(int lane) {
    Stage* stage = services_.current.get();
    if (!stage || !stage->truck()) return;
    const double front = stage->truck()->get_front().x;
    const Bounds reach{
        .xMin = front + kHammerNear, .yMin = 0, .xMax = front + kHammerFar, .yMax = services_.core.env.H};
    for (const Ref<Entity>& entity : stage->entities.get_entities_within_bounds(reach, lane)) {
        if (!entity->ignore_hammer) entity->take_damage(DamageAmount::max());
    }
}

}  // namespace pellvane
