/*
 * Builds a city's road sign to the size of its contents. The name and the gas are made first,
 * because their measured widths decide how wide the plate is; the plate is then slipped behind
 * them, and the icons and the gas are set against its two sides. Everything is laid out once, in
 * the constructor, and later only the sign's alpha and scale change.
 */
#include "worldmap/map/road_sign.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"
#include "world/sign_layout.hpp"
#include "world/world.hpp"
#include "worldmap/trip_rules.hpp"

namespace pellvane {
namespace {

constexpr Color kPlateGreen = Color::bytes(76, 134, 42);
constexpr double kPlateRadius = 6;
constexpr double kPlatePadding = 30;
constexpr double kNarrowestName = 120;
constexpr double kNameSize = 34;
constexpr double kNameY = -16;
constexpr double kLowerRowY = 15;
constexpr double kLowerRowShift = 10;
constexpr double kSkullShift = 22;
constexpr Size kIconSize{20, 20};
constexpr double kIconGap = 6;  ///< Between the icons and the gas.
/// Between the letters of the name and of the gas, where a name's tails meet the accents of a word for gas.
constexpr double kLeastRowGap = 1;
constexpr Size kFrameInset{4, 6};
constexpr double kFrameRadius = 5;
constexpr double kFrameWidth = 2;
constexpr Ms kFadeIn = 300ms;
constexpr double kChosenScale = 1.5;
constexpr Ms kSwellTime = 2000ms;

bool has_died_out(World& world, int city) {
    const auto& towns = world.core.inv.ensure<TownActionData>()->towns;
    const auto town = towns.find(worldmap_data(city).name);
    // A town with no record yet counts as alive.
    return town != towns.end() && is_dead_town(town->second);
}

double gas_font_size(const std::string& text) {
    // size() counts bytes, not letters, so accented or non-Latin words reach the smaller sizes
    // sooner.
    return text.size() > 12 ? 16 : text.size() > 8 ? 20 : 30;
}

}  // namespace

RoadSign::RoadSign(Group& parent, World& world, int of_city, int for_gas)
    : Group(parent), city(of_city), gas(for_gas), dead_town(has_died_out(world, of_city)) {
    place({.alpha = 0, .name = fmt::format("sign-{}", city)});
    const auto label =
        add_text({.text = world.get_specific_city_name(city), .font = game_font, .fontSize = kNameSize}, {.y = kNameY});
    const Ref<Text> cost = add_gas(world);
    keep_rows_apart(*label, *cost);
    // A long word for gas must not run into the icons.
    const double lower_row = icons_width(world) + kIconGap + cost->width() - kLowerRowShift;
    const double inner = std::max({label->width(), kNarrowestName, lower_row});
    plate_size_ = {inner + kPlatePadding, kSignHeight};
    add_rounded_rect(plate_size_, kPlateRadius, {.fill = kPlateGreen})->to_back();
    add_icons(world, kLowerRowShift - inner / 2);
    cost->x = kLowerRowShift + inner / 2;
    const Size frame{plate_size_.width - kFrameInset.width, plate_size_.height - kFrameInset.height};
    add_rounded_rect(frame, kFrameRadius, {.fill = colors::clear})->set_stroke(colors::white, kFrameWidth);
    tween({.alpha = 1, .time = kFadeIn});
}

double RoadSign::icons_width(World& world) const {
    // The skull keeps the second place even where no shop or garage fills the first, so its shift
    // always counts.
    if (dead_town) return kSkullShift + kIconSize.width;
    const CityRecord& record = world.get_city(city);
    return record.shop || record.garage ? kIconSize.width : 0;
}

void RoadSign::add_icons(World& world, double left) {
    const auto add_icon = [this](const char* file, double at_x) {
        add_picture(map_gfx + file, {.x = at_x, .y = kLowerRowY})->set_size(kIconSize);
    };
    const CityRecord& record = world.get_city(city);
    // A city with both shows the shop alone.
    if (record.shop || record.garage) add_icon(record.shop ? "pvln_shop.png" : "pvln_garage.png", left);
    if (dead_town) add_icon("pvln_skull.png", left + kSkullShift);
}

void RoadSign::keep_rows_apart(Text& name, Text& cost) {
    const std::vector<Bounds> upper = name.ink(), lower = cost.ink();
    if (upper.empty() || lower.empty()) return;
    // Compares the lowest ink of the name with the highest ink of the gas. If the name at -16
    // reaches down 20 and the gas at 15 reaches up 14, they are 4 short, so each moves by 2 and a
    // gap of 1 remains.
    const double short_by = name.y + upper.back().yMax + kLeastRowGap - (cost.y + lower.front().yMin);
    if (short_by <= 0) return;
    name.y -= short_by / 2;
    cost.y += short_by / 2;
}

Ref<Text> RoadSign::add_gas(World& world) {
    const std::string cost = fmt::format("{} {}", gas, world.kit.strings.getString("#gas"));
    return add_text({.text = cost, .font = world.core.env.order_font, .fontSize = gas_font_size(cost)},
                    {.y = kLowerRowY, .anchorX = 1});
}

void RoadSign::swell() {
    // Brought forward first, or neighbouring signs could cover it as it grows.
    to_front();
    tween({.scale = kChosenScale, .time = kSwellTime, .on_complete = [this] { set_scale(1); }});
}

}  // namespace pellvane
