#pragma once

#include <string>
#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {

/// How an emitter behaves. Times are seconds, angles degrees (0 is right, 90 down), lengths canvas units; each particle
/// takes every value plus or minus a random share of its variance.
struct EmitterParams {
    enum class Type { gravity, radial };

    std::string textureFileName;  ///< An asset path.
    Type emitterType = Type::gravity;
    int maxParticles = 0;           ///< Emitted evenly over one lifespan.
    double duration = -1;           ///< Of the emission; negative for no end.
    bool absolutePosition = false;  ///< Particles stay where they were born when the emitter moves.
    Point sourcePositionVariance;
    double particleLifespan = 0, particleLifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    double startParticleSize = 0, startParticleSizeVariance = 0;
    double finishParticleSize = 0, finishParticleSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    Color startColor = colors::clear, startColorVariance = colors::clear;
    Color finishColor = colors::clear, finishColorVariance = colors::clear;
    /// OpenGL blend factors. A destination of 1 adds light; anything else paints over.
    int blendFuncSource = 0, blendFuncDestination = 0;

    // Gravity emitters.
    Point gravity;
    double speed = 0, speedVariance = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;

    // Radial emitters.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

/// A source of particles, emitting from its creation. It takes no room and no touches.
class Emitter : public DisplayObject {
public:
    Emitter(Group& parent, EmitterParams initial);
    ~Emitter() override;

    /// Changes apply to the particles born from then on.
    EmitterParams params;

    /// Emits again from the beginning of its duration; after `pause`, goes on.
    void start();
    /// Emits no more; the particles in flight live on.
    void stop();
    /// Holds the particles where they are.
    void pause();
    bool emitting() const;
    std::size_t particle_count() const;
    /// Has it remove itself once it has stopped emitting and its last particle is gone.
    void remove_when_done();

    std::optional<Bounds> extent() const override { return std::nullopt; }
    void draw(Painter& painter) const override;

private:
    class Swarm;
    std::unique_ptr<Swarm> swarm_;
};

}  // namespace pellvane
