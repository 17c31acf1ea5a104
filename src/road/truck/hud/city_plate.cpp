#include "road/truck/hud/city_plate.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/controls/framed_plate.hpp"
#include "kit/kit.hpp"
#include "world/world.hpp"

namespace pellvane {

namespace {

constexpr double kPlateY = 20;
constexpr double kPlateHeight = 60;
constexpr double kPlatePadding = 40;
constexpr double kNameSize = 50;
constexpr double kCornerRadius = 10;
constexpr double kShade = 0.5;
constexpr Ms kFadeTime = 500ms;

constexpr double kFactSize = 30;
/// The fact wraps this much short of half the screen, and its box is this much wider than half the screen.
constexpr double kFactWrapInset = 20;
constexpr double kFactBoxOverhang = 40;
constexpr double kFactPadding = 30;    ///< Above and below together.
constexpr double kFactClearance = 90;  ///< From the bottom of the screen.
constexpr Ms kFactTime = 12s;
constexpr Ms kBoxFadeOutTime = 450ms;

Ref<Rectangle> add_backdrop(Group& parent, Size size, Point at) {
    const auto box = parent.add_rounded_rect(size, kCornerRadius, {.at = at, .alpha = 0, .fill = colors::black});
    box->to_back();
    box->tween({.alpha = kShade, .time = kFadeTime});
    return box;
}

}  // namespace

CityPlate::CityPlate(Group& parent, World& world) : Group(parent), world_(world) {
    const Point at{world.core.env.XC, kPlateY};
    name_ = create_shadowed_text(*this, {.font = game_font, .fontSize = kNameSize}, {.at = at});
    plate_ = add_backdrop(*this, {0, kPlateHeight}, at);
    plate_->name = "hud-city";
    plate_->isHitTestable = true;
    plate_->on_touch([this](const TouchEvent& event) {
        if (!event.began() || fact_.alive()) return false;
        open_fact();
        return true;
    });
    world.core.messages.add_message<msg::LanguageUpdate>(*this, [this] { refresh(); });
    refresh();
}

void CityPlate::refresh() {
    name_->setText(world_.get_city_name());
    plate_->set_size({name_->width() + kPlatePadding, kPlateHeight});
}

void CityPlate::kill() {
    fact_.discard();
    world_.core.log.info("killed facts");
}

void CityPlate::open_fact() {
    world_.kit.sound.play("click");
    const Environment& env = world_.core.env;
    const double box_width = env.XC + kFactBoxOverhang;
    fact_ = add_group({.x = fact_x(box_width), .name = "city-fact"});
    const auto text = create_shadowed_text(*fact_,
                                           {.text = world_.kit.strings.getindex("#town_facts", world_.location()),
                                            .font = game_font,
                                            .fontSize = kFactSize,
                                            .width = env.XC - kFactWrapInset},
                                           {.alpha = 0});
    text->tween({.alpha = 1, .time = kFadeTime});
    const Size size{box_width, text->height() + kFactPadding};
    const auto box = add_framed_plate(*fact_, size, {.alpha = 0});
    box->to_back();
    box->tween({.alpha = 1, .time = kFadeTime});
    fact_->y = env.H - kFactClearance - size.height / 2;

    box->tween({.alpha = 0, .time = kBoxFadeOutTime, .delay = kFactTime});
    text->tween({.alpha = 0, .time = kFadeTime, .delay = kFactTime, .on_complete = [this] { fact_.discard(); }});
}

// On the map it keeps to the half that the truck is not in; anywhere, within the canvas.
double CityPlate::fact_x(double box_width) const {
    const Environment& env = world_.core.env;
    const double centre = env.XC;
    const std::optional<double> truck_x = world_.map_truck_x ? world_.map_truck_x() : std::nullopt;
    const double x =
        truck_x && *truck_x < centre ? 3 * centre / 2 : centre / 2 + engine().platform.device().safe_area.left;
    return std::clamp(x, box_width / 2, env.W - box_width / 2);
}

}  // namespace pellvane
