/*
 * Adds up game time through a per-frame callback held in a scope, which stop() clears and start()
 * fills again.
 */
#include "progress/stopwatch.hpp"

#include "engine/engine.hpp"

namespace pellvane {

void Stopwatch::start() {
    paused_ = false;
    if (std::exchange(running_, true)) return;
    Engine& engine = scope_.engine();
    previous_frame_time_ = engine.now();
    scope_.each_frame([this] { count_frame(); });
    scope_.listen(engine.suspended, [this] { pause(); });
    scope_.listen(engine.resumed, [this] {
        previous_frame_time_ = scope_.engine().now();
        resume();
    });
}

void Stopwatch::stop() {
    running_ = false;
    scope_.clear();
}

void Stopwatch::count_frame() {
    const Ms now = scope_.engine().now();
    // The previous time moves on even during a pause, so a pause of 5 s adds nothing to the first
    // frame counted afterwards.
    const Ms elapsed = now - std::exchange(previous_frame_time_, now);
    if (paused_) return;
    counter_ += elapsed;
    if (on_update) on_update(counter_);
}

}  // namespace pellvane
