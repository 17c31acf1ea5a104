/*
 * Scrolls a group of content inside a view by finger, fling or timed glide. across_ and down_ hold
 * the content's position on each axis; drags, glides and the frame step write to them, and
 * lay_out() then works out their limits and places the content and the bar. A touch begins a drag
 * that moves nothing until axis_for() picks an axis; lifting the finger leaves the rest to step().
 * A new touch cancels a glide, and a new glide stops a fling. Inserted objects lead to a delayed
 * measure(), which sets the extent that the limits rest on.
 */
#include "kit/controls/scroll_view.hpp"

#include "engine/engine.hpp"

namespace pellvane {
namespace {

/// How far a finger goes before its drag is given to one axis.
constexpr double kDragThreshold = 12;
/// Android screens report a resting finger as moving by up to this much.
constexpr double kAndroidJitter = 20;

// Travel counts from where the touch began, so a finger 15 right and 19 down is still jitter, and
// one 20 away on either axis is not.
bool is_jitter(const TouchEvent& event, const DeviceFacts& device) {
    const Point travel = event.position - event.start;
    return event.moved() && device.system == OperatingSystem::android &&
           std::max(std::abs(travel.x), std::abs(travel.y)) < kAndroidJitter;
}

Size size_of(const ScrollViewOptions& options, const Group& parent) {
    const Size canvas = parent.engine().display.canvas();
    return {options.width.value_or(canvas.width), options.height.value_or(canvas.height)};
}

ScrollDirection direction_of(Orientation axis, bool increasing) {
    if (axis == Orientation::horizontal) return increasing ? ScrollDirection::right : ScrollDirection::left;
    return increasing ? ScrollDirection::down : ScrollDirection::up;
}

}  // namespace

ScrollView::ScrollView(Group& parent, ScrollViewOptions options)
    : Container(parent, size_of(options, parent)),
      options_(std::move(options)),
      background_(
          add_rect({width(), height()}, {.visible = !options_.hideBackground, .fill = options_.backgroundColor})),
      content_(add_group()),
      extent_(options_.scrollWidth, options_.scrollHeight),
      across_(options_.momentum),
      down_(options_.momentum) {
    name = id = options_.id;
    // Both x and y must be given to count as the centre; otherwise left and top are edges, so a
    // left of 20 and a width of 300 give an x of 170.
    const bool centred = options_.x && options_.y;
    x = centred ? *options_.x : options_.left + width() / 2;
    y = centred ? *options_.y : options_.top + height() / 2;
    background_->isHitTestable = true;
    if (!options_.hideScrollBar) bar_ = add<ScrollBar>(options_.scrollBarOptions);
    if (bar_ && options_.autoHideScrollBar) bar_->alpha = 0;
    if (options_.isLocked) setIsLocked(true);
    across_.position = options_.leftPadding;
    down_.position = options_.topPadding;
    on_touch([this](const TouchEvent& event) { return touched_at(event); });
    each_frame([this] { step(); });
    lay_out();
}

void ScrollView::insert(std::size_t index, DisplayObject& object) {
    // An object already in the content has its listener, so a change of index adds no second one.
    if (object.parent() != content_.get()) listen(object.finalize(), [this] { remeasure(); });
    content_->insert(index, object);
    remeasure();
}

void ScrollView::remeasure() {
    if (!drag_) stop();
    // Several inserts in a row share one pending measurement.
    if (!measuring_.active()) measuring_ = after(0ms, [this] { measure(); });
}

void ScrollView::measure() {
    // A margin above or left of the content must not keep its far end out of reach.
    const Bounds box = content_->local_bounds();
    // Content from 30 to 230 gets an extent of 230, and from -20 to 180 one of 200.
    extent_ = {std::max(box.width(), box.xMax), std::max(box.height(), box.yMax)};
    lay_out();
    if (drag_ || glide_.active()) return;
    across_.let_go();
    down_.let_go();
}

Point ScrollView::getContentPosition() const {
    return {std::clamp(across_.position, width() - scrollWidth(), 0.0),
            std::max(down_.position, height() - scrollHeight())};
}

void ScrollView::scrollToPosition(ScrollMove move) {
    // A fling left running would go on moving the position under the glide.
    stop();
    glide_.cancel();
    const Point from{across_.position, down_.position};
    const Point to{move.x.value_or(from.x), move.y.value_or(from.y)};
    const auto move_to = [this](Point place) {
        across_.position = place.x;
        down_.position = place.y;
        lay_out();
    };
    // Without a time, the start is already the target: the content jumps at once and the tween
    // then holds it there.
    const Point start = move.time > 0ms ? from : to;
    move_to(start);
    glide_ = tween_value({.time = move.time,
                          .easing = ease::in_out_quad,
                          .on_update = [=](double share) { move_to(to + (start - to) * (1 - share)); },
                          .on_complete = std::move(move.onComplete)});
}

void ScrollView::scrollTo(ScrollPlace place, Ms time, Callback onComplete) {
    ScrollMove move{.time = time, .onComplete = std::move(onComplete)};
    switch (place) {
        case ScrollPlace::top: move.y = down_.high; break;
        case ScrollPlace::bottom: move.y = down_.low; break;
        case ScrollPlace::left: move.x = across_.high; break;
        case ScrollPlace::right: move.x = across_.low; break;
    }
    scrollToPosition(std::move(move));
}

void ScrollView::setScrollWidth(double scroll_width) {
    // Waits longer than the 0ms timer of remeasure(), whose measure() would overwrite a width set
    // straight away.
    after(2ms, [this, scroll_width] { extent_.width = scroll_width; });
}

void ScrollView::setScrollHeight(double scroll_height) {
    engine().log.info("NEW SET HEIGHT: " + std::to_string(std::lround(scroll_height)));
    after(2ms, [this, scroll_height] { extent_.height = scroll_height; });
}

void ScrollView::setSize(Size size) {
    set_size(size);
    background_->set_size(size);
    stop();
    measure();
}

void ScrollView::setIsLocked(bool locked, std::optional<Orientation> axis) {
    // With no axis given, both conditions hold and both directions change.
    if (axis != Orientation::vertical) options_.horizontalScrollDisabled = locked;
    if (axis != Orientation::horizontal) options_.verticalScrollDisabled = locked;
}

void ScrollView::takeFocus(TouchEvent event) {
    engine().input.clear_focus();
    // Posing as a new touch at the finger's present place makes touched_at() begin a drag from
    // here.
    event.phase = TouchPhase::began;
    event.start = event.position;
    touched_at(event);
}

bool ScrollView::touched_at(const TouchEvent& event) {
    // Jitter starts the drag over, which moves its reference point to the finger, so small moves
    // do not add up to the threshold.
    if (event.began() || (drag_ && is_jitter(event, engine().platform.device()))) begin_drag(event);
    const bool ours = drag_ && drag_->id == event.id;
    if (ours && event.moved()) continue_drag(event);
    // Made before end_drag() clears drag_, so the listener still learns the direction at the last
    // event.
    const ScrollEvent told{.touch = event, .direction = ours ? drag_->direction : std::nullopt};
    if (ours && event.over()) end_drag(event);
    tell(told);
    return true;
}

void ScrollView::begin_drag(const TouchEvent& event) {
    glide_.cancel();
    drag_ = Drag{.id = event.id, .previous = content_to_local(event.position)};
    across_.grab(event.time);
    down_.grab(event.time);
    engine().input.set_focus(*this, event.id);
}

void ScrollView::continue_drag(const TouchEvent& event) {
    const Point finger = content_to_local(event.position);
    if (!drag_->axis) drag_->axis = axis_for(finger - drag_->previous);
    // previous stays put until an axis is chosen, so the first drag covers the whole way gone: 5
    // right and 13 down gives a vertical drag of 13.
    if (!drag_->axis) return;
    const double distance = along(*drag_->axis, finger - std::exchange(drag_->previous, finger));
    if (distance == 0) return;
    drag_->direction = direction_of(*drag_->axis, distance > 0);
    momentum(*drag_->axis).drag(distance, event.time);
    lay_out();
}

void ScrollView::end_drag(const TouchEvent& event) {
    drag_.reset();
    across_.release(event.time);
    down_.release(event.time);
    engine().input.release_focus(*this);
}

std::optional<Orientation> ScrollView::axis_for(Point travel) const {
    const double sideways = options_.horizontalScrollDisabled ? 0 : std::abs(travel.x);
    const double upright = options_.verticalScrollDisabled ? 0 : std::abs(travel.y);
    // A disabled axis counts as 0, so with both disabled no axis is given.
    if (std::max(sideways, upright) < kDragThreshold) return std::nullopt;
    return sideways > upright ? Orientation::horizontal : Orientation::vertical;
}

void ScrollView::stop() {
    across_.stop();
    down_.stop();
}

void ScrollView::step() {
    set_scale(1);
    for (const Orientation axis : {Orientation::horizontal, Orientation::vertical}) {
        // Content that has shrunk may have left the position beyond a limit.
        if (!drag_ && !glide_.active()) momentum(axis).let_go();
        if (const auto limit = momentum(axis).step()) {
            tell({.direction = direction_of(axis, limit == Momentum::Limit::high), .limitReached = true});
        }
    }
    lay_out();
}

void ScrollView::lay_out() {
    across_.high = options_.leftPadding;
    across_.low = std::min(across_.high, width() - scrollWidth() - options_.rightPadding);
    down_.high = options_.topPadding;
    // A view 600 high, content 1000 high and paddings of 10 above and 20 below give a high of 10
    // and a low of -420. Content that fits with its paddings gets equal limits and rests at its
    // start.
    down_.low = std::min(down_.high, height() - scrollHeight() - options_.bottomPadding);
    content_->set_position({across_.position - width() / 2, down_.position - height() / 2});
    if (bar_) lay_out_bar();
}

void ScrollView::lay_out_bar() {
    bar_->isVisible = !options_.verticalScrollDisabled && scrollHeight() > height();
    if (!bar_->isVisible) return;
    // Keeps the divisor below from being zero or close to it.
    const double range = std::max(down_.high - down_.low, 1.0);
    bar_->fit({width(), height()}, scrollHeight(), (down_.high - down_.position) / range);
    bar_->reveal(!options_.autoHideScrollBar || (drag_ && drag_->axis) || down_.coasting());
}

void ScrollView::tell(const ScrollEvent& event) const {
    if (options_.listener) options_.listener(event);
}

}  // namespace pellvane
