/*
 * Hangs the logo at a home place and scale, and moves it with tweens. The constructor fits both
 * under the given limit before the entrance uses them. After that bob renews itself without end,
 * so a method that moves the logo cancels the running tweens first, or the two would pull against
 * each other.
 */
#include "frontend/title/logo.hpp"

#include <algorithm>

#include "core/collision.hpp"
#include "core/constants.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kEntranceScale = 3;
constexpr double kRestScale = 0.5;
constexpr Ms kEntranceTime = 1000ms;
constexpr double kBobDistance = 10;
constexpr Ms kBobTime = 1050ms;

constexpr double kBadgeWidth = 200;
constexpr double kBadgeMargin = 10;
constexpr Ms kParkTime = 1000ms;

constexpr double kTopMargin = 15;
constexpr double kRiseStep = 5;
constexpr double kShrinkStep = 0.05;
constexpr double kSmallestScale = 0.06;

}  // namespace

Logo::Logo(Group& parent, Point home, double lowest, Callback on_settled)
    : Picture(parent, title_gfx + "pvln_logo_moonhollow.png"), home_(home), rest_scale_(kRestScale) {
    fit_above(lowest);
    place({.at = home_, .scale = kEntranceScale, .name = "logo"});
    tween(
        {.scale = rest_scale_, .time = kEntranceTime, .easing = ease::out_quart, .on_complete = std::move(on_settled)});
    bob(kBobDistance);
}

// Works on the unscaled height. With `lowest` at 235 and a picture 500 high, room is 200, the
// scale 0.4 and home's y at most 125: at rest it spans 25 to 225, and the bob dips to 235.
void Logo::fit_above(double lowest) {
    if (missing()) return;
    const double room = lowest - kTopMargin - 2 * kBobDistance;
    rest_scale_ = std::min(kRestScale, room / height());
    home_.y = std::min(home_.y, lowest - kBobDistance - height() * rest_scale_ / 2);
}

void Logo::bob(double by) {
    tween({.y = by, .delta = true, .time = kBobTime, .easing = ease::in_out_sine, .on_complete = [this, by] {
               bob(-by);
           }});
}

void Logo::go_home() {
    parked_ = false;
    cancel_tweens();
    place({.at = home_, .scale = rest_scale_});
    bob(kBobDistance);
}

void Logo::park() {
    if (missing()) return;
    parked_ = true;
    cancel_tweens();
    const double scale = kBadgeWidth / width();
    tween({.x = kBadgeMargin + kBadgeWidth / 2,
           .y = kBadgeMargin + height() * scale / 2,
           .scale = scale,
           .time = kParkTime,
           .easing = ease::in_out_sine});
}

void Logo::keep_clear_of(const Bounds& box) {
    go_home();
    // The scale is tested before it loses 0.05, so it ends above 0.01 even if the box is still not
    // clear.
    while (doAABBsOverlap(box, content_bounds()) && xScale > kSmallestScale) {
        if (y > content_height() / 2 + kTopMargin) {
            y -= kRiseStep;
        } else {
            // On a picture 500 high this step takes off 25, so raising the middle by 12.5 holds
            // the top edge still.
            set_scale(xScale - kShrinkStep);
            y -= height() * kShrinkStep / 2;
        }
    }
    cancel_tweens();
    bob(kBobDistance);
}

}  // namespace pellvane::frontend
