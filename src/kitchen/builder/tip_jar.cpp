/*
 * Shows the number of tips as one of a few cash pictures, chosen anew at each change.
 */
#include "kitchen/builder/tip_jar.hpp"

#include <algorithm>

#include "core/constants.hpp"
#include "core/numbers.hpp"
#include "core/ramps.hpp"
#include "engine/display/sprite.hpp"

namespace pellvane::kitchen {
namespace {

constexpr int kStages = 4;

AnimationRecord jar_sheet() {
    return {.image = taco_building_gfx + "tipjar.png"};
}

}  // namespace

int tip_jar_stage(int tips) {
    if (tips <= 0) return 0;
    // If most_customers() were 20, 12 tips would give 2.4 and so stage 2, while a single tip gives
    // 0.2 and is raised to 1, so that the first tip shows.
    return std::clamp(round_to_int(1.0 * kStages * tips / most_customers()), 1, kStages);
}

TipJar::TipJar(Group& parent, Point at) : Group(parent) {
    place({.at = at, .name = "tip_jar"});
    add_frame(jar_sheet(), "tips_back");
    // Added between the two frames, so the cash lies behind the jar's front.
    cash_ = add_group();
    add_frame(jar_sheet(), "tips_front");
}

void TipJar::set_tips(int tips) {
    tips_ = tips;
    cash_->remove_children();
    if (const int stage = tip_jar_stage(tips)) cash_->add_frame(jar_sheet(), "cash_" + std::to_string(stage));
}

}  // namespace pellvane::kitchen
