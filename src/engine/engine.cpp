/*
 * Runs one step of the game in a fixed order, and settles before and after it, when no callback of
 * the step is running. Retired objects are freed before removed display objects, since their
 * destructors may still remove some.
 */
#include "engine/engine.hpp"

namespace pellvane {

void Engine::step() {
    settle();
    scheduler.begin_step();
    scheduler.run_timers();
    scheduler.run_tweens();
    physics.step();
    audio.step();
    scenes.run_requests();
    scheduler.frame_signal_.emit();
    settle();
}

void Engine::advance(Ms time) {
    constexpr double kRoundingSlack = 1e-6;
    // A part of a step counts as a whole one: 2.5 steps become 3. The slack keeps 3.0000000001
    // from becoming 4.
    for (auto steps = static_cast<long>(std::ceil(time / kStep - kRoundingSlack)); steps > 0; --steps) step();
}

void Engine::settle() {
    scenes.run_requests();
    free_retired();
    display.free_removed();
}

void Engine::shut_down() {
    free_retired();
    scenes.clear();
    free_retired();
    display.clear();
}

void Engine::free_retired() {
    // A destructor may retire something more.
    while (!retired_.empty()) std::exchange(retired_, {});
}

void Engine::set_suspended(bool now_suspended) {
    // Setting the same state again does nothing, so each signal marks a real change.
    if (std::exchange(suspended_, now_suspended) == now_suspended) return;
    if (now_suspended) input.cancel_all();
    audio.set_suspended(now_suspended);
    (now_suspended ? suspended : resumed).emit();
    settle();
}

}  // namespace pellvane
