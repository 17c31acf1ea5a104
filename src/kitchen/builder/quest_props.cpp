/*
 * Adds a prop for the active quest to the room, and nothing when there is no quest. A package is a
 * still picture, while a passenger is looked up and, on a random draw, becomes a portrait that
 * animates and then removes itself, so the caller has nothing to keep or take away.
 */
#include "kitchen/builder/quest_props.hpp"

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "kit/kit.hpp"
#include "kitchen/customers/portrait.hpp"
#include "progress/progress.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kPeekChance = 0.85;
constexpr double kPeekDepth = 40;  // Of the portrait's centre above the bottom edge.
/// From the bottom right corner: left of where two meat trays reach.
constexpr Point kPackageInset{370, 60};

void add_fugitive(Group& room, Kit& kit, const CustomerRecord& passenger, double hiding_x) {
    const auto fugitive = room.add<Portrait>(passenger);
    const double bottom = DrawnCanvas(kit.core.env).drawn.yMax;
    fugitive->place({.x = hiding_x, .y = bottom - kPeekDepth, .name = "fugitive"});
    const auto start = [&kit, fugitive] {
        kit.sound.taco_ducking(fugitive->who.gender);
        fugitive->show_face(Face::impressed);
    };
    // Stays in view for a second, then drops until its centre is a full height below the edge,
    // which takes the whole portrait out of sight.
    fugitive->tween({.y = bottom + fugitive->height(),
                     .time = 500ms,
                     .delay = 1000ms,
                     .easing = ease::in_back,
                     .on_start = start,
                     .on_complete = [fugitive] { fugitive->remove(); }});
}

}  // namespace

void add_quest_props(Group& room, Progress& progress, double hiding_x) {
    Core& core = progress.core;
    const auto quest = progress.quests.active_quest();
    if (!quest) return;
    if (quest->kind == QuestKind::package) {
        const Point corner{core.env.W, DrawnCanvas(core.env).drawn.yMax};
        room.add_picture(road_gfx + "contraband.png", {.at = corner - kPackageInset});
    } else if (const CustomerRecord* passenger = find_customer(quest->active_passenger.value_or(""))) {
        // A draw of 0.5 brings the fugitive out, and one of 0.9 adds nothing and logs no warning.
        if (core.rnd() < kPeekChance) add_fugitive(room, progress.kit, *passenger, hiding_x);
    } else {
        core.log.warning("Unknown passenger: " + quest->active_passenger.value_or(""));
    }
}

}  // namespace pellvane::kitchen
