/*
 * Puts the pause, or on a credits run the early end, behind the corner button and the back key
 * alike. A pause notes the state it interrupts, and the way back enters that same state with
 * `resume` set, so the state can tell a return from a fresh start.
 */
#include "road/run/run_controls.hpp"

#include "core/core.hpp"
#include "kit/controls/corner.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"

namespace pellvane {

RunControls::RunControls(Run& run) : run_(run), scope_(run.engine) {}

void RunControls::show() {
    const Widgets& widgets = run_.kit.widgets;
    if (run_.do_credits()) {
        button_ = widgets.back(*run_.view, *run_.trip.credits, {.back_callback = [this] { end_credits(); }});
    } else {
        button_ = widgets.button(
            *run_.view, {.name = "pause", .gfx = ui_gfx + "menubutton_pause.png", .click = [this] { do_pause(); }});
        // A credits run does not listen for this, as its controls offer no pause.
        scope_.listen(run_.engine.suspended, [this] { do_pause(); });
    }
    place_in_corner(*button_, run_.core.env);
    run_.stage->run.corner_button = button_->content_bounds();
    claim_back_key();
}

void RunControls::withdraw() {
    button_->alpha = 0;
    run_.core.back_key.register_hwback_function();
}

void RunControls::claim_back_key() {
    run_.core.back_key.register_hwback_function(scope_, [this] { run_.do_credits() ? end_credits() : do_pause(); });
}

void RunControls::do_pause() {
    const StateId current = run_.states.get_current_state().value_or(StateId::normal);
    // A second request during a pause must stop here, or `paused_state_` would become `pause` and
    // the way back to the interrupted state would be lost.
    if (current == StateId::pause || current == StateId::end || current == StateId::death) return;
    run_.kit.sound.play("click");
    paused_state_ = current;
    run_.states.set_state(StateId::pause, {.pause = true});
}

void RunControls::do_unpause() {
    if (!run_.states.is_in(StateId::pause)) return;
    run_.kit.sound.play("click");
    claim_back_key();
    run_.states.set_state(paused_state_, {.resume = true});
}

void RunControls::end_credits() {
    if (run_.states.is_in(StateId::credits)) run_.states.set_state(StateId::end, {.credits = true});
}

}  // namespace pellvane
