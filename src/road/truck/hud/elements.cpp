/*
 * Shows the inventory's counts as the icons, bars and numbers of the HUD. A refresh reads a count,
 * writes it into the element's label and, where there is a bar, sizes the black rectangle that
 * covers the missing share. Given a time, a gauge may animate its change; a counter instead lays
 * out its number afresh, with sign, plate and fit in that order, because each step measures what
 * the earlier ones placed. The elements also report where they come to rest, so that other boxes
 * can keep off them.
 */
#include "road/truck/hud/elements.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kit/kit.hpp"
#include "kit/messages/bubble_body.hpp"
#include "road/stage/services.hpp"
#include "road/truck/current_truck.hpp"

namespace pellvane {

namespace {

/// Of the bar and its number from the icon's centre, away from the screen's edge.
constexpr Point kGaugeBarOffset{36, -17};
constexpr Point kGaugeLabelOffset{36, -18};
/// A bar jumps by up to this many px, and slides over more.
constexpr double kSlideThreshold = 5;
/// A number counts up after gaining more than this share of its maximum.
constexpr double kCountUpShare = 0.1;
constexpr Ms kCountUpTick = 30ms;
constexpr Ms kArmorSlideTime = 100ms;
constexpr double kUnknownTank = 100;

constexpr double kGarageLabelX = 6;
constexpr double kEdgeGap = 4;
constexpr double kDollarGap = 6;
constexpr double kDollarSize = 30;
/// Between a framed number and the plate's outside, at each side and above and below.
constexpr Size kPlateMargin{18, 4};

/// What an object shows where it comes to rest, but for the bubbles in it.
std::optional<Bounds> resting_face(const DisplayObject& object) {
    // Children pass through here too, so a hidden object or a bubble is left out at any depth.
    if (!object.rests_shown() || dynamic_cast<const BubbleBody*>(&object)) return std::nullopt;
    const Group* group = object.as_group();
    if (!group) return object.resting_content_bounds();
    std::optional<Bounds> all;
    for (const Ref<DisplayObject>& child : group->children()) {
        // The face of a group is the union of its children's. It stays empty when none of them
        // shows, so that no zero-sized box gets in.
        if (const auto face = resting_face(*child)) all = all ? all->united(*face) : *face;
    }
    return all;
}

const char* counter_icon(HudKey key) {
    // Both scrap counters take the last picture, as would any other key.
    return key == HudKey::cash ? "pvln_cash_hud" : key == HudKey::rockets ? "pvln_ui_rockets" : "pvln_scrap_hud";
}

}  // namespace

std::string hud_picture(std::string_view name) {
    return fmt::format("_gfx/hud/{}.png", name);
}

HudElement::HudElement(Group& parent, StageServices& services, HudKey key, const std::string& icon)
    : Group(parent), base(add_picture(hud_picture(icon))), services_(services), core_(services.core) {
    name = fmt::format("hud-{}", name_of(key));
}

std::optional<Bounds> HudElement::face() const {
    return resting_face(*this);
}

std::vector<Bounds> faces_of_elements(const Group& hud_group) {
    std::vector<Bounds> faces;
    for (const Ref<DisplayObject>& child : hud_group.children()) {
        const auto* element = dynamic_cast<const HudElement*>(child.get());
        // The city's plate is a sibling but no HudElement, so it is skipped here and callers add
        // its face themselves. The armour hangs inside the health gauge and is counted in that
        // gauge's box.
        if (const auto face = element ? element->face() : std::nullopt) faces.push_back(*face);
    }
    return faces;
}

void HudElement::add_label(Point at, double size) {
    label = create_shadowed_text(*this, {.font = number_font, .fontSize = size}, {.at = at});
}

HudBar::HudBar(Group& parent, const std::string& image, bool darkens_from_right)
    : Group(parent), bar_(add_picture(hud_picture(image))) {
    const double end = darkens_from_right ? 1 : 0;
    // The anchor pins the black to one end, so changing its width is enough to move the other
    // edge. On a bar 100 wide it starts at x = 50 and grows leftwards, or at x = -50 and grows
    // rightwards.
    black_ = add_rect({0, bar_->height()}, {.x = (end - 0.5) * bar_->width(), .anchorX = end, .fill = colors::black});
}

double HudBar::missing_for(double count, double max) const {
    // With 30 of 40 on a bar 80 wide, 20 are black. The clamp keeps a count above the maximum from
    // giving a negative width, and one below zero from overrunning the bar.
    return bar_->width() * (max > 0 ? 1 - std::clamp(count / max, 0.0, 1.0) : 1);
}

void HudBar::set_missing(double black_width) {
    black_->set_size({black_width, bar_->height()});
}

void HudBar::slide_missing(double black_width, Ms time) {
    // Two slides must not write the width at once; the new one goes on from wherever the old one
    // had got to.
    slide_.cancel();
    slide_ = black_->tween({.width = black_width, .time = time});
}

HudGauge::HudGauge(Group& parent, StageServices& services, HudKey key)
    : HudElement(parent, services, key, key == HudKey::gas ? "pvln_ui_fuel" : "pvln_ui_health"),
      gas_(key == HudKey::gas),
      bar_(add<HudBar>("pvln_ui_healthbar", !gas_)) {
    const double side = gas_ ? -1 : 1;
    bar_->set_position({side * kGaugeBarOffset.x, kGaugeBarOffset.y});
    add_label({side * kGaugeLabelOffset.x, kGaugeLabelOffset.y}, hud_bar_font_size);
}

double HudGauge::maximum() const {
    // Before a game has a truck, as in the credits from the title, the health is that of the first truck.
    if (!core_.inv.getItem<CurrentTruck>()) return gas_ ? kUnknownTank : get_truck_data(initial_truck)->health;
    return gas_ ? get_current_truck_data(core_).gas : get_current_max_health(core_);
}

void HudGauge::refresh(std::optional<Ms> time) {
    const std::string item = gas_ ? "gas" : "health";
    if (!core_.inv.getItem(item)) core_.log.info("No item present by key: " + item);
    const double count = core_.inv.getItemCount(item);
    const double max = maximum();
    // The first refresh has nothing to compare with and counts as no change. Refreshes without a
    // time also store the count, so a later gain is measured from the last one shown.
    const double from = std::exchange(previous_val_, count).value_or(count);
    // A count still running would overwrite the new value at its next tick.
    count_up_.cancel();
    // Only gains count up. With a maximum of 100, going from 40 to 50 shows at once and from 40 to
    // 51 counts up.
    if (time && count - from > kCountUpShare * max) {
        count_up(from, count, *time);
    } else {
        show_value(count);
    }

    const double target = bar_->missing_for(count, max);
    // Compared with the width on show now, which may be partway through a slide, and in both
    // directions.
    if (time && std::abs(target - bar_->missing()) > kSlideThreshold) {
        bar_->slide_missing(target, *time);
    } else {
        bar_->set_missing(target);
    }
}

void HudGauge::show_value(double value) {
    // Health is rounded down, so 99.7 shows as 99.
    label->setText(gas_ ? fmt::format("{:.1f}", value) : number_text(std::floor(value)));
}

void HudGauge::count_up(double from, double to, Ms time) {
    // A time of 100 ms gives 4 ticks of 30 ms. Tick 3 stands at 0.9 of the way; tick 4 would be at
    // 1.2, so the last one shows `to` itself. At least one tick is kept, which for a time of 0
    // also avoids the division.
    const int ticks = std::max(1, static_cast<int>(std::ceil(time / kCountUpTick)));
    const auto tick = [=, this](int n) { show_value(n == ticks ? to : std::lerp(from, to, n * kCountUpTick / time)); };
    count_up_ = every(kCountUpTick, tick, ticks);
}

HudArmor::HudArmor(Group& parent, StageServices& services)
    : HudElement(parent, services, HudKey::armor, "pvln_ui_empty_armor"), bar_(add<HudBar>("pvln_ui_armorbar", true)) {
    add_label({0, 1}, hud_bar_font_size);
}

// The given time is ignored: a slide of the armour takes kArmorSlideTime.
void HudArmor::refresh(std::optional<Ms>) {
    const auto armor = core_.inv.getItem("armor");
    const double count = armor ? armor->count : 0;
    label->setText(number_text(count));
    // Without armour the maximum is 0, which blacks out the whole bar.
    const double target = bar_->missing_for(count, armor ? armor->max : 0);
    // The difference is signed, unlike the gauge's: any gain shows at once, and only a loss of
    // more than the threshold slides.
    if (target - bar_->missing() <= kSlideThreshold) {
        bar_->set_missing(target);
    } else if (!bar_->sliding()) {
        bar_->slide_missing(target, kArmorSlideTime);
    }
}

HudCounter::HudCounter(Group& parent, StageServices& services, HudKey key)
    : HudElement(parent, services, key, counter_icon(key)), key_(key), reading_(add_group({.y = kHudCountY})) {
    add_label({}, hud_font_size);
    // Moved out of the element, so that number, sign and plate shift and shrink as one.
    reading_->insert(*label);
    if (key == HudKey::cash) {
        label->name = "hud-cash-count";
        sign_ = create_shadowed_text(*reading_, {.text = "$", .font = core_.env.order_font, .fontSize = kDollarSize},
                                     {.y = label->y - 2, .name = "hud-cash-sign"});
    }
}

void HudCounter::refresh(std::optional<Ms>) {
    // The garage's counter is a second view of the same scrap; the inventory is asked for "scrap"
    // in both cases.
    std::string text = number_text(core_.inv.getItemCount(name_of(key_ == HudKey::scrap_gar ? HudKey::scrap : key_)));
    if (key_ == HudKey::rockets) text += fmt::format("/{}", get_current_truck_data(core_).rocket_ammo);
    label->setText(text);
    label->x = key_ == HudKey::scrap_gar ? kGarageLabelX : 0;
    if (sign_) place_dollar_sign();
    if (plate_) fit_plate();
    fit_reading();
}

void HudCounter::frame_reading() {
    plate_ = add_framed_plate(*reading_, {});
    plate_->to_back();
    refresh(std::nullopt);
}

void HudCounter::fit_plate() {
    Bounds number = label->local_bounds();
    if (sign_) number = number.united(sign_->local_bounds());
    plate_->set_size({number.width() + 2 * kPlateMargin.width, number.height() + 2 * kPlateMargin.height});
    plate_->set_position(number.centre());
}

// A long number would run into its neighbours in the road's row, and off the edge in a corner.
void HudCounter::fit_reading() {
    const Bounds box = reading_->local_bounds();
    // A reading 115 wide in a room of 92 is scaled to 0.8. Without a room it keeps its size and is
    // only shifted.
    const double scale = room && box.width() > *room ? *room / box.width() : 1;
    // Uses the element's x as its place on the screen, so the element must be positioned before
    // the refresh. With x = 30 and a left edge at -40, the number starts at -10 and moves 14
    // right, to kEdgeGap.
    const double past_left = kEdgeGap - (x + box.xMin * scale);
    const double past_right = x + box.xMax * scale + kEdgeGap - core_.env.W;
    // The shift is set, not added, so repeated refreshes do not drift.
    reading_->place({.x = std::max(0.0, past_left) - std::max(0.0, past_right), .scale = scale});
}

// The gap is kept between the edges of the two, shadows included, whatever the widths of the number and the sign.
void HudCounter::place_dollar_sign() {
    const bool after = services_.kit.strings.reverse_dollarsign();
    label->x = after ? -kDollarGap : kDollarGap;
    const Bounds number = label->local_bounds(), sign = sign_->local_bounds();
    // With a number from -40 to 40 and a sign from -8 to 8, a leading sign goes to 6 - 40 - 6 - 8
    // = -48. Its right edge is then at -40 and the number's left at -34, 6 apart.
    sign_->x =
        after ? label->x + number.xMax + kDollarGap - sign.xMin : label->x + number.xMin - kDollarGap - sign.xMax;
}

}  // namespace pellvane
