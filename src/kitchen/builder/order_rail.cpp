#include "kitchen/builder/order_rail.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Point kInset{485, 310};  // From the right edge, and above the centre.
constexpr double kHighest = 10;    // Any higher and the cancel button would be off the screen.
constexpr double kWaitingX = 600;
constexpr double kRestingX = 50;
constexpr double kStagger = 19;  // A tenth of a sheet.
constexpr Ms kFlightTime = 1000ms;
/// Where a torn-off sheet flies to, on the screen: 150 above the rail of a 16:9 screen, where the rail hangs 10 below
/// the top. A taller screen hangs the rail lower, and the sheet must still be gone before it has faded.
constexpr double kFlightEnd = -140;
constexpr Ms kTearInterval = 200ms;

}  // namespace

OrderRail::OrderRail(Group& parent, Kit& kit) : Group(parent), kit_(kit) {
    const Environment& env = kit.core.env;
    // Measured on the screen, where a kitchen shown smaller would bring the rail nearer the edge.
    const DrawnCanvas canvas(env);
    set_position({env.W - kInset.x, std::max(env.YC - kInset.y, canvas.drawn.yMin + kHighest / canvas.scale)});
}

void OrderRail::createOrderSheets(const CustomerOrder& order, const OrderSheet::CancelHandler& on_cancel) {
    remove_children();
    pile_.clear();
    for (const OrderedTaco& taco : order.recipes) {
        const auto sheet = add<OrderSheet>(kit_, taco, on_cancel);
        sheet->place({.x = kWaitingX,
                      .y = kStagger * static_cast<double>(pile_.size()),
                      .name = "order_group_" + std::to_string(pile_.size() + 1)});
        sheet->to_back();
        pile_.push_back(sheet);
    }
    deployOrderSheets();
}

void OrderRail::deployOrderSheets() {
    const auto waiting = std::ranges::find_if(pile_, [](const auto& sheet) { return sheet->x == kWaitingX; });
    if (waiting == pile_.end()) {
        dealt.emit();
        return settled.emit();
    }
    kit_.sound.order_appears();
    const auto next = [this] { deployOrderSheets(); };
    motion_ = (*waiting)->tween({.x = kRestingX, .time = 250ms, .easing = ease::out_circ, .on_complete = next});
}

void OrderRail::tearOffOrderSheet(OrderSheet& sheet) {
    send_flying(sheet, 0ms);
    std::erase(pile_, &sheet);
}

Ms OrderRail::tearOffOrderSheets() {
    Ms delay = 0ms;
    for (const auto& sheet : std::exchange(pile_, {})) {
        send_flying(*sheet, delay);
        delay += kTearInterval;
    }
    const double hanging = static_cast<double>(children().size());
    return kFlightTime + kTearInterval * (hanging - 1) + 50ms;
}

void OrderRail::send_flying(OrderSheet& sheet, Ms delay) {
    motion_ = sheet.tween({.y = content_to_local({0, kFlightEnd}).y,
                           .alpha = 0,
                           .time = kFlightTime,
                           .delay = delay,
                           .easing = ease::out_circ,
                           .on_start = [this] { kit_.sound.order_gone(); },
                           .on_complete =
                               [this, &sheet] {
                                   sheet.remove();
                                   settled.emit();
                               }});
}

void OrderRail::reorderOrderSheets(OrderSheet& sheet) {
    const auto found = std::ranges::find(pile_, Ref(&sheet));
    if (found == pile_.end() || orderSheetsAreInFlux()) return;
    top().tween({.y = sheet.y, .time = 200ms});
    motion_ = sheet.tween({.y = top().y, .time = 200ms, .on_complete = [this] { settled.emit(); }});
    std::iter_swap(pile_.begin(), found);
    for (const auto& each : pile_) each->to_back();
}

}  // namespace pellvane::kitchen
