#pragma once

#include "bake/sound/settings.hpp"

namespace pellvane::bake::audio {

/// The pitch of a layer as it goes: `hz`, bent by `tune` and shaken by `vib`.
class Pitch {
public:
    explicit Pitch(const Settings& settings);

    /// Moves on a sample, and gives the fraction of a cycle that it lasts.
    double next_step();

private:
    Curve hz_, tune_, vibrato_, vibrato_hz_;
    double length_;
    std::size_t position_ = 0;
    double vibrato_phase_ = 0;
    double step_ = 0;
};

/// A sawtooth with its edge rounded off, so that it does not alias. `phase` runs from 0 to 1 in strides of `step`.
double sawtooth(double phase, double step);

/// `len` seconds of the named wave or noise at a steady level; nothing if there is none of that name.
std::optional<Samples> oscillate(const std::string& name, const Settings& settings, Dice& dice);

}  // namespace pellvane::bake::audio
