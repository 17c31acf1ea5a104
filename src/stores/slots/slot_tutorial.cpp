#include "stores/slots/slot_tutorial.hpp"

#include "core/core.hpp"
#include "stores/room/tutorial_step.hpp"
#include "stores/slots/scoring.hpp"

namespace pellvane::store {

SlotTutorial::SlotTutorial(Kit& kit, Currency stake) : kit_(kit), stake_(stake) {
    PlayerData& player = kit.core.player_data;
    bool& seen = stake == Currency::cash ? player.slot_ftue_garage : player.slot_ftue_store;
    if (std::exchange(seen, true)) return;
    const auto record = kit.core.inv.ensure<SlotFtue>();
    active_ = !record->completed && record->index <= 1;
}

void SlotTutorial::begin(Group& view) {
    if (!active_) return;
    const Strings& strings = kit_.strings;
    const Environment& env = kit_.core.env;
    const auto word_for = [&](Currency currency) {
        return strings.getString("#slot_tutorial_" + std::string(name_of(currency)));
    };
    const std::string text =
        strings.getindex(mobile_or_desktop<const char*>("#slot_tutorial_mobile", "#slot_tutorial_desktop"), 1);
    shown_ = show_tutorial_step(view, kit_,
                                {.text = fill_in(text, {word_for(stake_), word_for(prize_currency(stake_))}),
                                 .position = {env.XC, 150},
                                 .point_at = Point{env.XC + 430, env.H - 380},
                                 .rotation = 270});
}

void SlotTutorial::complete_step() {
    if (!std::exchange(active_, false)) return;
    shown_.discard();
    const auto record = kit_.core.inv.ensure<SlotFtue>();
    record->index = 2;
    record->completed = true;
}

}  // namespace pellvane::store
