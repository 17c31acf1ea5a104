/*
 * Plays each lever movement as two pairs of tweens, down and back up, queued at once, with a flag
 * that stays set until the knob is home.
 */
#include "stores/slots/lever.hpp"

#include "core/display/shakes.hpp"

namespace pellvane::store {
namespace {

constexpr double kKnobUp = -280;
constexpr double kKnobDown = 19;
constexpr double kJamDip = 75;
constexpr Ms kReleaseAfter = 350ms;

}  // namespace

Lever::Lever(Group& parent)
    : Group(parent),
      rod(add_picture("_gfx/slotmachine/sm_handle.png", {.anchorY = 1})),
      knob(add_picture("_gfx/slotmachine/sm_knob.png", {.y = kKnobUp, .anchorY = 1, .name = "handle"})) {}

void Lever::pull() {
    swing(0.125, kKnobDown, 200ms, 300ms);
}

void Lever::jam() {
    swing(0.75, kKnobUp + kJamDip, 100ms, 200ms);
    do_shake_object(*knob);
}

// The way down must be shorter than the 350ms release delay, or the return would start before it
// ends. A pull is over after 350 + 300 = 650ms, a jam after 550ms.
void Lever::swing(double rod_scale, double knob_y, Ms down, Ms up) {
    moving_ = true;
    rod->tween({.yScale = rod_scale, .time = down});
    knob->tween({.y = knob_y, .time = down});
    rod->tween({.yScale = 1, .time = up, .delay = kReleaseAfter});
    knob->tween({.y = kKnobUp, .time = up, .delay = kReleaseAfter, .on_complete = [this] { moving_ = false; }});
}

}  // namespace pellvane::store
