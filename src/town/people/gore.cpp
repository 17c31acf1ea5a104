/*
 * Shows how a figure in the street meets its end, with showers of bones or guts, a stain and
 * sounds. The public functions choose lane, speed and position, and two helpers fill in the rest
 * of each shower. With less_gruesome set, flatten lays confetti instead of the blood stain, while
 * maul leaves out the guts and keeps the scream.
 */
#include "town/people/gore.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"
#include "town/layout.hpp"

namespace pellvane::town {
namespace {

void throw_bones(Stage& stage, int lane, Point at, Point velocity) {
    spawn_gibshower(stage, {.images = numbered_pictures("_gfx/entities/skeletons/skeleton_piece_", 1, 7, 2),
                            .count = stage.services.core.rnd(5, 7),
                            .lane = lane,
                            .at = at,
                            .velocity = velocity,
                            .tag = BitTag::bone});
}

void throw_guts(Stage& stage, int count, int lane, Point at, Point velocity) {
    spawn_gibshower(stage, {.images = default_guts(), .count = count, .lane = lane, .at = at, .velocity = velocity});
    stage.services.kit.sound.gib();
}

// Lanes are tried from the truck's lane upwards, and the first whose baseline lies strictly below
// `y` on the screen wins, so a point exactly on a baseline passes that lane over. When no baseline
// is lower, the answer is lane 1.
int lane_below(const Stage& stage, double y) {
    for (int lane = kTruckLane; lane <= stage.lane_count(); ++lane) {
        if (stage.lane(lane).y > y) return lane;
    }
    return 1;
}

}  // namespace

void shatter_skeleton(Stage& stage, Point at) {
    stage.services.kit.sound.play("bone-blast");
    throw_bones(stage, lane_below(stage, at.y), at, {200, -300});
}

void flatten(Stage& stage, Point at, Point feet) {
    Core& core = stage.services.core;
    // Only the stain is spared the squeamish, as on the road.
    stage.services.effects.blood_spurt(*stage.lane(kFrontLane).group, at)->remove_when_done();
    throw_guts(stage, core.rnd(8, 12), kFrontLane, at, {300, -200});
    throw_bones(stage, kFrontLane, at, {300, -300});
    stage.bits.lay_stain(core.settings.less_gruesome ? kConfettiSplat : kBloodSplat, feet);
}

void maul(Stage& stage, Point at, Gender victim) {
    Core& core = stage.services.core;
    if (!core.settings.less_gruesome) throw_guts(stage, core.rnd(5, 10), kTruckLane, at, {-400, -200});
    stage.services.kit.sound.scream(victim);
}

}  // namespace pellvane::town
