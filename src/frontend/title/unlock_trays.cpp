/*
 * Lays out a switch for each upgrade and sticker that the player owns and passes every flick on to
 * the TruckChoice. The constructor goes through the unlockables in their set order, asks
 * make_room() for a place and adds the button, and may fit an upgrade right then. Later flicks
 * arrive through the buttons' on_update, which clicks and then runs the same process methods.
 * Rival upgrades have to agree in two places, on the trucks and on the switches.
 */
#include "frontend/title/unlock_trays.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kPitch = 58;
// From the left edge of a tray to the centre of its first button.
constexpr double kTrayLead = 27;
constexpr int kTraysInRow = 2;
constexpr double kDecalSize = 40;

struct TrayLayout {
    int tray_size;
    double first_column;  ///< From the centre of the screen.
};
// Two trays of 6 make 12 columns, from 140 left of the centre to 498 right of it.
constexpr TrayLayout kWideLayout{6, -140};
// Here there are 10 columns, from 100 left of the centre to 422 right of it.
constexpr TrayLayout kNarrowLayout{5, -100};
constexpr double kNarrowBelow = 1050;

std::string tray_picture(const std::string& name) {
    return ui_gfx + "unlockable_buttons/" + name + ".png";
}

}  // namespace

UnlockTrays::UnlockTrays(Group& parent, Kit& kit, TruckChoice& trucks, double lowest_y)
    : Group(parent), kit_(kit), trucks_(trucks) {
    name = "trays";
    // Each kind has its own count, raised only for what is owned, so locked items leave no gaps.
    int decals = 0;
    int upgrades = 0;
    for (const std::string& id : unlockable_data().order) {
        const Unlockable& unlock = *unlockable_data().find(id);
        if (unlock.type == UnlockType::truck || !kit.core.player_data.owns(id)) continue;
        if (unlock.type == UnlockType::decal) {
            add_decal_button(unlock, make_room(decals++, lowest_y - kPitch));
        } else {
            add_upgrade_button(unlock, make_room(upgrades++, lowest_y));
        }
    }
}

// Fills a row from the left and then goes one row up. In the wide layout, index 13 is column 1 of
// row 1: 82 left of the centre and 58 above the first row.
Point UnlockTrays::make_room(int index, double first_row_y) {
    const Environment& env = kit_.core.env;
    const auto [tray_size, first_column] = env.W < kNarrowBelow ? kNarrowLayout : kWideLayout;
    const int column = index % (kTraysInRow * tray_size);
    const int row = index / (kTraysInRow * tray_size);
    const Point at{env.XC + first_column + column * kPitch, first_row_y - row * kPitch};
    // A tray is due at its first button, in the wide layout at columns 0 and 6. It is added before
    // the caller adds the button, which thus lies on top.
    if (column % tray_size == 0) {
        add_picture(tray_picture(fmt::format("graytray_{}", tray_size)),
                    {.x = at.x - kTrayLead, .y = at.y, .anchorX = 0});
    }
    return at;
}

void UnlockTrays::add_upgrade_button(const Unlockable& upgrade, Point at) {
    const std::string& id = upgrade.id;
    const bool fitted = trucks_.default_truck().upgrades.has(id);
    const bool wanted = kit_.core.player_data.unlocks.at(id).state;
    upgrade_buttons_[id] = add<Checkbox>(CheckboxOptions{.x = at.x,
                                                         .y = at.y,
                                                         .name = "unlock-" + id,
                                                         .back = upgrade.button_inactive,
                                                         .check = upgrade.button_active,
                                                         .state = fitted || wanted,
                                                         .on_update = [this, id](bool on) {
                                                             kit_.sound.play("click");
                                                             process_upgrade(id, on);
                                                         }});
    // Brings the trucks into line with a switch that starts on, without a click. Of two rivals
    // that are both wanted, the later one wins: it turns off the earlier one's switch and takes
    // its place on the trucks.
    if (wanted && !fitted) process_upgrade(id, true);
}

void UnlockTrays::add_decal_button(const Unlockable& decal, Point at) {
    const std::vector<std::string>& worn = kit_.core.player_data.custom_decals.ids;
    const auto button = add<Checkbox>(CheckboxOptions{.x = at.x,
                                                      .y = at.y,
                                                      .name = "unlock-" + decal.id,
                                                      .back = tray_picture("button_off"),
                                                      .check = tray_picture("button_on"),
                                                      .state = std::ranges::count(worn, decal.decal_path()) > 0,
                                                      .on_update = [this, &decal](bool on) {
                                                          // The callback refers to the entry in
                                                          // unlockable_data() and not to a copy, so that entry
                                                          // must outlive the button.
                                                          kit_.sound.play("click");
                                                          process_decal(decal, on);
                                                      }});
    const auto sticker = button->add_picture(decal.decal_path());
    // Brings the longer side to 40 and keeps the proportions: a picture of 80 by 50 is scaled by
    // 0.5 to 40 by 25. A missing picture has no size to go by.
    if (!sticker->missing()) sticker->set_scale(kDecalSize / std::max(sticker->width(), sticker->height()));
}

void UnlockTrays::process_upgrade(const std::string& id, bool on) {
    if (!on) return trucks_.unfit(id);
    for (const std::string& rival : trucks_.default_truck().upgrades.get_conflicting_upgrades(id)) {
        const auto button = upgrade_buttons_.find(rival);
        // The rival comes off the trucks in fit(), so only its switch is set here. It may have no
        // switch, if it is not owned or its button has not been added yet.
        if (rival != id && button != upgrade_buttons_.end()) button->second->set_state(false, false);
    }
    trucks_.fit(id);
}

void UnlockTrays::process_decal(const Unlockable& decal, bool on) {
    if (on && !decal.sound.empty()) kit_.sound.play(decal.sound);
    trucks_.set_decal(decal.decal_path(), on);
    kit_.core.player_data.unlocks.at(decal.id).state = on;
}

}  // namespace pellvane::frontend
