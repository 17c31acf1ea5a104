#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/signal.hpp"
#include "engine/motion/tween.hpp"

namespace pellvane {

class DisplayObject;
class Engine;

/// What every timer, tween and listener is made through, and ends with: a Scope or a display object. So a callback may
/// capture `this` whenever its owner lives no longer than `this` does.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Engine& engine() const { return *engine_; }

    /// Calls once, at the earliest in the next step.
    Handle after(Ms delay, Callback callback);
    /// Calls `times` times, at most once a step and without drift.
    Handle every(Ms interval, Callback callback, int times = kForever);
    /// The same, telling which call this is, from 1.
    Handle every(Ms interval, std::function<void(int count)> callback, int times = kForever);
    /// Calls once a step (kStep apart), after timers and tweens, in order of registration.
    Handle each_frame(Callback callback);

    /// Moves `target`. The tween ends, and is held, with either this owner or the target.
    Handle tween(DisplayObject& target, Tween tween);
    Handle tween_value(ValueTween tween);

    template <class Result, class... Args>
    Handle listen(BasicSignal<Result, Args...>& signal, typename BasicSignal<Result, Args...>::Listener listener) {
        return adopt(signal.connect(Task::Kind::listener, std::move(listener)));
    }

    /// These reach the tweens made through this owner and, on a display object, all that move it; with a tag, only
    /// those that carry it. They do not affect tweens made later.
    void cancel_tweens(std::string_view tag = {});
    void pause_tweens(std::string_view tag = {});
    void resume_tweens(std::string_view tag = {});
    void cancel_timers();

    /// Whether time stands still for this owner's timers, tweens and frame listeners. Other listeners still hear.
    virtual bool held() const = 0;

protected:
    explicit Owner(Engine& engine) : engine_(&engine) {}
    virtual ~Owner();

    void end_tasks();
    /// Ends all tasks, and from now on every new one at once.
    void close();

private:
    Handle adopt(const std::shared_ptr<Task>& task);
    void keep(const std::shared_ptr<Task>& task);
    std::vector<std::shared_ptr<Task>> live_tasks(Task::Kind kind, std::string_view tag) const;

    Engine* engine_;
    std::vector<std::weak_ptr<Task>> tasks_;
    bool closed_ = false;
};

/// An owner to keep as a member. Declare it last, so that it is the first member to go.
class Scope final : public Owner {
public:
    explicit Scope(Engine& engine) : Owner(engine) {}
    /// A scope that is also held while `parent` is, and is cleared with it.
    explicit Scope(Scope& parent);
    ~Scope() override;

    /// Holds its timers, tweens and frame listeners, those made during the pause too. Pauses do not nest.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    /// Ends all that it owns; the scope stays usable.
    void clear();

    bool held() const override { return paused_ || (parent_ && parent_->held()); }

private:
    Scope* parent_ = nullptr;
    std::vector<Scope*> children_;
    bool paused_ = false;
};

}  // namespace pellvane
