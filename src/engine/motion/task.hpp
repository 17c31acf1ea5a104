#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/time.hpp"

namespace pellvane {

class Owner;

using Callback = std::function<void()>;

/// Anything that calls back later: a timer, a tween or a listener. Game code meets tasks only through handles.
class Task {
public:
    enum class Kind { timer, tween, frame, listener };

    explicit Task(Kind of_kind) : kind(of_kind) {}
    virtual ~Task() = default;

    /// Stops it for good, without a completion. Its callbacks are dropped as soon as none of them is running.
    void end();
    bool ended() const { return ended_; }
    /// Neither ended, paused, nor held by an owner.
    bool running() const;
    virtual Ms remaining() const { return 0ms; }

    const Kind kind;
    bool paused = false;
    std::string tag;
    const Owner* owner = nullptr;
    const Owner* target = nullptr;  ///< The object that a tween moves, when that is not its owner.

protected:
    /// Keeps the callbacks alive while one of them runs.
    class Calling {
    public:
        explicit Calling(Task& task) : task_(task) { ++task_.calls_; }
        ~Calling();

    private:
        Task& task_;
    };

    virtual void drop_callbacks() = 0;

private:
    bool ended_ = false;
    int calls_ = 0;
};

/// Names a timer, tween or listener. It is a plain value: it keeps nothing alive, and every call on an empty or stale
/// handle does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    /// Never runs a completion.
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Not yet finished or cancelled; it may be paused. A last call or a completion already sees false.
    bool active() const;
    /// Time until a timer next fires or a tween lands.
    Ms remaining() const;

private:
    std::weak_ptr<Task> task_;
};

}  // namespace pellvane
