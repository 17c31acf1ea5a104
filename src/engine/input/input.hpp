#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/display/object.hpp"

namespace pellvane {

/// Routes touches, taps, the mouse and keys.
///
/// Every phase of a touch is hit-tested anew: it goes to the objects under it front to back, each group after its
/// children, until one claims it, and then to `touched`. Only focus captures a touch.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    /// Touches and taps that no object claimed.
    Claimable<TouchEvent> touched;
    Claimable<TapEvent> tapped;
    /// Every phase of every touch, after its dispatch, whoever claimed it.
    Signal<const TouchEvent&> touch_seen;
    Signal<const MouseEvent&> mouse;
    /// Every listener hears every key. Repeats are dropped.
    Signal<const KeyEvent&> key;
    /// Heard before `key`. A key claimed here is kept from `key`, as a system's dialog keeps keys from the game.
    Claimable<KeyEvent> system_keys;

    Point mouse_position() const { return mouse_.position; }
    bool key_down(const std::string& name) const { return keys_down_.contains(name); }

    /// Sends all touches to `object` alone, until the focus is released or the object removed.
    void set_focus(DisplayObject& object) { focus_ = &object; }
    /// The same for one touch, until it is over.
    void set_focus(DisplayObject& object, int touch_id) { touch_focus_[touch_id] = &object; }
    /// Gives up whatever focus `object` holds.
    void release_focus(const DisplayObject& object);
    void clear_focus();
    bool has_focus(const DisplayObject& object) const;

    /// While off, a second finger is ignored.
    bool multitouch = false;

    // What the window, scripts and tests feed in. Positions are canvas coordinates.
    void feed_touch(TouchPhase phase, Point position, int id);
    void feed_mouse_move(Point position);
    void feed_mouse_button(bool down);
    void feed_secondary_button(bool down);
    void feed_wheel(double notches);
    void feed_key(const KeyEvent& event);
    /// Cancels the touches and lifts the keys that are down, as when the window loses focus.
    void cancel_all();

private:
    struct Contact {
        Point start;
        Point position;
        bool strayed = false;
    };

    void dispatch(const TouchEvent& event);
    void dispatch(const TapEvent& event, const std::vector<Ref<DisplayObject>>& targets);
    void send_mouse(double scroll = 0);
    /// The system layer's objects first, then the root's.
    std::vector<Ref<DisplayObject>> objects_at(Point position) const;
    DisplayObject* focus_of(int touch_id) const;

    Engine& engine_;
    std::map<int, Contact> contacts_;
    Weak<DisplayObject> focus_;
    std::map<int, Weak<DisplayObject>> touch_focus_;
    MouseEvent mouse_;
    std::set<std::string> keys_down_;
};

/// The objects of the tree that a touch at `position` would be offered to, in order, whether or not they listen.
std::vector<Ref<DisplayObject>> objects_under(Group& root, Point position);

}  // namespace pellvane
