#include "road/run/road_sign.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/billboard.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

constexpr Size kLabelSize{150, 75};
constexpr double kLabelFontSize = 33;
constexpr double kLabelY = -120;
/// Room kept between a roadside board's top and the canvas's top edge.
constexpr double kBoardHeadroom = 6;

/// Full size where it fits. On a low canvas the upper verge has less room above it than a billboard or a road sign is
/// tall, so the board shrinks on its feet until its top is on the screen.
void fit_below_top(Entity& board) {
    const Bounds box = board.content_bounds();
    const double room = box.yMax - kBoardHeadroom;
    if (box.height() > room && room > 0) board.set_scale(room / box.height());
}

}  // namespace

Ref<Entity> spawn_road_sign(Run& run, int lane, std::optional<int> miles) {
    const Ref<Entity> sign = run.stage->entities.spawn_entity("entity_roadsign", lane);
    if (!sign) return nullptr;
    std::string text = run.trip.cityname.value_or("Dist");
    if (miles) text += fmt::format("\n{} {}", *miles, run.kit.strings.getString("#miles"));
    sign->set_scale(1);
    create_fitted_text(*sign,
                       {.text = text,
                        .font = number_font,
                        .fontSize = kLabelFontSize,
                        .width = kLabelSize.width,
                        .height = kLabelSize.height,
                        .align = Align::center},
                       {.y = kLabelY});
    fit_below_top(*sign);
    return sign;
}

Ref<Billboard> spawn_billboard(Run& run, int lane) {
    const auto board = entity_cast<Billboard>(run.stage->entities.spawn_entity("entity_billboard", lane));
    if (!board) return nullptr;
    board->set_scale(1);
    fit_below_top(*board);
    return board;
}

}  // namespace pellvane
