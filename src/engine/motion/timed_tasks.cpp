/*
 * Counts timers down and carries tweens through delay and passes to their landing.
 * TweenTask::advance moves the clock, calls begin once the delay is over and hands the eased share
 * to apply, which the subclasses turn into property writes or an update callback. A value returned
 * from advance obliges the caller to call complete, which ends the task and then runs the
 * completion callback. Callbacks may end their own task, so advance checks ended() after running
 * them.
 */
#include "engine/motion/timed_tasks.hpp"

#include "engine/display/object.hpp"

namespace pellvane {

namespace {
/// Sixty steps must make a second although a step is not a round number.
constexpr Ms kRoundingSlack{1e-6};
}  // namespace

TimerTask::TimerTask(Ms interval, int times, std::function<void(int)> callback)
    : Task(Kind::timer), interval_(interval), left_(interval), times_(times), callback_(std::move(callback)) {}

bool TimerTask::count_down() {
    left_ -= kStep;
    return left_ <= kRoundingSlack;
}

void TimerTask::fire() {
    const Calling calling(*this);
    // Adding instead of resetting keeps the pace: with an interval of 25 ms and steps of 16.67 ms
    // the timer fires at -8.33, and the next wait is 16.67.
    left_ += interval_;
    // The first firing counts as 1, so a times_ of 0 is not met and the timer goes on. The last
    // callback runs with the task already ended.
    if (++count_ == times_) end();
    callback_(count_);
}

std::optional<Ms> TweenTask::advance(Ms time) {
    const Calling calling(*this);
    elapsed_ += time;
    if (elapsed_ + kRoundingSlack < delay_) return std::nullopt;
    if (!std::exchange(begun_, true)) begin();
    if (ended()) return std::nullopt;

    // Takes whole passes off the clock: 250 ms into three passes of 100 ms leaves 50 ms and one
    // pass. The last pass stays on it so that it can land, and a count of 0 is not lowered.
    // Without the test of time_, a zero length with that count would loop forever.
    while (time_ > 0ms && passes_left_ != 1 && elapsed_ - delay_ + kRoundingSlack >= time_) {
        elapsed_ -= time_;
        if (passes_left_ > 1) --passes_left_;
    }
    const Ms into_pass = std::max(elapsed_ - delay_, Ms{0});
    const bool landed = into_pass + kRoundingSlack >= time_;
    // A zero time_ counts as landed, so it never becomes the divisor.
    apply(landed ? 1 : easing_(into_pass / time_));
    if (!landed || ended()) return std::nullopt;
    // With neither time nor delay, the tween uses up the step it lands in and hands nothing on.
    return time_ > 0ms || delay_ > 0ms ? std::max(into_pass - time_, Ms{0}) : Ms{0};
}

void TweenTask::complete() {
    const Calling calling(*this);
    end();
    if (on_complete_) on_complete_();
}

Ms TweenTask::remaining() const {
    return std::max(delay_ + time_ * std::max(passes_left_, 1) - elapsed_, Ms{0});
}

ObjectTweenTask::ObjectTweenTask(DisplayObject& object, Tween tween)
    : TweenTask(tween),
      object_(object),
      delta_(tween.delta),
      endless_(tween.iterations == kForever),
      on_start_(std::move(tween.on_start)) {
    // An axis with its own value ignores scale: scale 2 with xScale 3 gives 3 across and 2 down.
    const std::pair<Property, std::optional<double>> targets[] = {
        {Property::x, tween.x},
        {Property::y, tween.y},
        {Property::rotation, tween.rotation},
        {Property::x_scale, tween.xScale ? tween.xScale : tween.scale},
        {Property::y_scale, tween.yScale ? tween.yScale : tween.scale},
        {Property::alpha, tween.alpha},
        {Property::width, tween.width},
        {Property::height, tween.height},
    };
    for (const auto& [property, to] : targets) {
        if (to) tracks_.push_back({property, *to});
    }
}

void ObjectTweenTask::begin() {
    // Runs before the start values are read, so what it changes on the object counts as the start.
    if (on_start_) on_start_();
    if (ended()) return;
    for (Track& track : tracks_) {
        track.from = read(track.property);
        if (delta_) track.to += track.from;
    }
    // TweenTask sets its own flag before begin is called. This one waits until delta targets have
    // become absolute, because settle adds them to the pose until then.
    begun_ = true;
}

void ObjectTweenTask::settle(Pose& pose) const {
    for (const Track& track : tracks_) {
        // Until it begins, a move by so much starts from wherever the tweens that land before it leave that.
        const auto land = [&](double& value) { value = delta_ && !begun_ ? value + track.to : track.to; };
        switch (track.property) {
            case Property::x: land(pose.x); break;
            case Property::y: land(pose.y); break;
            case Property::rotation: land(pose.rotation); break;
            case Property::x_scale: land(pose.xScale); break;
            case Property::y_scale: land(pose.yScale); break;
            case Property::alpha:
                land(pose.alpha);
                pose.alpha = std::clamp(pose.alpha, 0.0, 1.0);
                break;
            case Property::width:
            case Property::height: break;
        }
    }
}

void ObjectTweenTask::apply(double share) {
    for (const Track& track : tracks_) write(track.property, std::lerp(track.from, track.to, share));
}

void ObjectTweenTask::drop_callbacks() {
    TweenTask::drop_callbacks();
    on_start_ = nullptr;
}

double ObjectTweenTask::read(Property property) const {
    switch (property) {
        case Property::x: return object_.x;
        case Property::y: return object_.y;
        case Property::rotation: return object_.rotation;
        case Property::x_scale: return object_.xScale;
        case Property::y_scale: return object_.yScale;
        case Property::alpha: return object_.alpha;
        case Property::width: return object_.width();
        case Property::height: return object_.height();
    }
    return 0;
}

void ObjectTweenTask::write(Property property, double value) {
    switch (property) {
        case Property::x: object_.x = value; break;
        case Property::y: object_.y = value; break;
        case Property::rotation: object_.rotation = value; break;
        case Property::x_scale: object_.xScale = value; break;
        case Property::y_scale: object_.yScale = value; break;
        case Property::alpha: object_.alpha = std::clamp(value, 0.0, 1.0); break;
        case Property::width: object_.set_size({value, object_.height()}); break;
        case Property::height: object_.set_size({object_.width(), value}); break;
    }
}

ValueTweenTask::ValueTweenTask(ValueTween tween)
    : TweenTask(tween), from_(tween.from), to_(tween.to), on_update_(std::move(tween.on_update)) {}

void ValueTweenTask::apply(double share) {
    if (on_update_) on_update_(std::lerp(from_, to_, share));
}

void ValueTweenTask::drop_callbacks() {
    TweenTask::drop_callbacks();
    on_update_ = nullptr;
}

}  // namespace pellvane
