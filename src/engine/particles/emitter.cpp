/*
 * Keeps a swarm of particles for a display object and draws it. The constructor registers
 * Swarm::step to run each frame; it ages the particles, drops the dead, adds new ones and may at
 * last remove the emitter. start, stop and pause change only the swarm's state, which the next
 * step acts on, and draw reads the same particles and frame.
 */
#include "engine/particles/emitter.hpp"

#include "engine/engine.hpp"
#include "engine/particles/particle.hpp"
#include "engine/render/frame_painter.hpp"

namespace pellvane {

namespace {

constexpr double kStepSeconds = to_seconds(kStep);
constexpr int kBlendFactorOne = 1;

/// Effects draw from streams of their own, so that adding one leaves the game's random numbers as they were.
std::uint64_t seed_for(const Engine& engine) {
    return RandomSource(engine.scheduler.frame()).bits() + engine.display.object_count();
}

}  // namespace

/// The particles in flight, and the pace at which more are born.
class Emitter::Swarm {
public:
    explicit Swarm(Emitter& emitter) : emitter_(emitter), random_(seed_for(emitter.engine())) { follow_texture(); }

    // New particles come after the ageing, since emit gives them their own share of this step and
    // they would otherwise age twice.
    void step() {
        if (paused) return;
        for (Particle& particle : particles) particle.advance(kStepSeconds);
        std::erase_if(particles, [](const Particle& particle) { return particle.dead(); });
        if (emitting) emit();
        if (remove_when_done && !emitting && particles.empty()) emitter_.remove();
    }

    std::vector<Particle> particles;
    Frame frame;
    double elapsed = 0;
    bool emitting = true;
    bool paused = false;
    bool remove_when_done = false;

private:
    void emit() {
        const EmitterParams& params = emitter_.params;
        follow_texture();
        // The last step of a limited duration emits only for the part that is left.
        const double span = params.duration < 0 ? kStepSeconds : std::min(kStepSeconds, params.duration - elapsed);
        // 100 particles living 2 s make 50 a second. The lower bound keeps a lifespan of 0 from
        // dividing by zero.
        const double rate = params.maxParticles / std::max(params.particleLifespan, kStepSeconds);
        const Point source = params.absolutePosition ? emitter_.local_to_content() : Point{};
        // A birth is due as soon as owed_ is above 0, and the overdraft is carried on. At 50 a
        // second a step adds 0.83: one particle is born, -0.17 remains, and the next step starts
        // from 0.67.
        for (owed_ += rate * span; owed_ > 0 && std::ssize(particles) < params.maxParticles; --owed_) {
            Particle particle(params, random_, source);
            // Those born within one step are spread over it, or a fast stream would come in clumps.
            particle.advance(std::min(owed_ / rate, kStepSeconds));
            // Variance can make a life shorter than this head start.
            if (!particle.dead()) particles.push_back(particle);
        }
        // Births held back by a full swarm are forgotten, or they would burst out once there is
        // room.
        owed_ = std::min(owed_, 0.0);
        elapsed += kStepSeconds;
        emitting = params.duration < 0 || elapsed < params.duration;
    }

    void follow_texture() {
        if (texture_path_ == emitter_.params.textureFileName) return;
        texture_path_ = emitter_.params.textureFileName;
        frame = emitter_.engine().assets.picture(texture_path_);
    }

    Emitter& emitter_;
    RandomSource random_;
    std::string texture_path_;
    double owed_ = 0;
};

// params is declared before swarm_ and so exists by the time the Swarm constructor reads the
// texture name from it.
Emitter::Emitter(Group& parent, EmitterParams initial)
    : DisplayObject(parent), params(std::move(initial)), swarm_(std::make_unique<Swarm>(*this)) {
    each_frame([this] { swarm_->step(); });
}

Emitter::~Emitter() = default;

void Emitter::start() {
    // A paused emitter only resumes, with its elapsed time kept.
    if (std::exchange(swarm_->paused, false)) return;
    swarm_->elapsed = 0;
    swarm_->emitting = true;
}

void Emitter::stop() {
    swarm_->emitting = false;
    // A swarm still paused would not step, and its particles would never die out.
    swarm_->paused = false;
}

void Emitter::pause() {
    swarm_->paused = true;
}

bool Emitter::emitting() const {
    return swarm_->emitting && !swarm_->paused;
}

std::size_t Emitter::particle_count() const {
    return swarm_->particles.size();
}

void Emitter::remove_when_done() {
    swarm_->remove_when_done = true;
}

void Emitter::draw(Painter& painter) const {
    if (params.blendFuncDestination == kBlendFactorOne) painter.set_blend_mode(BlendMode::add);
    // With absolutePosition, sources are kept in content coordinates and brought back through the
    // emitter's present transform, which cancels its movement since the birth.
    const Transform from_canvas = params.absolutePosition ? content_transform().inverse() : Transform{0, 0, 0, 0};
    for (const Particle& particle : swarm_->particles) {
        const Point at = from_canvas.apply(particle.source()) + particle.position();
        const Bounds box = Bounds::around({}, {particle.size(), particle.size()});
        const Transform placing = painter.transform() * placement(at, particle.rotation());
        FramePainter(painter, swarm_->frame, box, placing, tinted(particle.color(), fill)).draw();
    }
}

}  // namespace pellvane
