#include "road/truck/skid.hpp"

#include "road/stage/animations.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr Ms kStampInterval = 30ms;
constexpr double kBehindAxle = 10;
/// How much higher up the road the far wheel runs.
constexpr double kFarSide = 30;

void leave_on_road(Stage& stage, const Ref<DisplayObject>& mark) {
    mark->to_back();
    stage.bits.add({.object = mark, .road_bound = true});
}

}  // namespace

void TruckSkid::start(SkidOptions options) {
    stop();
    if (truck_.destroyed) return;
    timer_ = truck_.every(kStampInterval, [this, options = std::move(options)] { stamp(options); });
}

// Every tyre leaves its mark. The truck rides at the screen's left edge, so that what the back wheels lay is carried
// off the screen at once, and what the front ones lay shows under the truck as it swerves.
void TruckSkid::stamp(const SkidOptions& options) {
    Stage* stage = truck_.stage();
    if (!stage) return;
    for (const auto& wheel : truck_.wheels.all()) stamp_behind(*stage, *wheel, options);
}

void TruckSkid::stamp_behind(Stage& stage, const Sprite& wheel, const SkidOptions& options) {
    for (const double side : {kFarSide, 0.0}) {
        const Point on_screen = wheel.local_to_content({-kBehindAxle, wheel.height() / 2 - side});
        const Place spot{.at = stage.floor->content_to_local(on_screen)};
        if (options.tire_flame) {
            const auto flame = add_tireflame(*stage.floor, spot);
            flame->play("burn");
            leave_on_road(stage, flame);
        }
        leave_on_road(stage, stage.floor->add_picture(options.image, spot));
    }
}

}  // namespace pellvane
