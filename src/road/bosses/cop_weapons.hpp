#pragma once

#include <string>
#include <string_view>

#include "core/weapons.hpp"
#include "engine/base/geometry.hpp"
#include "engine/base/time.hpp"

namespace pellvane {

class Stage;

/// The killer that the death screen names. It is a plain text, not a string id.
inline constexpr char kCopDamageSource[] = "The long arm of the law";

enum class CopShot { bullet, shotgun, grenade, bazooka };

/// One of the cop's six guns. He holds it mirrored, to fire backwards.
struct CopWeapon {
    std::string_view id;
    std::string_view picture;  ///< The stem of its two pictures.
    CopShot shot = CopShot::bullet;
    DamageRange damage;  ///< Of each hit.
    int shots = 1;       ///< In a volley.
    Ms reload = 150ms;
    std::string_view sound;
    double scale = 0.9;
    Point offset{-21, -6};  ///< In the driver's figure.
    Point tip{-21, -1};     ///< In its own coordinates.
    Bounds shape;           ///< Its body once it has been thrown away.

    std::string passive() const;
    std::string active() const;
};

/// Null for an unknown id.
const CopWeapon* find_cop_weapon(std::string_view id);

/// One shot back at the player's truck, which counts only in that lane.
void fire_cop_shot(Stage& stage, const CopWeapon& weapon, Point muzzle, int lane);

}  // namespace pellvane
