/*
 * Expands one constant table of guns into two complete sets of weapon records, normal and
 * full-auto, and answers lookups from the set that the settings select at the moment of the call.
 * The damage lookup goes through the record lookup and then scales the result by the difficulty,
 * so the records themselves stay unscaled. Both sets are built together at the first lookup and
 * are not altered afterwards.
 */
#include "core/weapons.hpp"

#include <algorithm>
#include <vector>

#include "core/numbers.hpp"

namespace pellvane {

namespace {

using enum ProjectileKind;

// What may differ for one gun between the two sets.
struct Handling {
    DamageRange damage;
    Ms rate;
};

// A table row, from which a full record is made. The defaults that copy another member need that
// member declared before them, and the table's designated initializers must follow this order too.
struct Gun {
    const char* id;
    const char* picture_stem = id;
    const char* sound;
    ProjectileKind type = bullet;
    double anchorY = 0.72;
    std::optional<Point> fire_point;
    bool always_automatic = false;
    Handling normal;
    // A gun that names no full-auto handling behaves alike in both sets: the bazooka keeps 310 to
    // 375 every 400 ms.
    Handling full_auto = normal;
};

constexpr double kGunAnchorX = 0.45;

// In order of rank. Nobody taps ten times a second for long, so the cheap guns fire more slowly when they fire by
// themselves. From the rpg on, each gun does about 1.4 times the damage a second that its cop chase demands on hard.
constexpr Gun kGuns[] = {
    {.id = "m16",
     .sound = "gun-m16",
     .fire_point = Point{49, -2},
     .normal = {{22, 28}, 100ms},
     .full_auto = {{22, 28}, 133ms}},
    {.id = "shotgun",
     .picture_stem = "counterterroristprize",
     .sound = "gun-shotgun",
     .type = shotgun,
     .normal = {{6, 10}, 100ms},
     .full_auto = {{14, 19}, 250ms}},
    {.id = "tommygun",
     .sound = "gun-tommygun",
     .anchorY = 0.67,
     .normal = {{35, 40}, 100ms},
     .full_auto = {{35, 40}, 116ms}},
    {.id = "uzi", .sound = "gun-uzi", .anchorY = 0.67, .normal = {{50, 60}, 100ms}, .full_auto = {{33, 41}, 83ms}},
    {.id = "rpg",
     .sound = "gun-grenade",
     .type = rpg,
     .fire_point = Point{65, 3},
     .normal = {{100, 120}, 200ms},
     .full_auto = {{125, 150}, 250ms}},
    {.id = "ak47",
     .sound = "gun-m16",
     .fire_point = Point{49, -2},
     .always_automatic = true,
     .normal = {{72, 90}, 116ms}},
    {.id = "bazooka",
     .sound = "gun-grenade",
     .type = bazooka,
     .fire_point = Point{49, -2},
     .normal = {{310, 375}, 400ms}},
    {.id = "supershotgun",
     .sound = "gun-shotgun",
     .type = shotgun,
     .fire_point = Point{45, -2},
     .normal = {{68, 90}, 300ms}},
    {.id = "thompson",
     .sound = "gun-tommygun",
     .fire_point = Point{49, -2},
     .always_automatic = true,
     .normal = {{78, 94}, 66ms}},
    {.id = "grenade",
     .picture_stem = "grenadelauncher",
     .sound = "gun-grenade",
     .type = grenade,
     .fire_point = Point{41, -2},
     .normal = {{330, 455}, 250ms}},
};

// The pictures are found by the stem, not the id: the shotgun's firing picture is
// "_gfx/guns/pvln_truck_weapon_counterterroristprize_shoot.png". In town one picture serves both
// states.
WeaponRecord make_record(const Gun& gun, bool full_auto, int rank) {
    const std::string road = std::string("_gfx/guns/pvln_truck_weapon_") + gun.picture_stem;
    const std::string town = town_gfx + "trucks/weapons/towntruck_" + gun.picture_stem + ".png";
    const Handling& handling = full_auto ? gun.full_auto : gun.normal;
    return {.id = gun.id,
            .active = road + "_shoot.png",
            .passive = road + ".png",
            .town = town,
            .town_active = town,
            .sound = gun.sound,
            .anchorX = kGunAnchorX,
            .anchorY = gun.anchorY,
            .type = gun.type,
            .fire_point = gun.fire_point,
            .automatic = full_auto || gun.always_automatic,
            .damage = handling.damage,
            .rate = handling.rate,
            .rank = rank};
}

std::vector<WeaponRecord> make_set(bool full_auto) {
    std::vector<WeaponRecord> set;
    // The rank is the place in the table, from 1 for the m16 to 10 for the grenade, so moving a
    // row changes ranks.
    for (int rank = 1; const Gun& gun : kGuns) set.push_back(make_record(gun, full_auto, rank++));
    return set;
}

int damage_percent(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return 140;
        case Difficulty::hard: return 85;
        case Difficulty::normal: break;
    }
    // Normal difficulty leaves the damage as the table has it.
    return 100;
}

}  // namespace

const WeaponRecord* Weapons::get_weapon_data(std::string_view id) const {
    // Shared by all Weapons objects. Since neither vector changes after it is built, pointers into
    // it stay valid; adding to one later would break that.
    static const auto normal_set = make_set(false);
    static const auto full_auto_set = make_set(true);
    const auto& set = settings_.full_auto ? full_auto_set : normal_set;
    const auto record = std::ranges::find(set, id, &WeaponRecord::id);
    return record == set.end() ? nullptr : &*record;
}

DamageRange Weapons::get_weapon_damage(std::string_view id) const {
    const WeaponRecord* record = get_weapon_data(id);
    if (!record) return {};
    const int percent = damage_percent(settings_.difficulty);
    // On easy the bazooka's 310 to 375 becomes 434 to 525.
    return {share_ceil(record->damage.min, percent, 100), share_ceil(record->damage.max, percent, 100)};
}

}  // namespace pellvane
