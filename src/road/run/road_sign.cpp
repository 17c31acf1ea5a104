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
    return sign;
}

Ref<Billboard> spawn_billboard(Run& run, int lane) {
    const auto board = entity_cast<Billboard>(run.stage->entities.spawn_entity("entity_billboard", lane));
    if (board) board->set_scale(1);
    return board;
}

}  // namespace pellvane
