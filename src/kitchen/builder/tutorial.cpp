/*
 * Walks the player through a list of steps, each with a speech bubble and, where the step asks for
 * them, a dark overlay, an arrow and a late reminder. What a step shows hangs in shown_, while
 * reminders have a host of their own so that they can fade out after it. The room reports actions
 * through doStepAction; the one that the current step waits for clears it away and moves on. An
 * element raised above the overlay is only borrowed from its group and must go back before shown_
 * is discarded.
 */
#include "kitchen/builder/tutorial.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Size kBubble{300, 125};
constexpr double kReminderInset = 50;
constexpr Ms kReminderDelay = 5000ms;
constexpr Ms kReminderFade = 400ms;

void throb(DisplayObject& object, bool swelling = true) {
    const auto reverse = [&object, swelling] { throb(object, !swelling); };
    object.tween({.scale = swelling ? 1.1 : 1, .time = 1500ms, .on_complete = reverse});
}

}  // namespace

Tutorial::Tutorial(Group& room, Kit& kit, TutorialType of_type, Callback on_finished)
    : Group(room), type(of_type), kit_(kit), on_finished_(std::move(on_finished)) {
    name = "kitchen_tutorial";
    processStep();
}

void Tutorial::processStep() {
    const Bounds drawn = DrawnCanvas(kit_.core.env).drawn;
    shown_ = add_group();
    // The overlay comes first, so that the lifted element, the arrow and the bubble are added over
    // it.
    if (step().needs_overlay()) darken();
    if (step().arrow) point_at_element();
    open_bubble(*shown_, step().text, Point{drawn.centre().x, drawn.yMin + kBubble.height / 2} + step().bubble);
    if (!step().reminder) return;
    const Point corner{drawn.xMax - kBubble.width / 2 - kReminderInset,
                       drawn.yMax - kBubble.height / 2 - kReminderInset};
    shown_->after(kReminderDelay, [this, corner] {
        // A reminder arrow means that the wrong taco warning is up, and the timed reminder must
        // not replace it.
        if (!reminder_arrow_) remind(*step().reminder, corner);
    });
}

Ref<SpeechBubble> Tutorial::open_bubble(Group& host, int text, Point position, Callback on_shown) {
    return kit_.ui.dialog(host, {.speechText = kit_.strings.getindex("#tacobuilder_tutorial_mobile", text),
                                 .position = position,
                                 .width = kBubble.width,
                                 .fontSize = 30,
                                 .notail = true,
                                 .persistent = true,
                                 .onShown = std::move(on_shown),
                                 .check_before_killing = [] { return false; }});
}

void Tutorial::darken() {
    // Wide enough for the sides that a kitchen shown smaller leaves.
    const Environment& env = kit_.core.env;
    const auto overlay = shown_->add_rect(
        {2 * env.W, 2 * env.H}, {.at = env.centre(), .alpha = 0, .fill = colors::black, .name = "tutorial_overlay"});
    overlay->isHitTestable = true;
    overlay->block_input();
    // A tap advances only a step that waits for touch_overlay; in other steps doStepAction ignores
    // it.
    overlay->on_touch(on_release([this] { doStepAction(StepAction::touch_overlay); }));
    overlay->tween({.alpha = 0.7, .time = 300ms});
}

void Tutorial::point_at_element() {
    const StepArrow& arrow = *step().arrow;
    const auto element = parent()->find(arrow.element);
    // Without the element the step still runs, just with no arrow or lift.
    if (!element) return;
    // Lifting changes the element's parent, so it is done before the arrow is aimed.
    if (arrow.lifts) lift(*element);
    arrow_ = create_tutorial_arrow(*shown_, *element,
                                   {.rotation = arrow.angle, .offset = arrow.offset, .arrow_mode = ArrowMode::content});
}

/// A marker keeps the element's place, so that it follows whatever it belongs to and can be put back.
void Tutorial::lift(DisplayObject& element) {
    Group& home = *element.parent();
    // The index is read while the element is still among its siblings, because it also fixes the
    // drawing order to restore later.
    const auto place = std::ranges::find(home.children(), Ref(&element)) - home.children().begin();
    marker_ = home.add_group({.at = element.position()});
    home.insert(static_cast<std::size_t>(place), *marker_);
    lifted_ = &element;
    shown_->insert(element);
    // The marker's place is converted through canvas coordinates, since the two groups may be
    // placed differently. The call right after sets the position at once instead of waiting for
    // the next frame.
    const auto follow = [this] { lifted_->set_position(shown_->content_to_local(marker_->local_to_content())); };
    follow();
    shown_->each_frame(follow);
}

void Tutorial::put_lifted_back() {
    // No live marker means that nothing is lifted, or that the marker's home has gone, and there
    // is no place to return to.
    if (!marker_.alive()) return;
    Group& home = *marker_->parent();
    const auto place = std::ranges::find(home.children(), marker_) - home.children().begin();
    // The element goes in at the marker's index, and the marker is then discarded, which leaves
    // the siblings in their old order.
    home.insert(static_cast<std::size_t>(place), *lifted_);
    lifted_->set_position(marker_->position());
    marker_.discard();
}

void Tutorial::remind(int text, Point position) {
    // One reminder at a time: the earlier one starts to fade before the new host takes its place.
    drop_reminder();
    reminder_host_ = add_group({.at = position, .alpha = 0});
    open_bubble(*reminder_host_, text, {}, [host = reminder_host_.get()] { throb(*host); });
    reminder_host_->tween({.alpha = 1, .time = kReminderFade});
}

void Tutorial::drop_reminder() {
    reminder_arrow_.discard();
    // Clearing the member first lets a new reminder open while this one fades; the callback keeps
    // hold of the old host.
    const Ref<Group> host = std::exchange(reminder_host_, nullptr);
    if (!host) return;
    host->tween(
        {.alpha = 0, .time = kReminderFade, .easing = ease::out_circ, .on_complete = [host] { host->remove(); }});
}

void Tutorial::doStepReminderWithArrowOnTarget(DisplayObject& wrong_taco) {
    if (!shown_ || !step().warns_of_wrong_taco) return;
    remind(kWrongTacoText, kit_.core.env.centre());
    // Set after remind, which discards any reminder arrow through drop_reminder.
    reminder_arrow_ = create_tutorial_arrow(*shown_, wrong_taco, {.offset = {0, -50}});
}

void Tutorial::refresh_step() {
    // Only the wrong taco warning has an arrow, so a timed reminder stays up.
    if (reminder_arrow_) drop_reminder();
    // A live arrow also implies that the step has an arrow record, which the next line reads
    // without a check.
    if (!arrow_.alive()) return;
    if (const auto element = parent()->find(step().arrow->element)) arrow_->aim_at(*element);
}

void Tutorial::doStepAction(StepAction action) {
    if (shown_ && action == step().action) phaseOutStep();
}

void Tutorial::phaseOutStep() {
    // The element must leave shown_ before that group is discarded, or it would go with it.
    put_lifted_back();
    drop_reminder();
    shown_.discard();
    // After the last step nothing of the tutorial is touched once on_finished_ has been called. A
    // step marked dontAutoInvoke stays hidden until processStep is called for it.
    if (++step_ == steps_of(type).size()) {
        remove();
        on_finished_();
    } else if (!step().dontAutoInvoke) {
        processStep();
    }
}

}  // namespace pellvane::kitchen
