#include "kitchen/builder/counter.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/relative_insert.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/skin.hpp"

namespace pellvane::kitchen {
namespace {

// The counter's origin is the right end of the sill's far edge.
constexpr double kSillAboveCentre = 85;
constexpr Size kStrip{572, 73};
constexpr double kWindowHeight = 350;
constexpr double kStripDim = 0.2;
constexpr double kStripBright = 0.4;
constexpr Point kPlateSpot{-290, 35};
constexpr double kPlateDrop = 50;
constexpr Ms kPlateTime = 150ms;
constexpr Point kTacoSpot{-290, 5};
constexpr double kServedScale = 0.6;

}  // namespace

Counter::Counter(Group& parent, Kit& kit) : Group(parent), kit_(kit) {
    set_position({kit.core.env.XC, kit.core.env.YC - kSillAboveCentre});
    strip_ = add_rect(kStrip, {.anchorX = 1,
                               .anchorY = 0,
                               .alpha = kStripDim,
                               .visible = false,
                               .fill = Color{0, 1, 0},
                               .name = "counter_strip"});
    flash_strip(kStripBright);
}

void Counter::flash_strip(double to_alpha) {
    const double next = to_alpha == kStripBright ? kStripDim : kStripBright;
    strip_->tween({.alpha = to_alpha, .time = 1000ms, .on_complete = [this, next] { flash_strip(next); }});
}

bool Counter::in_window_zone(Point point) const {
    Bounds zone = strip_->content_bounds();
    zone.yMin = zone.yMax - kWindowHeight;
    return doesAABBContainPoint(point, zone);
}

void Counter::placeTacoPlate() {
    kit_.sound.plate();
    plate_.discard();
    plate_ = add_picture(skinned(kit_.core, "pvln_taco_plate"),
                         {.x = kPlateSpot.x, .y = kPlateSpot.y - kPlateDrop, .alpha = 0, .name = "taco_plate"});
    plate_->tween({.y = kPlateSpot.y, .alpha = 1, .time = kPlateTime});
}

void Counter::takeAwayPlate() {
    kit_.sound.plate();
    plate_->tween({.y = kPlateSpot.y - kPlateDrop, .alpha = 0, .time = kPlateTime});
}

void Counter::putTacoOnCounter(FoldedTaco& taco) {
    taco.make_presentable();
    relative_insert(*this, taco);
    taco.set_scale(kServedScale);
    taco.tween({.x = kTacoSpot.x, .y = kTacoSpot.y, .time = 50ms});
}

}  // namespace pellvane::kitchen
