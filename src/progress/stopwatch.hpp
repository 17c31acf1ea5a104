#pragma once

#include <functional>

#include "engine/motion/scope.hpp"

namespace pellvane {

/// Counts game time from frame to frame. The time that the application spends suspended is not counted.
class Stopwatch {
public:
    explicit Stopwatch(Engine& engine) : scope_(engine) {}

    /// Also ends a pause.
    void start();
    /// The count and the pause stay as they are.
    void stop();
    /// Only a running stopwatch can be paused.
    void pause() { paused_ = paused_ || running_; }
    void resume() { paused_ = false; }

    void set(Ms count) { counter_ = count; }
    void reset() { counter_ = 0ms; }
    Ms get() const { return counter_; }
    bool running() const { return running_; }

    /// Hears the new count after every frame that counted.
    std::function<void(Ms counter)> on_update;

private:
    void count_frame();

    Ms counter_ = 0ms;
    Ms previous_frame_time_ = 0ms;
    bool running_ = false;
    bool paused_ = false;
    Scope scope_;
};

}  // namespace pellvane
