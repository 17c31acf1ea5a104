/*
 * Turns touches, mouse, wheel and key input into events and offers them to display objects or to
 * the signals. The feed methods update `contacts_`, `mouse_` and `keys_down_` before they send
 * anything, so a listener that asks sees the new state. A touch is hit-tested at each phase unless
 * focus redirects it, while a tap uses a list of targets taken before its touch is dispatched.
 * Once the listeners have run, `engine_.settle()` follows.
 */
#include "engine/input/input.hpp"

#include "engine/engine.hpp"

namespace pellvane {

namespace {

constexpr int kMouseTouch = 0;
constexpr double kTapReach = 12;
constexpr double kScrollPerNotch = 30;

// Appends what is hit, front to back, and tells whether anything was. Later children lie in front,
// hence the reverse walk, and `|=` still visits the siblings behind a hit, so that an unclaimed
// touch can pass on to them. A group counts as hit only through a child, so an empty one never is.
bool collect_hits(DisplayObject& object, Point in_parent, std::vector<Ref<DisplayObject>>& hits) {
    if (!object.isHitTestable && (!object.isVisible || object.alpha <= 0)) return false;
    const Transform transform = object.local_transform();
    // A transform that flattens the object has no inverse to bring the point into local
    // coordinates.
    if (transform.determinant() == 0) return false;
    const Point local = transform.inverse().apply(in_parent);

    bool hit = false;
    if (const Group* group = object.as_group()) {
        if (!group->admits(local)) return false;
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            hit |= collect_hits(**child, local, hits);
    } else {
        hit = object.covers(local);
    }
    if (hit) hits.emplace_back(&object);
    return hit;
}

}  // namespace

std::vector<Ref<DisplayObject>> objects_under(Group& root, Point position) {
    std::vector<Ref<DisplayObject>> hits;
    // collect_hits expects the point in the coordinates of the parent's content, which are the
    // canvas's own only when there is no parent.
    collect_hits(root, root.parent() ? root.parent()->content_to_local(position) : position, hits);
    return hits;
}

void Input::release_focus(const DisplayObject& object) {
    if (focus_.get() == &object) focus_ = {};
    std::erase_if(touch_focus_, [&](const auto& entry) { return entry.second.get() == &object; });
}

void Input::clear_focus() {
    focus_ = {};
    touch_focus_.clear();
}

bool Input::has_focus(const DisplayObject& object) const {
    return focus_.get() == &object ||
           std::ranges::any_of(touch_focus_, [&](const auto& entry) { return entry.second.get() == &object; });
}

void Input::feed_touch(TouchPhase phase, Point position, int id) {
    // With multitouch off, a second finger gets no contact here, so the lookup below drops its
    // later phases as well.
    if (phase == TouchPhase::began && (multitouch || contacts_.empty())) contacts_[id] = {.start = position};
    const auto found = contacts_.find(id);
    if (found == contacts_.end()) return;
    Contact& contact = found->second;
    contact.position = position;
    // Straying sticks: from x = 100, a move to 113 and back makes no tap, while a move to 112 and
    // back still does.
    contact.strayed |= (position - contact.start).length() > kTapReach;

    const TouchEvent event{phase, position, contact.start, id, engine_.now()};
    const bool taps = event.ended() && !contact.strayed;
    // `contact` dangles from here on; `event` has its own copy of the start. As the contact goes
    // before the dispatch, a listener that calls cancel_all does not cancel this touch again.
    if (event.over()) contacts_.erase(found);
    // The tap belongs to what was there at the release, not to what the release opens.
    const auto tap_targets = taps ? objects_at(position) : std::vector<Ref<DisplayObject>>{};
    dispatch(event);
    // Must follow the dispatch, which still looks up the focus of this touch.
    if (event.over()) touch_focus_.erase(id);
    touch_seen.emit(event);
    if (taps) dispatch(TapEvent{position}, tap_targets);
    engine_.settle();
}

void Input::feed_mouse_move(Point position) {
    mouse_.position = position;
    send_mouse();
    if (mouse_.primary_down) feed_touch(TouchPhase::moved, position, kMouseTouch);
}

void Input::feed_mouse_button(bool down) {
    // A repeated state sends nothing, so a release that comes after cancel_all, which has already
    // cleared the flag, is dropped.
    if (std::exchange(mouse_.primary_down, down) == down) return;
    send_mouse();
    feed_touch(down ? TouchPhase::began : TouchPhase::ended, mouse_.position, kMouseTouch);
}

void Input::feed_secondary_button(bool down) {
    mouse_.secondary_down = down;
    send_mouse();
}

void Input::feed_wheel(double notches) {
    send_mouse(notches * kScrollPerNotch);
}

void Input::feed_key(const KeyEvent& event) {
    const bool changed = event.down ? keys_down_.insert(event.name).second : keys_down_.erase(event.name) > 0;
    if (!changed) return;
    if (!system_keys.emit(event)) key.emit(event);
    engine_.settle();
}

void Input::cancel_all() {
    mouse_.primary_down = mouse_.secondary_down = false;
    // Walks copies, because feed_touch and feed_key erase from the originals.
    for (const auto& [id, contact] : std::map(contacts_)) feed_touch(TouchPhase::cancelled, contact.position, id);
    for (const std::string& name : std::set(keys_down_)) feed_key({.name = name, .down = false});
}

void Input::dispatch(const TouchEvent& event) {
    // When the focused object declines, the touch goes straight to `touched`; the objects under it
    // are not asked.
    if (DisplayObject* focused = focus_of(event.id)) {
        if (!focused->touched().emit(event)) touched.emit(event);
        return;
    }
    for (const Ref<DisplayObject>& object : objects_at(event.position)) {
        if (object->hears_touches() && object->touched().emit(event)) return;
    }
    touched.emit(event);
}

void Input::dispatch(const TapEvent& event, const std::vector<Ref<DisplayObject>>& targets) {
    for (const Ref<DisplayObject>& object : targets) {
        // What the touch itself removed (a button that closes its box) still keeps the tap from what lay behind it.
        if (object->removed() && !object->as_group()) return;
        if (object->hears_taps() && object->tapped().emit(event)) return;
    }
    tapped.emit(event);
}

void Input::send_mouse(double scroll) {
    MouseEvent event = mouse_;
    event.scroll = scroll;
    event.time = engine_.now();
    mouse.emit(event);
    engine_.settle();
}

std::vector<Ref<DisplayObject>> Input::objects_at(Point position) const {
    std::vector<Ref<DisplayObject>> objects = objects_under(engine_.display.system_layer(), position);
    std::ranges::move(objects_under(engine_.display.root(), position), std::back_inserter(objects));
    return objects;
}

DisplayObject* Input::focus_of(int touch_id) const {
    const auto found = touch_focus_.find(touch_id);
    // The touch's own focus wins; if its object is gone, the general focus applies.
    return found != touch_focus_.end() && found->second ? found->second.get() : focus_.get();
}

}  // namespace pellvane
