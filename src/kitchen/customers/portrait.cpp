/*
 * Shows a customer's picture and moves it: hops shift the picture inside the group, while pops
 * scale the group itself, so the two can overlap.
 */
#include "kitchen/customers/portrait.hpp"

#include "kitchen/customers/dance.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kHopDepth = 30;
constexpr Ms kHopTime = 200ms;

constexpr double kPopScale = 1.2;
constexpr Ms kPopTime = 150ms;

}  // namespace

Portrait::Portrait(Group& parent, const CustomerRecord& of)
    : Group(parent), who(of), picture_(add_picture(of.portrait(Face::neutral))) {}

void Portrait::hop(int times) {
    const auto duck = [this](double hops) { picture_->y = kHopDepth * zigzag(hops); };
    // Ending on a whole number of cycles brings y back to 0: two hops are 30 down at 0.5 and 1.5
    // cycles, and level at 2.
    hop_ = tween_value({.to = static_cast<double>(times), .time = times * kHopTime, .on_update = duck});
}

void Portrait::stand_still() {
    hop_.cancel();
    picture_->y = 0;
}

void Portrait::show_face(Face face, Ms hold) {
    if (face == face_) return;
    // The timer does nothing when it ends; its being active is what inMoodSwing() reports.
    if (hold > 0ms) hold_ = after(hold, [] {});
    face_ = face;
    picture_->set_image(who.portrait(face));
    on_new_face();
}

void Portrait::pop(bool mirrored) {
    const double side = mirrored ? -1 : 1;
    const auto settle = [this, side] { tween({.xScale = side, .yScale = 1, .time = kPopTime}); };
    tween({.xScale = side * kPopScale, .yScale = kPopScale, .time = kPopTime, .on_complete = settle});
}

}  // namespace pellvane::kitchen
