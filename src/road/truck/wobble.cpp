/*
 * Runs two chains of tweens, one for each axis, that share a tag so that they are cancelled
 * together. Each swing starts the next on its axis, towards the reciprocal scale. middle_ is both
 * the point to hold still and the sign that a wobble is on or easing out.
 */
#include "road/truck/wobble.hpp"

#include "core/core.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr char kWobbleTag[] = "wobble";
constexpr double kSquash = 0.75;
constexpr Ms kRecoveryTime = 250ms;

}  // namespace

void TruckWobble::start() {
    truck_.cancel_tweens(kWobbleTag);
    middle_ = truck_.local_bounds().centre();
    swing(&Tween::xScale, kSquash);
    swing(&Tween::yScale, 1 / kSquash);
}

void TruckWobble::swing(std::optional<double> Tween::*axis, double scale) {
    Tween tween{.time = Ms(truck_.core.rnd(250, 750)),
                .easing = ease::in_out_sine,
                .tag = kWobbleTag,
                .on_complete = [this, axis, scale] { swing(axis, 1 / scale); }};
    tween.*axis = scale;
    truck_.tween(std::move(tween));
}

void TruckWobble::stop() {
    if (!middle_) return;
    truck_.cancel_tweens(kWobbleTag);
    // middle_ stays until this tween ends, as anchor_point needs it while the scale is not yet 1.
    truck_.tween(
        {.scale = 1, .time = kRecoveryTime, .easing = ease::in_out_sine, .tag = kWobbleTag, .on_complete = [this] {
             middle_.reset();
         }});
}

void TruckWobble::cancel() {
    if (!std::exchange(middle_, std::nullopt)) return;
    truck_.cancel_tweens(kWobbleTag);
    truck_.set_scale(1);
}

Point TruckWobble::anchor_point() const {
    // A middle of 100 at a scale of 0.8 gives 100 - 125 = -25, and (100 + 25) * 0.8 is 100 again.
    return middle_ ? *middle_ - Point(middle_->x / truck_.xScale, middle_->y / truck_.yScale) : Point();
}

}  // namespace pellvane
