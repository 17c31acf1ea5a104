#pragma once

#include <chrono>

namespace pellvane {

using namespace std::chrono_literals;

/// Game time. `400ms` and `2s` convert to it; `Ms{n}` makes one from a number and `count()` gives the number back.
using Ms = std::chrono::duration<double, std::milli>;

/// The game moves in steps of exactly this length.
inline constexpr Ms kStep{1000.0 / 60};

constexpr double to_seconds(Ms time) {
    return time.count() / 1000;
}

}  // namespace pellvane
