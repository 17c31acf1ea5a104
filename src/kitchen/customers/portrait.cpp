#include "kitchen/customers/portrait.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kPopScale = 1.2;
constexpr Ms kPopTime = 150ms;

}  // namespace

Portrait::Portrait(Group& parent, const CustomerRecord& of)
    : Group(parent), who(of), picture_(add_picture(of.portrait(Face::neutral))) {}

void Portrait::show_face(Face face) {
    if (face == face_) return;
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
