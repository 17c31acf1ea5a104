#pragma once

#include <cstdint>

namespace pellvane {

/// A seeded stream of random numbers (SplitMix64), the same on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From 0 up to but not including 1.
    double fraction() { return static_cast<double>(bits() >> 11) * 0x1p-53; }

    /// From `low` to `high`, both included; `low` must not exceed `high`.
    int whole(int low, int high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(bits() % span));
    }

private:
    std::uint64_t state_;
};

}  // namespace pellvane
