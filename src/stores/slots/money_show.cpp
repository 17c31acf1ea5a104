#include "stores/slots/money_show.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/texts.hpp"
#include "engine/display/picture.hpp"
#include "stores/slots/cabinet.hpp"

namespace pellvane::store {
namespace {

constexpr Ms kPieceInterval = 150ms;
constexpr Ms kFlight = 500ms;
constexpr int kMostPieces = 20;
// From the middle of the screen that the machine was drawn for, which stands on the bottom edge of a higher one.
constexpr Point kCoinSlot{-416, 75};
/// Between the bet sign and the coin slot, so that the cost falls into the slot and covers neither.
constexpr double kCostY = -16;
/// The widest cost.
constexpr double kCostWidth = 280;
/// The least room between the cost and the left edge of the screen, and between it and the machine's body.
constexpr double kCostMargin = 8;
constexpr double kCostDrop = 400;
constexpr double kCostFall = 200;

constexpr double kPrizeY = 100;
/// The widest prize: over the reels, clear of the bet sign, the knob and the HUD's counters beyond them.
constexpr double kPrizeWidth = 660;
/// The least room between a prize and the top of the screen.
constexpr double kEdgeMargin = 10;

constexpr Color kCostRed{0.9, 0, 0};
constexpr Color kGold{1, 0.85, 0};
constexpr Color kGreen{0.13, 0.65, 0.13};

/// A point of the machine, given from the middle of the screen that it was drawn for, on this one.
Point on_cabinet(const CabinetFit& fit, Point from_middle) {
    return fit.on_screen(fit.drawn_foot + from_middle - Point{0, canvas_height / 2});
}

/// The text comes in, waits, leaves and is removed.
void show_briefly(ShadowedText& text, Tween entrance, Tween exit) {
    exit.on_complete = [&text] { text.remove(); };
    entrance.on_complete = [&text, exit] { text.tween(exit); };
    text.tween(std::move(entrance));
}

}  // namespace

void MoneyShow::show_cost(Currency currency, int cost) {
    const auto counter = counter_of(currency);
    if (!counter) return;
    const CabinetFit fit(core_.env);
    // Red on the machine's red body cannot be read: the cost stands between the screen's edge and the body, and a
    // long name for scrap shrinks to that room.
    const double body_left = on_cabinet(fit, {-cabinet_body_reach, kCostY}).x;
    const Point place{body_left / 2, on_cabinet(fit, {0, kCostY}).y};
    const auto text =
        create_outlined_text(*this, {.text = "- " + amount_text(currency, cost), .font = game_font, .fontSize = 60},
                             {.at = place - Point{0, kCostDrop}, .fill = kCostRed, .name = "slot-cost"});
    const double widest = std::min(kCostWidth * fit.scale, body_left - 2 * kCostMargin);
    text->set_scale(std::min(fit.scale, widest / text->width()));
    show_briefly(*text, {.y = place.y, .time = 650ms, .easing = ease::out_back},
                 {.y = place.y + kCostFall, .alpha = 0, .time = 1650ms, .delay = 2000ms, .easing = ease::in_sine});
    every(
        kPieceInterval, [this, currency, counter] { feed_piece(currency, *counter); }, cost);
}

void MoneyShow::show_prize(Currency currency, int prize, bool big, const Bounds& tray) {
    const auto counter = counter_of(currency);
    if (!counter) return;
    const std::string amount = amount_text(currency, prize) + (currency == Currency::cash ? "!" : "");
    const auto text = create_outlined_text(
        *this, {.text = amount, .font = game_font, .fontSize = 190},
        {.at = tray.centre(), .scale = 0.2, .alpha = 0, .fill = big ? kGold : kGreen, .name = "slot-prize"});
    // A long name for scrap shrinks to stay over the reels, and the text comes down far enough to show whole.
    const double scale = std::min(1.0, kPrizeWidth * CabinetFit(core_.env).scale / text->width());
    const double y = std::max(kPrizeY, -text->local_bounds().yMin * scale + kEdgeMargin);
    show_briefly(*text, {.y = y, .scale = scale, .alpha = 1, .time = 650ms, .easing = ease::out_back},
                 {.y = -400, .time = 650ms, .delay = 1500ms, .easing = ease::in_back});

    const int pieces = std::min(prize, kMostPieces);
    const auto shower = [=, this](int count) {
        throw_piece(currency, *counter, tray);
        if (count == pieces) --showers_;
    };
    ++showers_;
    every(kPieceInterval, shower, pieces);
}

std::optional<Point> MoneyShow::counter_of(Currency currency) const {
    return stores_.hud.get_hud_icon_location(currency == Currency::cash ? HudKey::cash : HudKey::scrap);
}

std::string MoneyShow::amount_text(Currency currency, int amount) const {
    const Strings& strings = stores_.kit.strings;
    if (currency == Currency::cash) return strings.money(amount);
    return std::to_string(amount) + " " + strings.getString("#scrap_name");
}

Picture& MoneyShow::add_piece(Currency currency, const Place& place) {
    const std::string file = currency == Currency::cash ? "cash/cash" + std::to_string(core_.rnd(2))
                                                        : "scrappile/scrappile_piece" + std::to_string(core_.rnd(4));
    return *add_picture("_gfx/entities/collectable/" + file + ".png", place);
}

void MoneyShow::feed_piece(Currency currency, Point counter) {
    Picture& piece = add_piece(currency, {.at = counter});
    const CabinetFit fit(core_.env);
    const Point slot = on_cabinet(fit, kCoinSlot);
    const Point approach = core_.rnd(2) == 1 ? Point{100, 0} : Point{0, 100};
    piece.tween({.scale = 0.2, .alpha = 0.1, .time = kFlight, .easing = ease::in_back});
    fly(piece, {counter, counter + Point{0, 100}, slot - approach, slot});
}

void MoneyShow::throw_piece(Currency currency, Point counter, const Bounds& tray) {
    const Point start{core_.rnd(tray.xMin, tray.xMax), tray.centre().y + 20};
    Picture& piece = add_piece(currency, {.at = start, .scale = 1.5, .alpha = 0});
    const Point approach = core_.rnd(2) == 1 ? Point{-200, 0} : Point{0, 200};
    piece.tween({.alpha = 1, .time = 75ms});
    piece.tween({.scale = 0.3, .time = kFlight, .easing = ease::in_back});
    fly(piece, {start, {core_.env.XC, tray.centre().y - 80}, counter + approach, counter});
}

void MoneyShow::fly(Picture& piece, const std::array<Point, 4>& controls) {
    core_.transition_curve(piece, generate_curve(10, controls),
                           {.time = kFlight, .on_complete = [&piece] { piece.remove(); }});
}

}  // namespace pellvane::store
