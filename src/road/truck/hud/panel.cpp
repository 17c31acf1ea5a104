/*
 * Builds one layout of the HUD, slides it in and out, and answers taps on its icons. The
 * constructor adds and places the elements and then lifts the whole group above the screen.
 * Sliding in brings it to y = 0 and reads the counts; sliding out ends by telling the listeners of
 * `hidden` and unloading, unless another slide cancels it first. In town and on the map a tap on
 * an icon opens a help bubble, and in the garage a tap on the scrap counter calls the mechanic.
 */
#include "road/truck/hud/panel.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/hud/buttons.hpp"
#include "road/truck/hud/hud.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr double kMargin = 5;
constexpr double kRowY = 45;
constexpr double kRowSpacing = 105;
// 13 less than the spacing, so that the full-width numbers of two neighbours stay apart.
constexpr double kRowRoom = 92;  ///< For the number under each icon of the row.
constexpr double kGarageScrapY = 131;
constexpr Point kArmorOffset{35, 20};

constexpr Ms kSlideInTime = 500ms;
constexpr Ms kSlideOutTime = 3500ms;

constexpr double kHelpY = 150;
constexpr double kBubbleRim = 10;  ///< At each side of its text.
constexpr Ms kMechanicRest = 1000ms;

Point top_left(const HudElement& element) {
    // The icon is centred on the element's origin, so half its size plus the margin keeps it off
    // both edges: a picture of 80 by 60 stands at (45, 35).
    return {element.base->width() / 2 + kMargin, element.base->height() / 2 + kMargin};
}

Point top_right(const HudElement& element, double screen_width) {
    const Point mirrored = top_left(element);
    return {screen_width - mirrored.x, mirrored.y};
}

}  // namespace

HudPanel::HudPanel(Group& parent, StageServices& services, Hud& hud, HudLayout layout)
    : Group(parent), services_(services), core_(services.core), hud_(hud), layout_(layout) {
    name = "HUD Group";
    switch (layout) {
        case HudLayout::action: lay_out_road(); break;
        case HudLayout::town:
        case HudLayout::world: lay_out_city(); break;
        case HudLayout::garage: lay_out_garage(); break;
        case HudLayout::slotmachine: lay_out_slot_machine(HudKey::scrap, HudKey::cash); break;
        case HudLayout::slotmachine_garage: lay_out_slot_machine(HudKey::cash, HudKey::scrap); break;
    }
    // Must come after the layout, as the height is that of the elements just added.
    y = -2 * height();
    core_.messages.add_message<msg::HudUpdate>(*this, [this] { refresh(); });
}

Ref<HudElement> HudPanel::element(HudKey key) const {
    const auto found = elements_.find(key);
    // An element unloaded on its own leaves a dead entry in the map, which counts as missing.
    return found != elements_.end() && found->second.alive() ? found->second : nullptr;
}

void HudPanel::refresh() {
    for (const auto& [key, shown_element] : elements_) {
        // Without a time the gauges jump to their values instead of sliding or counting up.
        if (shown_element.alive()) shown_element->refresh(std::nullopt);
    }
    if (plate) plate->refresh();
}

void HudPanel::slide_in() {
    core_.log.info("moving hud down onto the screen...");
    to_front();
    in_ = true;
    // Whoever waited for a hide that this cuts short is dropped, and so is not called by a later
    // one.
    hidden.clear();
    // The end of a slide out unloads the panel; left running, it would remove the HUD just shown.
    slide_.cancel();
    slide_ = tween({.y = 0, .time = kSlideInTime, .easing = ease::out_back});
    // Comes after the elements have been placed, since a counter fits its number by its position
    // on the screen.
    refresh();
}

void HudPanel::slide_out() {
    if (plate) {
        core_.log.info("HUD: cleaning up TOWN FACT");
        // The fact hangs from the plate and would otherwise ride out with the panel.
        plate->kill();
    }
    in_ = false;
    hidden.clear();
    slide_.cancel();
    slide_ = tween({.y = -2 * height(), .time = kSlideOutTime, .easing = ease::out_back, .on_complete = [this] {
                        core_.log.info("On Complete HUD Transition Unload");
                        // Emitted before the unloading, so that listeners still find the panel in
                        // place.
                        hidden.emit();
                        unload();
                    }});
}

// Does not emit `hidden`: a panel unloaded directly, or in the middle of its slide, leaves the
// listeners uncalled.
void HudPanel::unload() {
    core_.log.info("hud:unload - remove gfx");
    if (slide_.active()) core_.log.info("hud cancel transition");
    for (const auto& [key, built] : elements_) {
        if (built.alive()) core_.log.info(fmt::format("unloading {}", name_of(key)));
    }
    remove();
}

Ref<HudCounter> HudPanel::add_counter(HudKey key, std::optional<double> room) {
    const auto counter = add<HudCounter>(services_, key);
    counter->room = room;
    elements_[key] = counter;
    return counter;
}

void HudPanel::add_health() {
    const auto health = elements_[HudKey::health] = add<HudGauge>(services_, HudKey::health);
    health->set_position(top_left(*health));
    // Decided once, when the panel is built. Armour gained later gets no element from a refresh;
    // it takes a new load.
    if (core_.inv.getItemCount("armor") <= 0) return;
    // A child of the health gauge, so its offset is from that icon and it moves along with it.
    const auto armor = elements_[HudKey::armor] = health->add<HudArmor>(services_);
    armor->set_position(kArmorOffset);
    // Behind the gauge's own picture, bar and number.
    armor->to_back();
}

void HudPanel::add_gas() {
    const auto gas = elements_[HudKey::gas] = add<HudGauge>(services_, HudKey::gas);
    gas->set_position(top_right(*gas, core_.env.W));
}

void HudPanel::lay_out_road() {
    // With no current stage object, or one that is no truck, the row holds just scrap and cash.
    const Truck* truck = services_.current ? truck_of(*services_.current) : nullptr;
    const auto fitted = [&](const char* part) { return truck && truck->upgrades.has(part); };

    add_health();
    // The order of the row is the order on the screen, from left to right.
    std::vector<Ref<HudElement>> row{add_counter(HudKey::scrap, kRowRoom), add_counter(HudKey::cash, kRowRoom)};
    if (fitted(kRocketLauncher)) row.push_back(add_counter(HudKey::rockets, kRowRoom));
    if (fitted(kFlamethrower)) row.push_back(elements_[HudKey::propane] = add<PropaneButton>(services_));
    if (fitted(kSupercharger)) row.push_back(elements_[HudKey::charger] = add<ChargerButton>(services_));
    add_gas();

    // Centres the row on XC: two icons stand 52.5 to either side, and five reach 210. The row has
    // at least scrap and cash, so the unsigned size less one cannot wrap around.
    const double left = core_.env.XC - kRowSpacing * (row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->set_position({left + kRowSpacing * i, kRowY});
}

void HudPanel::lay_out_city() {
    const Environment& env = core_.env;
    add_health();
    add_counter(HudKey::scrap)->set_position({0.25 * env.W, kRowY});
    plate = add<CityPlate>(services_.world);
    const auto cash = add_counter(HudKey::cash);
    cash->set_position({city_cash_counter_at * env.W, kRowY});
    add_gas();
    // The gas must already be in its corner, because the cash is measured against its left edge.
    keep_left_of(*cash, *elements_[HudKey::gas]);

    const double inset = engine().platform.device().safe_area.left;
    // The bubbles come last, since their places are worked out from where the icons finally stand.
    add_help(HudKey::health, {0.33 * env.XC + inset, kHelpY});
    add_help(HudKey::scrap, {inset, kHelpY});
    add_help(HudKey::cash, {0, kHelpY});
    add_help(HudKey::gas, {-170, kHelpY});
}

// On a narrow canvas, as the tablet's, an element would touch its neighbour on the right: it steps left, to stand a
// margin clear of it.
void HudPanel::keep_left_of(HudElement& element, const HudElement& neighbour) {
    const std::optional<Bounds> face = element.face();
    const std::optional<Bounds> next = neighbour.face();
    // An element that shows nothing has no edge to measure, so nothing moves.
    if (!face || !next) return;
    // With a right edge at 700 and the neighbour starting at 690, it is 15 short and moves 15
    // left. A gap of at least the margin gives zero or less and leaves it in place.
    const double short_by = face->xMax + kMargin - next->xMin;
    if (short_by > 0) element.translate_on_canvas({-short_by, 0});
}

void HudPanel::lay_out_garage() {
    add_health();
    const auto scrap = add_counter(HudKey::scrap_gar);
    // Placed before the number is framed, because framing refreshes the counter and fits the
    // number by this x.
    scrap->set_position({top_left(*scrap).x, kGarageScrapY});
    // The pegboard's tools hang behind the number.
    scrap->frame_reading();
    scrap->on_touch([this](const TouchEvent& event) { return event.began() && call_mechanic(); });
}

void HudPanel::lay_out_slot_machine(HudKey staked, HudKey paid) {
    if (layout_ == HudLayout::slotmachine_garage) core_.log.info("Loading the slotmachine garage hud");
    const auto left = add_counter(staked);
    const auto right = add_counter(paid);
    left->set_position(top_left(*left));
    right->set_position(top_right(*right, core_.env.W));
}

void HudPanel::add_help(HudKey key, Point bubble_at) {
    HudElement& icon = *elements_.at(key);
    // Half the bubble's width, with its rim and a margin: the nearest its centre may come to
    // either side.
    const double reach = core_.env.XC / 2 + kBubbleRim + kMargin;
    // Clamped on the screen, then turned back into an offset from the icon. With XC 500 and W 1000
    // the reach is 265, so an icon at 40 with an offset of 100 gets 225 instead.
    bubble_at.x = std::clamp(icon.x + bubble_at.x, reach, core_.env.W - reach) - icon.x;
    // The group is made once and kept by the handler, so each bubble of this icon opens in the
    // same one. The touch is on the picture, not on the number below it.
    icon.base->on_touch([this, key, bubble_at, host = icon.add_group()](const TouchEvent& event) {
        return event.began() && show_help(key, *host, bubble_at);
    });
}

bool HudPanel::show_help(HudKey key, Group& host, Point at) {
    const bool on_map = layout_ == HudLayout::world;
    // The tutorial is asked about only on the map and while the inventory has it enabled. False
    // leaves the touch unclaimed.
    if (on_map && core_.inv.is_ftue_enabled() && hud_.tutorial_active.emit()) return false;
    // Sent before the new bubble opens, or it would be closed along with the old ones.
    core_.messages.send_message<msg::KillBubbles>();
    Kit& kit = services_.kit;
    // Given no height, it is as high as its text: 200 high, it would cover the cash and the store's sign.
    kit.ui.dialog(host, {.speechText = kit.strings.getString(fmt::format("#hud-{}", name_of(key))),
                         .position = at,
                         .width = core_.env.XC,
                         .fontSize = 30,
                         .notail = true,
                         .dismissible = true,
                         .onDone = on_map ? Callback([this] { hud_.hud_button_click.emit(); }) : nullptr});
    return true;
}

bool HudPanel::call_mechanic() {
    // Taps within a second of the last answer are left unclaimed, so that he is not made to start
    // over.
    if (engine().now() < mechanic_ready_) return false;
    // During the tutorial the tap is claimed but gets no answer, and the rest does not start.
    if (hud_.tutorial_active.emit()) return true;
    mechanic_ready_ = engine().now() + kMechanicRest;
    core_.messages.send_message<msg::KillBubbles>();
    services_.kit.sound.play("countup");
    hud_.mechanic_speaks.emit({.speechText = services_.kit.strings.getString("#rovaz-yourscrap"),
                               .position = {270, -140},
                               .width = 400,
                               .height = 200,
                               .fontSize = 35,
                               .dismissible = true,
                               .customReadTime = 3500ms,
                               .nosound = true});
    return true;
}

}  // namespace pellvane
