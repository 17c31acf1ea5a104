#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/dynamics.hpp"

namespace pellvane {

inline constexpr std::size_t kBusCount = 4;
/// Each bus's frames of one mix, left and right in turn.
using BusFrames = std::array<std::vector<float>, kBusCount>;

/// Sums the buses as groups: the effects kept from burying the music, the rest dipped under feedback (the music and
/// beds only while the effects are busy), and the whole held under the ceiling by the master limiter.
class Mixdown {
public:
    static constexpr double kCeilingDb = -1.2;

    Mixdown();

    /// Mixes the buses, all of one length, into `mix`, which is as long. What comes out is `kLookAhead` late. Each
    /// bus is left as it is heard in the mix, before the limiter.
    void mix(BusFrames& buses, std::span<float> mix);
    LimiterReport limiter() const { return limiter_.report(); }

private:
    struct Gains {
        float music_and_beds;
        float effects;
    };
    Gains gains_at(const BusFrames& buses, std::size_t sample);
    /// From 0 while the effects are quiet to 1 in a fight, given their louder side now.
    double busyness(float effects);

    Compressor effects_;
    Ducker under_feedback_;
    Envelope effects_power_;
    Limiter limiter_;
};

}  // namespace pellvane
