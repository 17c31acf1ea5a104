/*
 * Settles a particle's course by random draws at birth and then works out its place and look from
 * its age. advance integrates the motion of gravity particles, while radial ones need nothing but
 * their age, from which position finds angle and radius. Colour runs in a straight line from its
 * first value to its last as progress grows.
 */
#include "engine/particles/particle.hpp"

namespace pellvane {

namespace {

double varied(RandomSource& random, double value, double variance) {
    // A fraction of 0.75 turns 10 with a variance of 3 into 11.5. A number is drawn even for a
    // variance of 0, so setting one does not shift the later draws.
    return value + variance * (2 * random.fraction() - 1);
}

Color varied(RandomSource& random, Color color, Color variance) {
    const auto channel = [&](double Color::*part) {
        return std::clamp(varied(random, color.*part, variance.*part), 0.0, 1.0);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

Point heading(double degrees) {
    return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))};
}

}  // namespace

// Members are initialised in the order of their declaration, which is therefore the order of the
// draws: moving one changes what a seed produces. velocity_ also needs angle_ to be set before it.
Particle::Particle(const EmitterParams& params, RandomSource& random, Point source)
    : type_(params.emitterType),
      source_(source),
      lifespan_(varied(random, params.particleLifespan, params.particleLifespanVariance)),
      angle_(varied(random, params.angle, params.angleVariance)),
      start_{varied(random, 0, params.sourcePositionVariance.x), varied(random, 0, params.sourcePositionVariance.y)},
      size_{std::max(0.0, varied(random, params.startParticleSize, params.startParticleSizeVariance)),
            std::max(0.0, varied(random, params.finishParticleSize, params.finishParticleSizeVariance))},
      rotation_{varied(random, params.rotationStart, params.rotationStartVariance),
                varied(random, params.rotationEnd, params.rotationEndVariance)},
      color_{varied(random, params.startColor, params.startColorVariance),
             varied(random, params.finishColor, params.finishColorVariance)},
      velocity_(heading(angle_) * varied(random, params.speed, params.speedVariance)),
      gravity_(params.gravity),
      radial_acceleration_(varied(random, params.radialAcceleration, params.radialAccelVariance)),
      tangential_acceleration_(varied(random, params.tangentialAcceleration, params.tangentialAccelVariance)),
      radius_{varied(random, params.maxRadius, params.maxRadiusVariance),
              varied(random, params.minRadius, params.minRadiusVariance)},
      degrees_per_second_(varied(random, params.rotatePerSecond, params.rotatePerSecondVariance)) {}

void Particle::advance(double seconds) {
    age_ += seconds;
    if (type_ == EmitterParams::Type::radial) return;
    Point acceleration = gravity_;
    if (radial_acceleration_ != 0 || tangential_acceleration_ != 0) {
        // The lower bound avoids dividing by zero for a particle at the very source, where the
        // direction becomes zero and neither pull acts.
        const Point away = position() / std::max(position().length(), 1e-9);
        // The tangent is the outward direction turned by a quarter: (1, 0) becomes (0, 1).
        acceleration = acceleration + away * radial_acceleration_ + Point{-away.y, away.x} * tangential_acceleration_;
    }
    // Velocity changes first and the new one moves the particle: from rest, gravity 100 over 0.1 s
    // gives speed 10 and a way of 1.
    velocity_ = velocity_ + acceleration * seconds;
    travelled_ = travelled_ + velocity_ * seconds;
}

Point Particle::position() const {
    if (type_ == EmitterParams::Type::gravity) return start_ + travelled_;
    // With angle 90 and 30 degrees per second, it stands at 150 after 2 s; a radius going from 100
    // to 0 is 50 at half its life.
    return start_ + heading(angle_ + degrees_per_second_ * age_) * std::lerp(radius_.from, radius_.to, progress());
}

Color Particle::color() const {
    const auto channel = [this](double Color::*part) {
        return std::lerp(color_.from.*part, color_.to.*part, progress());
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace pellvane
