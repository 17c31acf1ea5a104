#include "road/truck/hud/city_plate.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/controls/framed_plate.hpp"
#include "kit/kit.hpp"
#include "kit/messages/clear_place.hpp"
#include "road/truck/hud/elements.hpp"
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
constexpr double kFactShrinkStep = 2;
constexpr double kSmallestFactSize = 18;
/// The smallest that a fact takes to find a place on the map that covers neither the truck nor a control.
constexpr double kSmallestClearingSize = 24;
/// The first of the map's choices that covers neither.
constexpr std::size_t kCoveringChoice = 2;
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
    // Every phase of the touch is the plate's, so that none reaches the map's countries beneath it.
    plate_->on_touch([this](const TouchEvent& event) {
        if (event.began() && !fact_.alive()) open_fact();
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
    // Taken before the fact is added, which is not one of the things that it keeps clear of.
    const std::optional<MapView> map = world_.map_view ? std::optional(world_.map_view()) : std::nullopt;
    const Environment& env = world_.core.env;
    const double box_width = env.XC + kFactBoxOverhang;
    const double x = fact_x(box_width, on_the_right(map));
    fact_ = add_group({.x = x, .name = "city-fact"});
    const auto text = create_shadowed_text(*fact_,
                                           {.text = world_.kit.strings.getindex("#town_facts", world_.location()),
                                            .font = game_font,
                                            .fontSize = kFactSize,
                                            .width = env.XC - kFactWrapInset},
                                           {.alpha = 0});
    const std::vector<Bounds> hud = hud_faces();
    fit_under_hud(*text, hud, {x - box_width / 2, 0, x + box_width / 2, env.H - kFactClearance});
    text->tween({.alpha = 1, .time = kFadeTime});
    const auto box = add_framed_plate(*fact_, {box_width, 0}, {.alpha = 0});
    box->to_back();
    box->tween({.alpha = 1, .time = kFadeTime});
    const auto fit_box = [&] {
        const Size size{box_width, text->height() + kFactPadding};
        box->set_size(size);
        fact_->y = env.H - kFactClearance - size.height / 2;
    };
    fit_box();
    if (map) {
        // Over a busy corner of the map a smaller fact may find room that the whole size does not.
        FactPlace place = clear_of(*map, fact_->content_bounds(), hud);
        while (!place.clear && text->size() - kFactShrinkStep >= kSmallestClearingSize) {
            text->size(text->size() - kFactShrinkStep);
            fit_box();
            place = clear_of(*map, fact_->content_bounds(), hud);
        }
        fact_->translate_on_canvas(place.move);
    }

    box->tween({.alpha = 0, .time = kBoxFadeOutTime, .delay = kFactTime});
    text->tween({.alpha = 0, .time = kFadeTime, .delay = kFactTime, .on_complete = [this] { fact_.discard(); }});
}

Bounds CityPlate::face() const {
    return plate_->resting_content_bounds();
}

std::vector<Bounds> CityPlate::hud_faces() const {
    std::vector<Bounds> faces = faces_of_elements(*parent());
    faces.push_back(face());
    return faces;
}

// A long fact, in a long language on a short screen, would reach up into the HUD: it takes a smaller size instead,
// so that its box keeps its place above the bottom of the screen.
void CityPlate::fit_under_hud(ShadowedText& text, const std::vector<Bounds>& hud, const Bounds& column) const {
    double floor = column.yMin;
    for (const Bounds& face : hud) {
        if (face.xMin < column.xMax && face.xMax > column.xMin) floor = std::max(floor, face.yMax);
    }
    const double room = column.yMax - floor - bubble_clearance - kFactPadding;
    while (text.height() > room && text.size() - kFactShrinkStep >= kSmallestFactSize) {
        text.size(text.size() - kFactShrinkStep);
    }
}

// On the map it keeps to the half that the truck is not in; anywhere, within the canvas.
bool CityPlate::on_the_right(const std::optional<MapView>& map) const {
    return map && map->truck.centre().x < world_.core.env.XC;
}

double CityPlate::fact_x(double box_width, bool on_the_right) const {
    const Environment& env = world_.core.env;
    const double x = on_the_right ? 3 * env.XC / 2 : env.XC / 2 + engine().platform.device().safe_area.left;
    return std::clamp(x, box_width / 2, env.W - box_width / 2);
}

// The signs are what the player taps next. Where the box would cover one, it goes up or down to the nearest place
// that covers none, nor the truck or the other controls: on its own side, or else on the other. Failing that, it
// covers as little as it can of the texts, then of the truck too, and last of the signs and the goal star, but never
// of the HUD, its numbers included, and the buttons. Where there is no such place it stays.
CityPlate::FactPlace CityPlate::clear_of(const MapView& view, const Bounds& box, const std::vector<Bounds>& hud) const {
    const auto meets_box = [&box](const Bounds& other) { return box.meets(other); };
    const bool over_truck = box.meets(view.truck);
    if (std::ranges::none_of(view.signs, meets_box) && std::ranges::none_of(hud, meets_box)) return {{}, !over_truck};

    const std::vector<Bounds> truck{view.truck};
    const std::vector<Bounds> texts = joined({view.board.texts, view.screen.texts});
    const std::vector<Bounds> screen = joined({view.screen.controls, hud});
    const std::vector<Bounds> controls = joined({view.signs, view.board.controls, screen});
    struct Choice {
        std::vector<Bounds> must, rather;
        double gap = bubble_clearance;
    };
    const Choice choices[] = {
        {joined({controls, truck, texts}), {}},
        {joined({controls, truck}), texts},
        {controls, joined({truck, texts})},
        {controls, joined({truck, texts}), 0},
        {screen, joined({view.signs, view.board.controls, truck, texts}), 0},
    };
    const Environment& env = world_.core.env;
    const bool right = on_the_right(view);
    const double across = fact_x(box.width(), !right) - fact_x(box.width(), right);
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        for (const double dx : {0.0, across}) {
            const Choice& choice = choices[i];
            const Bounds placed = box.moved({dx, 0});
            const Bounds column{placed.xMin, choice.gap, placed.xMax, env.H - choice.gap};
            if (const auto move = least_clearing_move(placed, column, choice.must, choice.rather, choice.gap)) {
                return {*move + Point{dx, 0}, i < kCoveringChoice};
            }
        }
    }
    return {};
}

}  // namespace pellvane
