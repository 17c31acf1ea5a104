/*
 * Draws the till and plays its answer to a sale or a refund. The total is read from takings_,
 * which has to hold the new amount before ring_up runs. After a sale three signs fly out and back,
 * and the count starts when the last one returns; after a refund three red signs rise and fade
 * while the count runs at once. Each step of the count goes through show, which fits the figure to
 * the display.
 */
#include "kitchen/builder/cash_register.hpp"

#include <algorithm>
#include <cmath>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/skin.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kBelowCentre = 214;
constexpr Point kDisplayCentre{0, -51};
constexpr double kDisplayWidth = 146;
constexpr Color kDisplayGreen = Color::bytes(210, 240, 108);
constexpr Color kGainGreen = Color::bytes(6, 228, 0);
constexpr Color kLossRed{1, 0, 0};
/// A sign that flies out towards the screen's edge stops this far from it, the overshoot of its flight included.
constexpr double kEdgeRoom = 20;
constexpr double kFlight = 200;  // How far a sign flies out...
constexpr double kFanStep = 20;  // ...and the degrees between two.

// Later texts lie over earlier ones, so the coloured glyph leaves only the edges of the two raised
// copies in view, which gives the sign depth. It starts at alpha 0 and stays unseen until a tween
// raises it.
Ref<Group> add_dollar_sign(Group& parent, Point at, Color color) {
    const auto sign = parent.add_group({.at = at, .scale = 0.5, .alpha = 0});
    const TextOptions glyph{.text = "$", .font = game_font, .fontSize = 100};
    sign->add_text(glyph, {.y = -8, .fill = colors::black});
    sign->add_text(glyph, {.y = -4});
    sign->add_text(glyph, {.fill = color});
    return sign;
}

}  // namespace

CashRegister::CashRegister(Group& parent, Kit& kit, const KitchenSummary& takings)
    : Group(parent), kit_(kit), takings_(takings) {
    const auto body = add_picture(skinned(kit.core, "tacobuilding_cashregister"));
    // Half the body's width puts its left edge on that of the screen.
    place({.x = body->width() / 2, .y = kit.core.env.YC + kBelowCentre, .name = "cash_register"});
    moneyText_ = add_text({.font = game_font, .fontSize = 40}, {.at = kDisplayCentre, .fill = kDisplayGreen});
    add_picture(taco_building_gfx + "cashregister_screenshine.png", {.at = kDisplayCentre});
    show(0);
}

void CashRegister::ring_up(int amount, Group& effects) {
    // The sales already include the amount: 42 after a sale of 12 means that the count starts from
    // 30. An amount of 0 gives neither sound nor movement.
    const int old_sales = takings_.cashFromTacos - amount;
    if (amount > 0) {
        kit_.sound.get_money();
        launch_dollar_sign(effects, -1, {});
        launch_dollar_sign(effects, 0, {});
        // This sign leaves last and so returns last. It alone carries the callback, so the count
        // runs once, after all three are back.
        launch_dollar_sign(effects, 1, [this, old_sales] { count_from(old_sales); });
    } else if (amount < 0) {
        kit_.sound.lose_money();
        for (const int place : {-1, 0, 1}) release_dollar_sign(effects, place);
        count_from(old_sales);
    }
}

void CashRegister::launch_dollar_sign(Group& effects, int place, Callback on_return) {
    // Places -1, 0 and 1 start after 0, 10 and 20 ms.
    const Ms start = 10ms * (place + 1);
    // Each sign is heard as it leaves, so that the three are not one sound three times as loud.
    kit_.sound.play("dollars-out", 1, start);
    const auto sign = add_dollar_sign(effects, position(), kGainGreen);
    // The fan of signs moves right as a whole where its left one would leave the screen.
    const double leftmost = x + getRotatedVector({0, -kFlight}, to_radians(-kFanStep)).x - sign->width() / 2;
    const Point top = position() + getRotatedVector({0, -kFlight}, to_radians(kFanStep * place)) +
                      Point{std::max(0.0, kEdgeRoom - leftmost), 0};
    sign->tween({.x = top.x,
                 .y = top.y,
                 .rotation = 180,
                 .scale = 1,
                 .alpha = 1,
                 .time = 600ms,
                 .delay = start,
                 .easing = ease::out_back});
    // Both tweens are set up at once. The way out ends 600 ms after start and the way back begins
    // at 1100 ms, so the sign hangs still for half a second in between.
    sign->tween({.x = x,
                 .y = y,
                 .scale = 0.1,
                 .alpha = 0,
                 .time = 300ms,
                 .delay = start + 1100ms,
                 .easing = ease::in_back,
                 .on_start = [this] { kit_.sound.play("dollars-in"); },
                 .on_complete =
                     [sign, on_return = std::move(on_return)] {
                         sign->remove();
                         if (on_return) on_return();
                     }});
}

void CashRegister::release_dollar_sign(Group& effects, int place) {
    const auto sign = add_dollar_sign(effects, position() + Point{65 * place, 0}, kLossRed);
    sign->tween({.y = y - 100, .scale = 0.75, .alpha = 1, .time = 250ms, .easing = ease::out_back});
    // Waits out the 250 ms of the first tween, since both drive y and alpha.
    sign->tween({.y = y - 200, .alpha = 0, .time = 2000ms, .delay = 250ms, .on_complete = [sign] { sign->remove(); }});
}

void CashRegister::count_from(int old_sales) {
    const auto count = [this, old_sales](double share) {
        // The target is read afresh at each step, so sales that change during a count are still
        // met at its end. From 30 to 42, a share of 0.5 shows 36 plus the tips, which are not
        // counted up but added whole.
        const double sales = std::lerp(old_sales, takings_.cashFromTacos, share);
        show(static_cast<int>(std::floor(sales)) + takings_.cashFromTips);
    };
    // Two counts at once would both write to the display, so the older one gives way.
    count_.cancel();
    count_ = tween_value({.time = 500ms, .on_update = count});
}

void CashRegister::show(int amount) {
    moneyText_->set_text(money_text(kit_.strings, amount));
    // Worked out after the text is set, as it depends on the new width: 292 is squeezed to half,
    // while 146 or less keeps its natural width.
    moneyText_->xScale = std::min(1.0, kDisplayWidth / moneyText_->width());
}

}  // namespace pellvane::kitchen
