/*
 * Puts the paper plate together from three pictures and can set it in a card that waits below the
 * canvas.
 */
#include "road/run/stats/plate.hpp"

#include "core/constants.hpp"
#include "core/display/slices.hpp"
#include "engine/engine.hpp"

namespace pellvane {
namespace {

/// How far a line may reach into the plate's two ends together.
constexpr double kEndOverlap = 30;

}  // namespace

Ref<Group> add_plate(Group& parent, double width) {
    const std::string stem = town_gfx + "statistics_background_";
    return create_three_slice(parent, {stem + "left.png", stem + "center.png", stem + "right.png"}, width);
}

Ref<Group> add_bottom_card(Group& view, double line_width) {
    const Size canvas = view.engine().display.canvas();
    const auto card = view.add_group({.x = canvas.width / 2, .y = canvas.height});
    const auto plate = add_plate(*card, line_width - kEndOverlap);
    plate->y = plate->height() / 2;
    return card;
}

}  // namespace pellvane
