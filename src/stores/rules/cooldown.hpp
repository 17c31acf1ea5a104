#pragma once

#include "engine/engine.hpp"

namespace pellvane::store {

/// Lets something happen at most once in a while.
class Cooldown {
public:
    bool ready(const Engine& engine) const { return engine.now() >= ready_at_; }
    void start(const Engine& engine, Ms wait) { ready_at_ = engine.now() + wait; }

    /// Gives whether it was ready, and then starts the wait.
    bool take(const Engine& engine, Ms wait) {
        if (!ready(engine)) return false;
        start(engine, wait);
        return true;
    }

private:
    Ms ready_at_{0};
};

}  // namespace pellvane::store
