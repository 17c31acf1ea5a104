#pragma once

#include "core/unlockables.hpp"
#include "frontend/title/truck_choice.hpp"
#include "kit/controls/checkbox.hpp"

namespace pellvane::frontend {

/// The player's unlocked upgrades and stickers, as switches on grey trays: the upgrades in the lowest row and the
/// stickers in the rows above. Each switch is named "unlock-" and its id.
class UnlockTrays : public Group {
public:
    UnlockTrays(Group& parent, Kit& kit, TruckChoice& trucks, double lowest_y);

    bool empty() const { return children().empty(); }

private:
    /// Where a kind's button of that index goes, with a new tray under it when one is due.
    Point make_room(int index, double first_row_y);
    void add_upgrade_button(const Unlockable& upgrade, Point at);
    void add_decal_button(const Unlockable& decal, Point at);
    void process_upgrade(const std::string& id, bool on);
    void process_decal(const Unlockable& decal, bool on);

    Kit& kit_;
    TruckChoice& trucks_;
    std::map<std::string, Ref<Checkbox>> upgrade_buttons_;
};

}  // namespace pellvane::frontend
