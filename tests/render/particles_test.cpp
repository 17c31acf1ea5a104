/*
 * Lets emitters run for set times and checks how many particles live, where they are and how they
 * blend. The settings are shared by the tests, which change single fields before adding an
 * emitter. The picture and the colours are plain, so the path of the particles can be read from
 * the lit pixels.
 */
#include "render/canvas.hpp"

namespace pellvane::test {
namespace {

class Particles : public Canvas {
protected:
    // 60 particles that live for one second come at 60 a second. The picture can be written here
    // because the base class, with its sandbox, is built first.
    EmitterParams sparks{.textureFileName = picture("spark.png", {"w"}),
                         .maxParticles = 60,
                         .particleLifespan = 1,
                         .startParticleSize = 4,
                         .finishParticleSize = 4,
                         .startColor = kRed,
                         .finishColor = kRed};
};

TEST_F(Particles, ComeEvenlyForTheDurationAndLeaveTheGamesRandomNumbersAlone) {
    RandomSource untouched = engine.random;
    sparks.duration = 0.5;
    const auto emitter = root.add_emitter(sparks);
    emitter->remove_when_done();
    engine.advance(250ms);
    EXPECT_NEAR(emitter->particle_count(), 15, 1);
    emitter->pause();
    engine.advance(5s);
    emitter->start();
    engine.advance(500ms);
    // Emission stops after 0.5 s of running time with 30 particles, all younger than a second. Had
    // they aged in the pause, the first 15 would be gone.
    EXPECT_NEAR(emitter->particle_count(), 30, 1);
    EXPECT_FALSE(emitter->emitting() || emitter->removed());
    engine.advance(800ms);
    EXPECT_TRUE(emitter->removed());
    // The copy taken at the start and the engine's source still give the same bits, so the emitter
    // drew nothing from the latter.
    EXPECT_EQ(engine.random.bits(), untouched.bits());
}

TEST_F(Particles, FallAndStayBehindOnlyWhenAbsolute) {
    sparks.speed = 100;
    sparks.gravity = {0, 200};
    for (const bool absolute : {false, true}) {
        sparks.absolutePosition = absolute;
        const Owned<Emitter> emitter = root.add_emitter(sparks, {.x = 20, .y = 20});
        engine.advance(1s);
        emitter->x += 200;
        const Bounds arc = lit_area(engine.screen_pixels());
        EXPECT_NEAR(arc.xMin, absolute ? 20 : 220, 4);
        // In its second of life a particle goes 100 across and 0.5 * 200 = 100 down, so the arc
        // from the newest to the oldest measures 100 both ways.
        EXPECT_NEAR(arc.width(), 100, 6);
        EXPECT_NEAR(arc.height(), 100, 6);
    }
}

TEST_F(Particles, SpiralInwardsAndAddLight) {
    sparks.emitterType = EmitterParams::Type::radial;
    sparks.maxRadius = 80;
    sparks.rotatePerSecond = 180;
    sparks.blendFuncDestination = 1;
    root.add_emitter(sparks, {.x = 100, .y = 100});
    engine.display.background = {0, 1, 1};
    engine.advance(2s);
    // Halfway through its life a particle is at radius 40 and has turned by 90 degrees, which puts
    // it below the middle. Red added to the cyan background gives white there; above there is only
    // the background.
    EXPECT_EQ(at({{100, 140}, {100, 60}}), "w?");
}

}  // namespace
}  // namespace pellvane::test
