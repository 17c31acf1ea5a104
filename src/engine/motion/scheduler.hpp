#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/signal.hpp"
#include "engine/motion/tween.hpp"

namespace pellvane {

class DisplayObject;
class TimerTask;
class TweenTask;

/// The game's clock, and the timers, tweens and frame listeners that it drives. Owners make them; see scope.hpp.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Game time since the start.
    Ms now() const { return kStep * static_cast<double>(frame_); }
    long frame() const { return frame_; }
    /// Timers and tweens that have not ended.
    std::size_t task_count() const;
    /// The pose that the object's tweens leave it in once they have all landed, starting from `pose`, its own. A
    /// tween without end leaves what it moves where it is; one by so much that has yet to begin is taken to start
    /// from where the tweens that land before it leave that.
    Pose resting(const DisplayObject& object, Pose pose) const;

private:
    friend class Engine;
    friend class Owner;

    void begin_step();
    void run_timers();
    void run_tweens();

    std::shared_ptr<Task> add_timer(Ms interval, int times, std::function<void(int)> callback);
    std::shared_ptr<Task> add_tween(DisplayObject& target, Tween tween);
    std::shared_ptr<Task> add_tween(ValueTween tween);
    std::shared_ptr<Task> start(std::shared_ptr<TweenTask> tween);

    long frame_ = 0;
    std::vector<std::shared_ptr<TimerTask>> timers_;
    std::vector<std::shared_ptr<TweenTask>> tweens_;
    /// While tweens run: how much of this step a new one gets.
    std::optional<Ms> leftover_;
    Signal<> frame_signal_;
};

}  // namespace pellvane
