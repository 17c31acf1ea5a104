#pragma once

#include <optional>

#include "engine/base/geometry.hpp"

namespace pellvane {

/// Hit points; or, strictly between 0 and 1, that share of the target's maximum health; or a kill outright.
class DamageAmount {
public:
    constexpr DamageAmount(Number auto amount) : value_(amount) {}
    static constexpr DamageAmount max() { return {}; }

    constexpr bool is_max() const { return max_; }
    constexpr bool is_share() const { return value_ > 0 && value_ < 1; }
    constexpr bool hurts() const { return max_ || value_ > 0; }
    /// 0 for `max`.
    constexpr double value() const { return value_; }

    friend constexpr bool operator==(DamageAmount, DamageAmount) = default;

private:
    constexpr DamageAmount() : max_(true) {}

    double value_ = 0;
    bool max_ = false;
};

/// How an entity was hit.
struct HitOptions {
    bool flame = false;              ///< May set it burning.
    std::optional<Point> hit_point;  ///< Where the number rises.
};

/// How an entity hurts the truck.
struct BlowOptions {
    bool truck_collision = false;
};

}  // namespace pellvane
