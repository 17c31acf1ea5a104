/*
 * Shows an arrow whose tip sits at its group's origin, and moves it on two levels. The group is
 * placed on the target, again each frame while it follows an object, and the picture inside swings
 * back and forth, so neither motion overwrites the other. The create functions add the arrow and
 * aim it at once.
 */
#include "core/display/tutorial_arrow.hpp"

#include "core/constants.hpp"
#include "core/display/curves.hpp"

namespace pellvane {

namespace {

constexpr Point kBobAwayFromTip{0, -10};
constexpr Ms kBobTime = 500ms;

}  // namespace

TutorialArrow::TutorialArrow(Group& parent, const ArrowOptions& options)
    : Group(parent),
      img(add_picture(ui_gfx + "yellow-arrow.png", {.anchorY = 1, .rotation = options.rotation})),
      options_(options) {
    name = "tutorial_arrow";
    bob(getRotatedVector(kBobAwayFromTip, to_radians(options.rotation)));
    each_frame([this] { follow(); });
}

void TutorialArrow::aim_at(DisplayObject& target) {
    target_ = &target;
    follow();
}

// Unless the followed object is let go, the next frame's `follow` would move the arrow back to it.
void TutorialArrow::aim_at(Point target) {
    target_ = {};
    set_position(target + options_.offset);
}

void TutorialArrow::follow() {
    if (!target_) return;
    const bool on_screen = options_.arrow_mode == ArrowMode::content;
    // On the screen, the target's place is converted into the arrow's group, which may stand scaled.
    const Point place = on_screen && parent() ? parent()->content_to_local(target_->local_to_content())
                        : on_screen           ? target_->local_to_content()
                                              : target_->position();
    set_position(place + options_.offset);
}

// Moves the picture relative to where it stands, then starts the opposite move: 10 units away from
// the tip in half a second, 10 back in the next, without end.
void TutorialArrow::bob(Point by) {
    const auto turn_back = [this, by] { bob(-by); };
    tween(
        *img,
        {.x = by.x, .y = by.y, .delta = true, .time = kBobTime, .easing = ease::in_out_sine, .on_complete = turn_back});
}

Ref<TutorialArrow> create_tutorial_arrow(Group& parent, DisplayObject& target, const ArrowOptions& options) {
    Ref<TutorialArrow> arrow = parent.add<TutorialArrow>(options);
    arrow->aim_at(target);
    return arrow;
}

Ref<TutorialArrow> create_tutorial_arrow(Group& parent, Point target, const ArrowOptions& options) {
    Ref<TutorialArrow> arrow = parent.add<TutorialArrow>(options);
    arrow->aim_at(target);
    return arrow;
}

}  // namespace pellvane
