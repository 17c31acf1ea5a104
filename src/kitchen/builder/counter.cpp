/*
 * Lays out plates and served tacos along the sill and decides where a dragged taco counts as
 * offered. placeTacoPlates() must come before putTacoOnCounter(), since it sets the left end from
 * which both rows are measured. Plates and tacos sit in separate groups, the tacos above.
 */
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
constexpr Point kPlateSpot{-290, 35};  // The middle of the row.
constexpr double kPlatePitch = 123;
constexpr double kPlateDrop = 50;
constexpr Ms kPlateTime = 150ms;
constexpr double kTacoY = 5;
constexpr double kTacoPitch = 115;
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
    plates_ = add_group();
    served_ = add_group();
}

void Counter::flash_strip(double to_alpha) {
    // Each fade starts the opposite one when it ends, so the strip swings between the two alphas
    // every two seconds, hidden or not.
    const double next = to_alpha == kStripBright ? kStripDim : kStripBright;
    strip_->tween({.alpha = to_alpha, .time = 1000ms, .on_complete = [this, next] { flash_strip(next); }});
}

bool Counter::in_window_zone(Point point) const {
    Bounds zone = strip_->content_bounds();
    // The zone is as wide as the strip but reaches 350 up from its lower edge, which is 277 above
    // its top. The height is converted from the strip's own space because the point comes in
    // content space.
    zone.yMin = strip_->local_to_content({0, strip_->local_bounds().yMax - kWindowHeight}).y;
    return doesAABBContainPoint(point, zone);
}

void Counter::placeTacoPlates(std::size_t count) {
    kit_.sound.plate();
    plates_->remove_children();
    // Centres the row on kPlateSpot: three plates start at -290 - 123 * 2 / 2 = -413 and stand at
    // -413, -290 and -167.
    first_plate_x_ = kPlateSpot.x - kPlatePitch * static_cast<double>(count - 1) / 2;
    for (std::size_t place = 0; place < count; ++place) {
        const Point above{first_plate_x_ + kPlatePitch * static_cast<double>(place), kPlateSpot.y - kPlateDrop};
        plates_->add_picture(skinned(kit_.core, "pvln_taco_plate"), {.at = above, .alpha = 0, .name = "taco_plate"})
            ->tween({.y = kPlateSpot.y, .alpha = 1, .time = kPlateTime});
    }
}

void Counter::takeAwayPlates() {
    kit_.sound.plate();
    for (const auto& plate : plates_->children()) {
        // The faded plates stay in the group until the next placeTacoPlates() clears it.
        plate->tween({.y = kPlateSpot.y - kPlateDrop, .alpha = 0, .time = kPlateTime});
    }
}

void Counter::putTacoOnCounter(FoldedTaco& taco) {
    taco.stop_glowing();
    relative_insert(*served_, taco);
    taco.to_back();
    taco.place({.scale = kServedScale, .alpha = 1});
    // The count before this taco is added serves as its place: the third goes to -413 + 115 * 2 =
    // -183 when three plates were laid.
    taco.tween({.x = first_plate_x_ + kTacoPitch * static_cast<double>(tacos_.size()), .y = kTacoY, .time = 50ms});
    tacos_.emplace_back(&taco);
}

}  // namespace pellvane::kitchen
