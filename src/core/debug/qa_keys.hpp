#pragma once

#include <functional>
#include <string>

#include "core/core.hpp"

namespace pellvane {

/// What the QA keys need of the layers above. Start-up connects them; one left empty is skipped.
struct QaHooks {
    std::function<void(const std::string& text, Ms time)> show_banner;
    /// Hurts the player's truck on the live stage, if there is one.
    std::function<void(int hit_points)> damage_truck;
    /// Enters the shop from the town, or presses the shop's back button.
    Callback toggle_shop;
};

/// The testers' cheats, live while `debug_qa_utilities` is on; docs/development.md lists them.
class QaKeys {
public:
    explicit QaKeys(Core& core);

    QaHooks hooks;

private:
    void on_key(const KeyEvent& key);
    void save_screenshot();
    void toggle_clicky_timer();
    void make_rich(Currency currency, std::string_view label);
    void flip(bool& flag, std::string_view label);
    void stock_ingredients();
    void announce(const std::string& text) const;

    Core& core_;
    Handle clicky_timer_;
    Scope scope_;
};

}  // namespace pellvane
