#include "town/street/gas_pump.hpp"

#include "engine/display/picture.hpp"
#include "progress/progress.hpp"
#include "town/layout.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr int kSmallTank = 3;
constexpr Ms kTimePerCan = 2000ms;
constexpr Ms kCanFlight = 600ms;
/// The pump's sound runs its course once a fill has gone on this long.
constexpr Ms kSoundHold = 9000ms;
constexpr char kPumpSound[] = "gas-pump";
/// Smaller than the other bubbles' 40: at that size its three lines wrap apart, and the taller bubble covers the
/// cash counter that tells the player how far short they are.
constexpr double kShortfallTextSize = 32;
/// Between the HUD's counters and a bubble below them.
constexpr double kBelowHudGap = 6;

// The townsfolk stroll in front of the pump, and it takes its own taps before them: its tap area lies in front of
// the street, behind the bubbles.
Ref<DisplayObject> add_tap_area(Group& layer, const DisplayObject& pump) {
    const Bounds area = pump.content_bounds();
    const auto tap_area = layer.add_rect(
        {area.width(), area.height()}, {.at = layer.content_to_local(area.centre()), .visible = false, .name = "pump"});
    tap_area->isHitTestable = true;
    tap_area->to_back();
    return tap_area;
}

}  // namespace

int pump_price(Zone zone, int tank_size) {
    const int price = gas_price(zone);
    return tank_size > kSmallTank ? price + price / 3 : price;
}

GasPump::GasPump(Visit& visit)
    : visit_(visit),
      tap_area_(add_tap_area(*visit.speech, *visit.storefront->pump)),
      bubble_host_(visit.speech->add_group()),
      scope_(visit.engine) {
    for (const Ref<DisplayObject>& part : {tap_area_, Ref<DisplayObject>(visit.storefront->price_sign)}) {
        scope_.listen(part->touched(), [this, &part = *part](const TouchEvent& event) { return touched(event, part); });
    }
}

int GasPump::tank_size() const {
    return visit_.truck.vehicle->stats.max_fuel;
}

bool GasPump::tank_full() const {
    return visit_.core.inv.getItemCount("gas") >= tank_size();
}

bool GasPump::affordable() const {
    return visit_.core.inv.getWholeCount("cash") >= visit_.gas_price;
}

// The sale.

bool GasPump::touched(const TouchEvent& event, const DisplayObject& part) {
    if (!visit_.idle()) return false;
    // Claimed during a fill too, or it would open the store behind the pump.
    if (gassing_up() || !event.ended() || !visit_.tutorial.on_click(Control::gas)) return true;
    if (tank_full()) {
        say_full(origin_of(part));
    } else if (!affordable()) {
        say_too_dear(origin_of(part));
    } else {
        ask();
    }
    return true;
}

Point GasPump::origin_of(const DisplayObject& part) const {
    // The store stands smaller on a low canvas, so the part's own position is not where it shows.
    return bubble_host_->content_to_local(part.local_to_content());
}

void GasPump::keep_below_hud(SpeechBubble& bubble) const {
    const auto cash = visit_.hud.get_hud_icon(HudKey::cash);
    if (!cash) return;
    const double lowest = bubble_host_->content_to_local({0, cash->content_bounds().yMax + kBelowHudGap}).y;
    // Measured unscaled, as it stands once it has popped in.
    const double top = bubble.y + bubble.local_bounds().yMin;
    if (top < lowest) bubble.y += lowest - top;
}

void GasPump::say_full(Point origin) {
    visit_.kill_bubbles();
    const auto bubble =
        visit_.kit.ui.dialog(*bubble_host_, {.speechText = visit_.kit.strings.getString("#already-full"),
                                             .position = origin - Point{100, 60},
                                             .width = 280,
                                             .fontSize = 40,
                                             .notail = true,
                                             .dismissible = true,
                                             .eat_clicks = true});
    keep_below_hud(*bubble);
}

void GasPump::say_too_dear(Point origin) {
    const int shortfall = visit_.gas_price - visit_.core.inv.getWholeCount("cash");
    const char* id = visit_.townsfolk.empty() ? "#cant-afford-gas-no-cust" : "#cant-afford-gas";
    const auto bubble =
        visit_.kit.ui.dialog(*bubble_host_, {.speechText = visit_.kit.strings.getStringWithArguments(id, shortfall),
                                             .position = origin - Point{200, 60},
                                             .width = 420,
                                             .fontSize = kShortfallTextSize,
                                             .notail = true,
                                             .eat_clicks = true});
    keep_below_hud(*bubble);
}

void GasPump::dismiss_bubble() {
    visit_.kit.ui.dismiss_dialog(*bubble_host_);
}

void GasPump::ask() {
    const Strings& strings = visit_.kit.strings;
    visit_.idle_timers.pause();
    const auto alert = visit_.kit.message_notification.display_alert(
        {.text = strings.getStringWithArguments("#buy-gas", visit_.gas_price),
         .buttons = {{strings.getString("#yes"), [this] { buy(); }},
                     {strings.getString("#no"), [this] { decline(); }}}});
    visit_.root->insert(*alert);
    // The back key closes it without an answer.
    question_watch_ = scope_.each_frame([this, alert] {
        if (!alert->dismissing()) return;
        close_question();
        visit_.tutorial.on_click(Control::gas_no);
    });
}

void GasPump::close_question() {
    question_watch_.cancel();
    visit_.idle_timers.resume();
}

void GasPump::buy() {
    close_question();
    if (!visit_.tutorial.on_click(Control::gas_yes)) return;
    visit_.core.inv.addItem("cash", -visit_.gas_price);
    visit_.kit.sound.play("cash");
    fill();
}

void GasPump::decline() {
    close_question();
    if (visit_.tutorial.on_click(Control::gas_no)) visit_.kit.sound.play("buzzer");
}

// The fill.

void GasPump::fill() {
    sound_channel_ = visit_.kit.sound.play(kPumpSound);
    sound_hold_.cancel();
    sound_hold_ = scope_.after(kSoundHold, [this] { sound_channel_ = 0; });
    visit_.hud.update();
    visit_.progress.analyze.bought_gas(tank_size());
    fill_ = scope_.every(kTimePerCan, [this] { pour(); });
    pour();
}

void GasPump::pour() {
    if (tank_full()) return stop();
    const double gas = std::min<double>(visit_.core.inv.getItemCount("gas") + 1, tank_size());
    visit_.services.truck.hud_controller.set_fuel(gas, kTimePerCan);
    throw_can();
}

void GasPump::throw_can() {
    const auto gauge = visit_.hud.get_hud_icon_location(HudKey::gas);
    if (!gauge) return;
    const Point start = foreground_centre(visit_.core.env) + Point{409, -25};
    const Point way = *gauge - start;
    const Point aside = Point{-way.y, way.x} * (300 / way.length());
    const auto can = visit_.root->add_picture("_gfx/hud/fueltruck_can.png", {.at = start, .alpha = 0.3});
    can->tween({.alpha = 1, .time = kCanFlight / 2});
    visit_.core.transition_curve(*can, generate_curve(10, {start, start + aside, *gauge + Point{0, 250}, *gauge}),
                                 {.time = kCanFlight, .on_complete = [can] { can->remove(); }});
}

void GasPump::finish_at_once() {
    if (gassing_up()) visit_.services.truck.hud_controller.set_fuel(tank_size());
    stop();
}

void GasPump::stop() {
    if (gassing_up() && sound_channel_ != 0) visit_.kit.sound.stop(kPumpSound, std::exchange(sound_channel_, 0));
    fill_.cancel();
}

}  // namespace pellvane::town
