#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween.hpp"

namespace pellvane {

class DisplayObject;

/// Counts down and fires, carrying any lateness into the next interval.
class TimerTask final : public Task {
public:
    TimerTask(Ms interval, int times, std::function<void(int)> callback);

    /// Takes one step off; gives whether it is due.
    bool count_down();
    void fire();
    Ms remaining() const override { return std::max(left_, Ms{0}); }
    /// Negative by how late it is.
    Ms due_in() const { return left_; }

private:
    void drop_callbacks() override { callback_ = nullptr; }

    Ms interval_;
    Ms left_;
    int times_;
    int count_ = 0;
    std::function<void(int)> callback_;
};

/// The timing that both kinds of tween share.
class TweenTask : public Task {
public:
    /// Gives the unused part of `time` when the tween has landed; `complete` must then follow.
    std::optional<Ms> advance(Ms time);
    void complete();
    Ms remaining() const override;
    bool instant() const { return delay_ + time_ <= 0ms; }
    /// Whether it moves that object, and so has a say in where it comes to rest.
    virtual bool moves(const DisplayObject& /*object*/) const { return false; }
    /// Where it leaves what it moves once it has landed, from where the tweens that land before it leave that.
    virtual void settle(Pose& /*pose*/) const {}

    long first_frame = 0;          ///< It does not move in a step before this one.
    std::optional<Ms> head_start;  ///< What it gets of the step in which a completion made it.

protected:
    template <class Options>
    explicit TweenTask(Options& options)
        : Task(Kind::tween),
          time_(std::max(options.time, Ms{0})),
          delay_(std::max(options.delay, Ms{0})),
          easing_(options.easing ? options.easing : ease::linear),
          passes_left_(options.iterations),
          on_complete_(std::move(options.on_complete)) {
        tag = std::move(options.tag);
    }

    virtual void begin() {}
    /// Exactly 1 at the end.
    virtual void apply(double share) = 0;
    void drop_callbacks() override { on_complete_ = nullptr; }

private:
    Ms time_;
    Ms delay_;
    Ms elapsed_{0};
    Easing easing_;
    int passes_left_;
    bool begun_ = false;
    Callback on_complete_;
};

class ObjectTweenTask final : public TweenTask {
public:
    ObjectTweenTask(DisplayObject& object, Tween tween);

private:
    enum class Property { x, y, rotation, x_scale, y_scale, alpha, width, height };

    struct Track {
        Property property;
        double to;
        double from = 0;
    };

    void begin() override;
    void apply(double share) override;
    void drop_callbacks() override;
    bool moves(const DisplayObject& object) const override { return &object == &object_ && !endless_; }
    void settle(Pose& pose) const override;
    double read(Property property) const;
    void write(Property property, double value);

    DisplayObject& object_;  ///< Its removal ends the task.
    std::vector<Track> tracks_;
    bool delta_;
    bool endless_;  ///< It never lands, and leaves what it moves where that is.
    bool begun_ = false;
    Callback on_start_;
};

class ValueTweenTask final : public TweenTask {
public:
    explicit ValueTweenTask(ValueTween tween);

private:
    void apply(double share) override;
    void drop_callbacks() override;

    double from_;
    double to_;
    std::function<void(double)> on_update_;
};

}  // namespace pellvane
