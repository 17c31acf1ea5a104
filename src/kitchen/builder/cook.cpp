/*
 * Follows one touch at a time from press to release and passes it to the hand, the work area or
 * the window. A press picks a fold button, an item on the board or a tray, moves drag the item by
 * the distance between touches, and a release folds or delivers. Putting down whatever is still
 * held is left to the second listener, which calls drop_everything() when any touch is over.
 */
#include "kitchen/builder/cook.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {

Cook::Cook(Kit& kit, Scope& clock, Fittings& fittings, Hand& hand, WindowService& window, Coach& coach)
    : kit_(kit), fittings_(fittings), hand_(hand), window_(window), coach_(coach), scope_(clock) {
    Input& input = kit.core.engine.input;
    scope_.listen(input.touched, [this](const TouchEvent& event) {
        onSceneTouch(event);
        return false;
    });
    // An overlay that comes up in the middle of a drag takes the release, which must not leave the item in hand.
    scope_.listen(input.touch_seen, [this](const TouchEvent& event) {
        if (event.over()) drop_everything();
    });
    if (kit.core.env.has_mouse()) scope_.each_frame([this] { watch_the_mouse(); });
}

void Cook::onSceneTouch(const TouchEvent& event) {
    // A lock that falls in the middle of a drag ends the drag too, and the item goes back by the
    // usual rules.
    if (window_.inputLock()) return drop_everything();
    if (event.began()) {
        press(event.position);
    } else if (hand_.item()) {
        hand_.item()->translate_on_canvas(event.position - last_point_);
    }
    last_point_ = event.position;
    if (event.ended()) release(event.position);
}

void Cook::press(Point point) {
    if (hand_.item()) drop_everything();
    // A button wins over the item it belongs to, so pressing it does not start a drag.
    pending_fold_ = fittings_.work_area->button_at(point);
    if (pending_fold_) return;
    if (hand_.lift_from_board(point)) {
        fittings_.counter->show_strip(hand_.taco() && fittings_.line->canDeliverTaco());
    } else if (const auto tray = fittings_.shelves->full_tray_at(point)) {
        hand_.take_from(*tray);
        show_name_of(*tray);
    }
}

void Cook::release(Point point) {
    // alive() is asked because the item may have been removed since the press.
    if (pending_fold_.alive()) {
        handleTacoFoldInputs(*pending_fold_, point);
    } else if (canPutTacoAtWindow()) {
        coach_.report(StepAction::deliver_to_window);
        window_.placeTacoForPickUp(*hand_.hand_over_taco());
    }
}

void Cook::drop_everything() {
    hand_.putIngredientDown();
    pending_fold_ = nullptr;
    fittings_.counter->show_strip(false);
    fittings_.name_card->hideIngredientToolTip();
}

void Cook::handleTacoFoldInputs(BoardItem& item, Point point) {
    // The finger must also come up on the button, so sliding off it cancels. A waiting customer is
    // needed because folding compares the taco with the top order.
    if (!window_.customer_waiting() || !doesDisplayObjContainPoint(point, *item.foldButton)) return;
    WorkArea& area = *fittings_.work_area;
    if (auto* tortilla = dynamic_cast<Tortilla*>(&item)) {
        area.foldTaco(*tortilla, fittings_.orders->top().order);
    } else {
        // The cast relies on button_at() giving nothing but tortillas and folded tacos.
        area.unfoldTaco(static_cast<FoldedTaco&>(item));
    }
}

bool Cook::canPutTacoAtWindow() const {
    if (!hand_.taco() || !window_.can_take_taco() || !fittings_.counter->strip_showing()) return false;
    const FoldedTaco& taco = *hand_.taco();
    // The taco's own place counts, not the finger's. During the walk-through a wrong taco is
    // turned away here and returns to the board.
    return fittings_.counter->in_window_zone(taco.local_to_content()) && (taco.correct || !coach_.inTacoFTUE());
}

void Cook::show_name_of(const Tray& tray) {
    fittings_.name_card->showIngredientToolTip(kit_.strings.getString(tray.data.name));
}

void Cook::watch_the_mouse() {
    // During a drag the card keeps the name that press() gave it.
    if (hand_.item()) return;
    if (const auto tray = fittings_.shelves->full_tray_at(kit_.core.mouse())) return show_name_of(*tray);
    fittings_.name_card->hideIngredientToolTip();
}

}  // namespace pellvane::kitchen
