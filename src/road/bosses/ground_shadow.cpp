/*
 * Keeps a shadow picture under a flier. On each frame it reads the caster's height and turns it
 * into opacity and size, while the lane still comes from the flier even when another object casts
 * the shadow.
 */
#include "road/bosses/ground_shadow.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr double kAboveBaseline = 11;

}  // namespace

GroundShadow::GroundShadow(Group& floor, Entity& flier, Look look)
    : Picture(floor, look.image), look_(std::move(look)), flier_(&flier) {
    alpha = 0;
    follow(flier);
    each_frame([this] { keep_up(); });
}

void GroundShadow::follow(DisplayObject& caster) {
    caster_ = &caster;
    // The former caster's end must no longer remove the shadow once something else casts it.
    caster_gone_.cancel();
    caster_gone_ = listen(caster.finalize(), [this] { remove(); });
}

void GroundShadow::keep_up() {
    const StageLane* lane = flier_->stage().find_lane(flier_->lane);
    if (!lane) return;
    // With full_y at 400, a caster at y 200 gives a nearness of 0.5, hence half opacity and three
    // quarters of the stretch. Above the screen it is clamped to 0.
    const double nearness = std::clamp(caster_->y / look_.full_y, 0.0, 1.0);
    const Point scale = stretch * ((1 + nearness) / 2);
    place({.x = caster_->x + look_.x_offset,
           .y = lane->y - kAboveBaseline,
           .xScale = scale.x,
           .yScale = scale.y,
           .alpha = nearness});
}

Ref<GroundShadow> add_devil_shadow(Entity& devil) {
    const GroundShadow::Look look{.image = mutant_file("devilchicken/devilchicken_shadow.png"),
                                  .x_offset = 7,
                                  .full_y = devil.services.core.env.H - 210};
    return devil.stage().floor->add<GroundShadow>(devil, look);
}

}  // namespace pellvane
