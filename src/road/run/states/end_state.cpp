/*
 * Checks on each update whether tracked entities remain, and once there are none shows the grade
 * card and sets a timer. The timer leads to the hand-over, either directly or by way of a reminder
 * that has to be closed. Credits hand over on entry, without a card.
 */
#include "road/run/states/end_state.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/run/run.hpp"
#include "road/run/states/grade_card.hpp"

namespace pellvane {
namespace {

constexpr Ms kHandOverDelay = 1000ms;
constexpr Ms kReminderDelay = 2000ms;

}  // namespace

void EndState::on_transition_to(const StateChange& change) {
    run_.controls.withdraw();
    air_ending_ = change.air_ending;
    if (change.credits) hand_over();
}

void EndState::update(Ms) {
    // The card doubles as the mark that grading is done; handed_over_ covers the credits, which
    // have no card.
    if (card_ || handed_over_ || run_.stage->entities.get_tracked_entity_count() > 0) return;
    card_ = run_.view->add<GradeCard>(run_.kit, run_.stage->entities.action_stats);
    // The last kill, a boss's above all, may just have earned a sticker.
    run_.services.stage.progress.rewards.lift_decal_show(GradeCard::kRise, GradeCard::kRiseTime);
    if (take_reminder()) {
        scope_.after(kReminderDelay, [this] { show_reminder(); });
    } else {
        scope_.after(kHandOverDelay, [this] { hand_over(); });
    }
}

void EndState::on_transition_away(const StateChange&) {
    // Cleared before the reminder is discarded, so that its closing no longer reaches the listener
    // that hands over.
    scope_.clear();
    card_.discard();
    reminder_.discard();
}

bool EndState::take_reminder() {
    Core& core = run_.core;
    if (!core.inv.is_ftue_enabled() || core.settings.full_auto) return false;
    // The exchange sets the flag and gives its old value, so the first call gives true and later
    // ones false. Players turned away above do not use it up.
    return !std::exchange(core.inv.ensure<ActionFtue>()->automatic_reminder, true);
}

void EndState::show_reminder() {
    const Strings& strings = run_.kit.strings;
    reminder_ =
        run_.kit.message_notification.display_alert({.text = strings.getString("#action-supplimental-auto"),
                                                     .buttons = {{strings.getString("#ok"), [this] { hand_over(); }}}});
    run_.view->insert(*reminder_);
    // The back key closes it without the button's callback.
    scope_.listen(reminder_->finalize(), [this] { hand_over(); });
}

void EndState::hand_over() {
    // The button and the closing of the alert can both arrive here; the first call wins.
    if (!std::exchange(handed_over_, true)) run_.hand_over.on_reached_end(air_ending_);
}

}  // namespace pellvane
