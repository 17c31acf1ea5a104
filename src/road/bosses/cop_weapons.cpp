/*
 * Holds the cop's guns and carries out their shots. fire_cop_shot() packs stage, weapon, muzzle
 * and lane into a Shot and picks the kind of flight. Bullets settle their hit at once, while
 * grenades and rockets copy the Shot into a callback and compare lanes on arrival, so the truck
 * can still get out of the way.
 */
#include "road/bosses/cop_weapons.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/projectiles.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

// The order is left, top, right, bottom, as the driver unpacks it to build the body of a thrown
// gun.
constexpr Bounds kPistolShape{-21, -5, 25, 23};
constexpr Bounds kBarrelShape{-27, -7, 45, 14};

// Fields left out take the defaults of CopWeapon: the sniper fires 1 shot, and the shotgun reloads
// in 150 ms. Drivers and shots in flight keep pointers or references into this table, which lasts
// as long as the program.
constexpr CopWeapon kCopWeapons[] = {
    {.id = "colt",
     .picture = "colt",
     .damage = {20, 30},
     .shots = 3,
     .reload = 250ms,
     .sound = "gun-m16",
     .shape = kPistolShape},
    {.id = "shotty",
     .picture = "counterterroristprize",
     .shot = CopShot::shotgun,
     .damage = {8, 10},
     .shots = 2,
     .sound = "gun-shotgun",
     .shape = kBarrelShape},
    {.id = "grenades",
     .picture = "grenadelauncher",
     .shot = CopShot::grenade,
     .damage = {200, 300},
     .shots = 4,
     .reload = 350ms,
     .sound = "gun-grenade",
     .scale = 1,
     .shape = {-21, -9, 41, 19}},
    {.id = "gilded-colt",
     .picture = "nevergiveaway",
     .damage = {30, 40},
     .shots = 4,
     .sound = "gun-m16",
     .shape = kPistolShape},
    {.id = "sniper",
     .picture = "snipermachinegun",
     .damage = {300, 400},
     .sound = "gun-shotgun",
     .shape = kPistolShape},
    {.id = "bazooka",
     .picture = "bazooka",
     .shot = CopShot::bazooka,
     .damage = {200, 300},
     .shots = 2,
     .reload = 250ms,
     .sound = "gun-grenade",
     .offset = {-25, -2},
     .tip = {-31, -1},
     .shape = kBarrelShape},
};

constexpr int kPellets = 4;
constexpr double kPelletSpread = 20;
constexpr double kMissX = -60;
constexpr double kBlastScale = 1.5;
constexpr double kBlastDrop = 80;
constexpr Ms kRocketTime = 300ms;
constexpr double kRocketDepth = 60;

/// One shot on its way. It does not rely on the cop, who may be gone before it lands.
struct Shot {
    Stage& stage;
    const CopWeapon& weapon;
    Point muzzle;
    // Fixed when the shot is fired; a cop who changes lanes afterwards does not take the shot with
    // him.
    int lane;

    Random& rnd() const { return stage.services.core.rnd; }
    // False as well when there is no truck. hurt_truck() does not check for one, so it may be
    // called only after this has returned true.
    bool truck_in_lane() const { return stage.truck() && stage.truck()->current_lane == lane; }
    void hurt_truck() const {
        stage.truck()->take_damage(rnd()(weapon.damage.min, weapon.damage.max), kCopDamageSource);
    }

    Ref<Picture> add_shell() const {
        const std::string path = fmt::format("_gfx/guns/pvln_truck_weapon_{}_projectile.png", weapon.picture);
        return stage.lane(lane).group->add_picture(path, {.at = muzzle, .rotation = -90});
    }

    // The blast is put 80 below the shell but no lower than the lane. In a lane at 400, a rocket
    // at 290 explodes at 370 and a grenade on the ground at 400.
    void explode(Picture& shell, std::string_view sound) const {
        // An explosion stands on its point, which for a rocket is as high as the truck's roof.
        spawn_explosion(stage, {shell.x, std::min(shell.y + kBlastDrop, stage.lane(lane).y)}, kBlastScale);
        // The shell is removed only after its position has been used for the blast.
        shell.remove();
        stage.services.kit.sound.play(sound);
        hurt_truck();
    }
};

void fire_bullet(const Shot& shot, double spread) {
    Random& rnd = shot.rnd();
    // A miss runs on to x -60, past the left edge; a hit stops at a random x from 40 to 240
    // instead.
    Point end{kMissX, shot.muzzle.y + rnd(-10, 10)};
    if (shot.truck_in_lane()) {
        end.x = rnd(40, 240);
        shot.hurt_truck();
    }
    end = end + scatter(rnd, spread);
    draw_tracer(shot.stage, *shot.stage.lane(shot.lane).group, shot.muzzle, end);
    spawn_bullet_impact(shot.stage, {end.x, shot.muzzle.y});
}

void fire_grenade(const Shot& shot) {
    const Ref<Picture> grenade = shot.add_shell();
    const auto land = [shot, &grenade = *grenade] {
        if (shot.truck_in_lane()) return shot.explode(grenade, "grenade-exp");
        // The fall takes 600 ms but the way forward 800 ms, so the grenade is still moving when it
        // lands. That tween must end before the road takes the dud over as a bit.
        grenade.cancel_tweens();
        shot.stage.floor->insert(grenade);
        shot.stage.bits.add({.object = &grenade, .lane = shot.lane, .road_bound = true});
    };
    grenade->tween({.x = shot.stage.truck()->get_front().x, .time = 800ms, .easing = ease::out_sine});
    grenade->tween({.y = shot.stage.lane(shot.lane).y, .time = 600ms, .easing = ease::out_bounce, .on_complete = land});
}

void fire_rocket(const Shot& shot) {
    const Ref<Picture> rocket = shot.add_shell();
    rocket->to_back();
    // The way is negative, as the rocket flies to the left. With the truck's front at 300 and the
    // muzzle at 600 it is 300 - 60 - 600 = -360.
    const double way = shot.stage.truck()->get_front().x - kRocketDepth - shot.muzzle.x;
    const auto arrive = [shot, way, &rocket = *rocket] {
        if (shot.truck_in_lane()) return shot.explode(rocket, "vulture-bomb");
        // On a miss the rocket covers the same distance once more, slowing down, and then
        // disappears.
        rocket.tween({.x = way, .delta = true, .time = kRocketTime, .easing = ease::out_quad, .on_complete = [&rocket] {
                          rocket.remove();
                      }});
    };
    rocket->tween({.x = way, .delta = true, .time = kRocketTime, .easing = ease::in_quad, .on_complete = arrive});
}

}  // namespace

std::string CopWeapon::passive() const {
    return fmt::format("_gfx/guns/pvln_truck_weapon_{}.png", picture);
}

std::string CopWeapon::active() const {
    return fmt::format("_gfx/guns/pvln_truck_weapon_{}_shoot.png", picture);
}

const CopWeapon* find_cop_weapon(std::string_view id) {
    // The result points into the table itself, so callers may keep it.
    const auto found = std::ranges::find(kCopWeapons, id, &CopWeapon::id);
    return found == std::end(kCopWeapons) ? nullptr : found;
}

void fire_cop_shot(Stage& stage, const CopWeapon& weapon, Point muzzle, int lane) {
    // Grenades and rockets read the truck's front as they are fired, so without a truck there is
    // no shot at all.
    if (!stage.truck()) return;
    const Shot shot{stage, weapon, muzzle, lane};
    switch (weapon.shot) {
        case CopShot::bullet: return fire_bullet(shot, 0);
        case CopShot::grenade: return fire_grenade(shot);
        case CopShot::bazooka: return fire_rocket(shot);
        case CopShot::shotgun:
            // Each pellet does its own damage: four times 8 to 10 makes 32 to 40 for a shot, and
            // 64 to 80 for a volley of two.
            for (int pellet = 0; pellet < kPellets; ++pellet) fire_bullet(shot, kPelletSpread);
    }
}

}  // namespace pellvane
