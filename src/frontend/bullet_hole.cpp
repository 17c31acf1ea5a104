/*
 * Puts a randomly picked hole picture into the parent group and hands its clean-up to a tween, so
 * the caller has nothing to remove.
 */
#include "frontend/bullet_hole.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "engine/particles/emitter.hpp"
#include "road/stage/services.hpp"

namespace pellvane::frontend {

namespace {

constexpr int kHolePictures = 4;
constexpr Ms kHoleLife = 5000ms;
constexpr Ms kHoleFade = 250ms;

}  // namespace

void shootbullet(StageServices& services, Group& parent, Point at) {
    const std::string image = fmt::format("{}bullethole_0{}.png", ui_gfx, services.core.rnd(kHolePictures));
    Picture& hole = *parent.add_picture(image, {.at = at, .name = "bullet-hole"});
    // The hole stays whole for 5000 ms, fades over 250 ms and is then removed, so that invisible
    // pictures don't pile up in the parent.
    hole.tween({.alpha = 0, .time = kHoleFade, .delay = kHoleLife, .on_complete = [&hole] { hole.remove(); }});
    if (!services.core.settings.less_gruesome) services.effects.blood_spurt(parent, at)->remove_when_done();
}

}  // namespace pellvane::frontend
