#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/environment.hpp"
#include "core/switches.hpp"
#include "engine/input/events.hpp"
#include "engine/motion/scope.hpp"
#include "engine/motion/signal.hpp"

namespace pellvane {

/// Routes Android's back key, and escape where there is a keyboard, to one handler. It is a slot, not a stack: who
/// borrows it keeps what `get_hwback_function` gives and restores that. With the slot empty, Android offers to quit.
class BackKey {
public:
    /// What the slot holds; null for nothing.
    using Handler = std::shared_ptr<Signal<>>;

    BackKey(Engine& engine, const Environment& env, const Switches& switches);

    /// Replaces the handler. Once its owner has gone, the key does nothing.
    void register_hwback_function(Owner& owner, Callback handler);
    /// Makes the key do nothing at all.
    void register_hwback_function() { slot_ = std::make_shared<Signal<>>(); }
    void remove_hwback_function() { slot_ = nullptr; }
    Handler get_hwback_function() const { return slot_; }
    void restore_hwback_function(Handler handler) { slot_ = std::move(handler); }

    /// Gives the quit dialog its texts. Start-up connects it to the string tables.
    std::function<std::string(const std::string& string_id)> translate = [](const std::string& id) { return id; };

private:
    void on_key(const KeyEvent& key);
    void go_back(bool may_quit);
    void offer_to_quit();

    const Environment& env_;
    const Switches& switches_;
    Handler slot_;
    Scope scope_;
};

}  // namespace pellvane
