/*
 * Gives each category name one bit of a 16-bit mask at its first mention, whether as a filter's
 * own category or as one that it hits. Making a filter can therefore claim several bits at once,
 * while looking a value up claims none.
 */
#include "core/collision_filters.hpp"

#include <fmt/format.h>

#include <limits>

#include "engine/base/log.hpp"

namespace pellvane {

CollisionFilter CollisionFilters::create_filter(std::string_view name, const std::vector<std::string>& hits) {
    CollisionFilter filter{.categoryBits = add_type(name), .maskBits = 0};
    for (const std::string& hit : hits) filter.maskBits |= add_type(hit);
    if (hits.empty()) log_.warning("This filter has no hits and will not collide with anything!");
    return filter;
}

std::uint16_t CollisionFilters::get_type_value(std::string_view name) const {
    if (const auto known = bits_.find(name); known != bits_.end()) return known->second;
    log_.warning(fmt::format("Unable to find filter for id {}", name));
    return 0;
}

std::uint16_t CollisionFilters::add_type(std::string_view name) {
    if (const auto known = bits_.find(name); known != bits_.end()) return known->second;
    if (bits_.size() == std::numeric_limits<std::uint16_t>::digits) {
        log_.error(fmt::format("Unable to create mask for layer {}. You already have 16 masks.", name));
        return 0;
    }
    // The number of names so far picks the next free bit: the first name gets 1, the second 2, the
    // third 4. Names are not removed, so no bit is given out twice.
    const auto bit = static_cast<std::uint16_t>(1U << bits_.size());
    bits_.emplace(name, bit);
    return bit;
}

}  // namespace pellvane
