#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics.hpp"

namespace pellvane {

class Log;

/// For bodies that fall through everything.
inline constexpr CollisionFilter kNonInteractable{.maskBits = 0};

/// Hands out the 16 collision categories of the physics by name, in order of first use, so that nobody numbers bits by
/// hand. A 17th name is logged and counts as 0.
class CollisionFilters {
public:
    explicit CollisionFilters(Log& log) : log_(log) {}

    /// A filter of the category `name` that collides with the categories `hits`. Having none draws a warning.
    CollisionFilter create_filter(std::string_view name, const std::vector<std::string>& hits);
    /// The bit of a name already in use; 0, with a warning, for any other.
    std::uint16_t get_type_value(std::string_view name) const;

private:
    std::uint16_t add_type(std::string_view name);

    Log& log_;
    std::map<std::string, std::uint16_t, std::less<>> bits_;
};

}  // namespace pellvane
