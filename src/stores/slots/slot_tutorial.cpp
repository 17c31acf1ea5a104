/*
 * Shows a hint on the first opening in each kind of place, unless the tutorial is already
 * completed, and filters clicks while it is active. The constructor decides whether it is active,
 * begin shows the step, and on_click lets a control through or holds it back, completing the step
 * on the way. Progress lives in a record in the inventory.
 */
#include "stores/slots/slot_tutorial.hpp"

#include "core/core.hpp"
#include "stores/slots/cabinet.hpp"
#include "stores/slots/scoring.hpp"

namespace pellvane::store {

SlotTutorial::SlotTutorial(Group& view, Kit& kit, Currency stake) : view_(view), kit_(kit), steps_{pull_step(stake)} {
    PlayerData& player = kit.core.player_data;
    bool& seen = stake == Currency::cash ? player.slot_ftue_garage : player.slot_ftue_store;
    // Marks this kind of place as seen and leaves if it already was. data_ is then not fetched, so
    // current_step may be called only behind a check of active_.
    if (std::exchange(seen, true)) return;
    data_ = kit.core.inv.ensure<SlotFtue>();
    active_ = !data_->completed && current_step();
}

SlotTutorial::Step SlotTutorial::pull_step(Currency stake) {
    const Strings& strings = kit_.strings;
    const Environment& env = kit_.core.env;
    const CabinetFit fit(env);
    const auto word_for = [&](Currency currency) {
        return strings.getString("#slot_tutorial_" + std::string(name_of(currency)));
    };
    const std::string text =
        strings.getindex(mobile_or_desktop<const char*>("#slot_tutorial_mobile", "#slot_tutorial_desktop"), 1);
    return {.look = {.text = fill_in(text, {word_for(stake), word_for(prize_currency(stake))}),
                     .position = {env.XC, 150},
                     .point_at = fit.on_screen({env.XC + 430, fit.drawn_height - 380}),
                     .rotation = 270},
            .allowed_button = {Control::back, Control::handle},
            .handle_action = [this](Control) { complete_step(); }};
}

void SlotTutorial::begin() {
    active_ = active_ && setup_step();
}

bool SlotTutorial::on_click(Control control) {
    const Step* step = active_ ? current_step() : nullptr;
    if (!step || step->allowed_button.empty()) return true;
    if (!step->allowed_button.contains(control)) return false;
    if (step->handle_action) step->handle_action(control);
    return true;
}

// index counts from 1: with one step, 1 gives steps_[0] and 2 gives null, which means finished.
const SlotTutorial::Step* SlotTutorial::current_step() const {
    const int index = data_->index;
    return index >= 1 && index <= std::ssize(steps_) ? &steps_[static_cast<std::size_t>(index - 1)] : nullptr;
}

bool SlotTutorial::setup_step() {
    const Step* step = current_step();
    if (!step || (step->prerequisite && !step->prerequisite())) return false;
    if (step->is_complete && step->is_complete()) {
        // Completing moves index on, so the recursion looks at the next step and ends when none is
        // left.
        complete_step();
        return setup_step();
    }
    if (step->setup) step->setup();
    shown_ = show_tutorial_step(view_, kit_, step->look, view_);
    return true;
}

void SlotTutorial::complete_step() {
    shown_.discard();
    ++data_->index;
    data_->completed = !current_step();
    active_ = !data_->completed;
}

}  // namespace pellvane::store
