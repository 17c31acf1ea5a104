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
constexpr double kNearSide = 0;
/// Where a mark hangs from the tyre's contact point: the near tyres' by their top edge, so that the whole mark lies
/// on the road below the truck, the far ones' by their middle.
constexpr double kNearEdge = 0;
constexpr double kMiddle = 0.5;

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

void TruckSkid::stop() {
    timer_.cancel();
    run_out_.cancel();
}

void TruckSkid::run_out(Ms time) {
    if (active()) run_out_ = truck_.after(time, [this] { stop(); });
}

// Every tyre leaves its mark. The truck rides at the screen's left edge, so that what the back wheels lay is carried
// off the screen at once, and what the front ones lay shows under the truck as it swerves up. A swerve down slides the
// body over its own marks, so the near tyres' run along their outer edge, just under the truck, where they show.
void TruckSkid::stamp(const SkidOptions& options) {
    Stage* stage = truck_.stage();
    if (!stage) return;
    for (const auto& wheel : truck_.wheels.all()) stamp_behind(*stage, *wheel, options);
}

void TruckSkid::stamp_behind(Stage& stage, const Sprite& wheel, const SkidOptions& options) {
    for (const double side : {kFarSide, kNearSide}) {
        const Point on_screen = wheel.local_to_content({-kBehindAxle, wheel.height() / 2 - side});
        const Point at = stage.floor->content_to_local(on_screen);
        if (options.tire_flame) {
            const auto flame = add_tireflame(*stage.floor, {.at = at});
            flame->play("burn");
            leave_on_road(stage, flame);
        }
        const double anchor = side == kNearSide ? kNearEdge : kMiddle;
        leave_on_road(stage, stage.floor->add_picture(options.image, {.at = at, .anchorY = anchor}));
    }
}

}  // namespace pellvane
