/*
 * Holds the values drawn for one particle at birth together with its age and motion. Only advance
 * changes them; size, rotation, colour and position are computed on request from that state.
 */
#pragma once

#include "engine/base/random_source.hpp"
#include "engine/particles/emitter.hpp"

namespace pellvane {

/// One particle, in its emitter's coordinates. Times are seconds.
class Particle {
public:
    /// `source` is where the emitter is on the canvas.
    Particle(const EmitterParams& params, RandomSource& random, Point source);

    void advance(double seconds);
    // A lifespan of 0 or less is dead at birth.
    bool dead() const { return age_ >= lifespan_; }

    Point source() const { return source_; }
    Point position() const;
    double size() const { return std::lerp(size_.from, size_.to, progress()); }
    double rotation() const { return std::lerp(rotation_.from, rotation_.to, progress()); }
    Color color() const;

private:
    template <class T>
    struct Change {
        T from{}, to{};
    };

    // Meant for particles that are not dead: their lifespan is above their age, so the divisor is
    // positive and the result stays below 1. An age of 0.5 in a life of 2 gives 0.25.
    double progress() const { return age_ / lifespan_; }

    EmitterParams::Type type_;
    Point source_;
    double age_ = 0;
    double lifespan_;
    double angle_;
    Point start_;
    Change<double> size_;
    Change<double> rotation_;
    Change<Color> color_;

    Point travelled_;
    Point velocity_;
    Point gravity_;
    double radial_acceleration_;
    double tangential_acceleration_;

    Change<double> radius_;
    double degrees_per_second_;
};

}  // namespace pellvane
