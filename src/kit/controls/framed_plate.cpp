#include "kit/controls/framed_plate.hpp"

#include <algorithm>

#include "core/constants.hpp"

namespace pellvane {

FramedPlate::FramedPlate(Group& parent, Size size)
    : Group(parent), frame_(create_nine_slice(*this, {}, NineSliceImages::named(ui_gfx + "plate/plate_"))) {
    rims_ = {frame_->ml->width() + frame_->mr->width(), frame_->tc->height() + frame_->bc->height()};
    set_size(size);
}

// A middle row of no height would keep the height of its pictures, so it keeps a sliver.
void FramedPlate::set_size(Size size) {
    constexpr double kThinnest = 0.01;
    frame_->set_inner({std::max(0.0, size.width - rims_.width), std::max(kThinnest, size.height - rims_.height)});
}

Ref<FramedPlate> add_framed_plate(Group& parent, Size size, const Place& place) {
    Ref<FramedPlate> plate = parent.add<FramedPlate>(size);
    plate->place(place);
    return plate;
}

}  // namespace pellvane
