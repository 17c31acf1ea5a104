/*
 * Draws a health bar that slides, changes colour and flashes up on each hit, by tweening its
 * coloured part and its own alpha separately.
 */
#include "road/stage/health_bar.hpp"

namespace pellvane {

namespace {

constexpr Color kHealthy{0, 1, 0};
constexpr Color kHurt{1, 1, 0};
constexpr Color kDying{1, 0, 0};
constexpr double kHurtBelow = 0.6;
constexpr double kDyingBelow = 0.3;

}  // namespace

HealthBar::HealthBar(Group& parent, Kind kind, Point at) : Group(parent) {
    const bool boss = kind == Kind::boss;
    place({.at = at, .alpha = 0});
    add_picture(boss ? "_gfx/hud/pvln_ui_boss_bar.png" : "_gfx/hud/pvln_ui_empty_bar.png");
    bar_ =
        add_picture(boss ? "_gfx/hud/pvln_ui_boss_health_bar_gray.png" : "_gfx/hud/pvln_ui_entity_health_bar_gray.png",
                    {.fill = kHealthy});
    add_container(bar_->local_bounds().size())->insert(*bar_);
}

void HealthBar::show(double share) {
    if (share < kHurtBelow) bar_->fill = share < kDyingBelow ? kDying : kHurt;
    bar_->tween({.x = -bar_->width() * (1 - share), .time = 100ms});
    // Ends the fade of an earlier hit, which would otherwise keep dimming the bar. The slide runs
    // on bar_, so it is not this group's tween.
    cancel_tweens();
    alpha = 1;
    tween({.alpha = 0, .time = 1500ms, .easing = ease::in_quint});
}

}  // namespace pellvane
