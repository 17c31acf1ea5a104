#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/time.hpp"

namespace pellvane {

/// The time that `percent` of these took at most; zero for none. Reorders them.
inline Ms percentile(std::vector<Ms>& times, std::size_t percent) {
    if (times.empty()) return {};
    const std::size_t place = std::min(times.size() - 1, times.size() * percent / 100);
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(place));
    return times[place];
}

}  // namespace pellvane
