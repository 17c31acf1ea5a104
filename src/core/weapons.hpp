#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/settings.hpp"
#include "engine/base/geometry.hpp"
#include "engine/base/time.hpp"

namespace pellvane {

/// What a gun fires. A shotgun's four pellets each roll the damage; the three shells blast an area.
enum class ProjectileKind { bullet, shotgun, rpg, bazooka, grenade };

/// Hit points, both ends included.
struct DamageRange {
    int min = 0;
    int max = 0;

    bool operator==(const DamageRange&) const = default;
};

struct WeaponRecord {
    std::string id;       ///< Its display name is "#gun-" and the id.
    std::string active;   ///< The road picture while firing.
    std::string passive;  ///< The road picture at rest, also shown in the garage.
    std::string town;
    std::string town_active;
    std::string sound;
    double anchorX = 0.5;
    double anchorY = 0.5;
    ProjectileKind type = ProjectileKind::bullet;
    std::optional<Point> fire_point;  ///< The muzzle, from the picture's centre; absent: the truck's default.
    bool automatic = false;           ///< Keeps firing while the pointer is held.
    DamageRange damage;               ///< Before the difficulty: use `Weapons::get_weapon_damage`.
    Ms rate{};                        ///< Between shots.
    int rank = 1;                     ///< 1 to 10, by price.
};

/// The truck's ten guns, as the settings have them at the moment of asking.
class Weapons {
public:
    explicit Weapons(const Settings& settings) : settings_(settings) {}

    /// From the full-auto set while that option is on, else from the normal set. Null for an unknown id; otherwise
    /// good for ever.
    const WeaponRecord* get_weapon_data(std::string_view id) const;
    /// The damage of one projectile at the chosen difficulty; 0 to 0 for an unknown id.
    DamageRange get_weapon_damage(std::string_view id) const;

private:
    const Settings& settings_;
};

}  // namespace pellvane
