#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/task.hpp"

namespace pellvane {

/// A named event with typed arguments. Listeners join through an owner (`scope.listen(signal, ...)`) and are called in
/// that order. One added during a dispatch waits for the next, one ended during it is not called, and the signal itself
/// may be destroyed by a listener.
template <class Result, class... Args>
class BasicSignal {
public:
    using Listener = std::function<Result(Args...)>;

    BasicSignal() = default;
    BasicSignal(const BasicSignal&) = delete;
    BasicSignal& operator=(const BasicSignal&) = delete;
    ~BasicSignal() { clear(); }

    /// Every listener hears it. For a claimable signal, gives whether any of them claimed it.
    Result emit(Args... args) {
        [[maybe_unused]] bool claimed = false;
        prune();
        for (const auto& slot : Slots(slots_)) {
            if (!slot->running()) continue;
            if constexpr (std::is_void_v<Result>) {
                slot->call(args...);
            } else {
                claimed |= slot->call(args...);
            }
        }
        if constexpr (!std::is_void_v<Result>) return claimed;
    }

    bool has_listeners() const {
        return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return !slot->ended(); });
    }

    /// Ends every listener.
    void clear() {
        for (const auto& slot : Slots(std::move(slots_))) slot->end();
    }

private:
    friend class Owner;

    class Slot final : public Task {
    public:
        Slot(Kind of_kind, Listener listener) : Task(of_kind), listener_(std::move(listener)) {}

        Result call(Args... args) {
            const Calling calling(*this);
            return listener_(args...);
        }

    private:
        void drop_callbacks() override { listener_ = nullptr; }

        Listener listener_;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Task> connect(Task::Kind kind, Listener listener) {
        prune();
        return slots_.emplace_back(std::make_shared<Slot>(kind, std::move(listener)));
    }

    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return slot->ended(); });
    }

    Slots slots_;
};

template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// An input event. A listener gives true to claim it, which keeps it from what lies behind.
template <class Event>
using Claimable = BasicSignal<bool, const Event&>;

}  // namespace pellvane
