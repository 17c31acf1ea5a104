/*
 * Feeds pointer and key actions into the engine's input, either as mouse events or as one finger's
 * touches, a choice made once at construction. In finger mode a press or release is sent at the
 * position that move stored last, so move has to come first.
 */
#include "engine/platform/controls.hpp"

#include "engine/engine.hpp"

namespace pellvane {

namespace {
constexpr int kFingerId = 1;
}

Controls::Controls(Engine& engine)
    : engine_(engine), finger_(engine.platform.device().mobile() && !engine.platform.device().simulator) {}

void Controls::move(Point to) {
    const bool moved = std::exchange(position_, to) != to;
    if (!finger_ && to != engine_.input.mouse_position()) engine_.input.feed_mouse_move(to);
    // Unlike a mouse, a finger that is not down sends no moves.
    if (finger_ && down_ && moved) engine_.input.feed_touch(TouchPhase::moved, to, kFingerId);
}

void Controls::set_button(bool down) {
    down_ = down;
    if (!finger_) return engine_.input.feed_mouse_button(down);
    engine_.input.feed_touch(down ? TouchPhase::began : TouchPhase::ended, position_, kFingerId);
}

void Controls::set_secondary_button(bool down) {
    if (!finger_) engine_.input.feed_secondary_button(down);
}

void Controls::turn_wheel(double notches) {
    if (!finger_) engine_.input.feed_wheel(notches);
}

void Controls::key(KeyEvent event) {
    if (event.name == "escape" && engine_.platform.device().system == OperatingSystem::android) event.name = "back";
    engine_.input.feed_key(event);
}

}  // namespace pellvane
