/*
 * Scrolls a strip of 43 pictures down behind the window by tweening its y, and reads the symbol on
 * the pay line back from that y. Long runs are split into legs to the last resting place, each
 * followed by a jump to the strip's start, which copies of the symbols in view hide. A spin calls
 * back after its bounce, and tease chains nudges and respins through such callbacks, so it has to
 * start with the reel at rest.
 */
#include "stores/slots/reel.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/display/shakes.hpp"
#include "core/numbers.hpp"
#include "engine/display/shapes.hpp"

namespace pellvane::store {
namespace {

constexpr double kSymbolHeight = Reel::kWindow.height / 3;
constexpr double kSymbolWidth = 162;
constexpr double kSpeed = 2.5;  // Pixels a millisecond.

constexpr int kRepeated = 3;
constexpr int kPositions = kSymbolsToAReel + kRepeated;
// A reel comes to rest between these.
constexpr int kFirstRest = 5;
// A stop at 5 shows places 4 to 6 and one at 41 shows 40 to 42, so the window holds no repeated
// places and both neighbours can be looked up.
constexpr int kLastRest = 41;

int position_at(double offset) {
    return round_to_int(offset / kSymbolHeight) + 1;
}

}  // namespace

Reel::Reel(Group& parent, Kit& kit, Symbols symbols)
    : Container(parent, kWindow), kit_(kit), selected_(std::move(symbols)), strip_(add_group({.y = kSymbolHeight})) {
    pictures_.resize(kPositions);
    for (int position = 1; position <= kPositions; ++position) {
        show_symbol(position, get_icon_at(position <= kRepeated ? position + kRepeated : position));
    }
    add_picture("_gfx/slotmachine/sm_shadow.png");
    add_rect({kWindow.width, 3}, {.alpha = 0.2, .fill = colors::black});
}

int Reel::get_active_index() const {
    return position_at(strip_->y);
}

// The symbols start at place 4, so 4 reads selected_[0] and 43 reads selected_[39]. Places 1 to 3
// are logged and clamped to 4, which is why the constructor asks for 4 to 6 to fill them.
const std::string& Reel::get_icon_at(int position) const {
    if (position <= kRepeated || position > kPositions) {
        kit_.core.log.error("Roll index (" + std::to_string(position) + ") out of bounds!");
        position = std::clamp(position, kRepeated + 1, kPositions);
    }
    return selected_[static_cast<std::size_t>(position - kRepeated - 1)];
}

void Reel::show_symbol(int position, const std::string& symbol) {
    Ref<Picture>& picture = pictures_[static_cast<std::size_t>(position - 1)];
    picture.discard();
    picture = strip_->add_picture(catalogue().at(symbol).img, {.y = -(position - 1) * kSymbolHeight});
    picture->set_scale(std::min({1.5, kSymbolWidth / picture->width(), kSymbolHeight / picture->height()}));
}

void Reel::move_to(int position, Callback arrived) {
    if (position < 1 || position > kPositions) {
        kit_.core.log.error("Index (" + std::to_string(position) + ") out of bounds for roll transition operation!");
        position = std::clamp(position, 1, kPositions);
    }
    const double offset = (position - 1) * kSymbolHeight;
    // Ends the leg of a running loop, so that two tweens do not pull at the same y.
    movement_.cancel();
    movement_ = strip_->tween(
        {.y = offset, .time = Ms(std::abs(offset - strip_->y) / kSpeed), .on_complete = std::move(arrived)});
}

// From 41, places 1 to 3 take the symbols of 40 to 42, and y then puts place 2 on the line, so the
// same three stay in view. The place must be read before y changes.
void Reel::reset_roll() {
    const int shown = get_active_index();
    for (int position = 1; position <= kRepeated; ++position) show_symbol(position, get_icon_at(shown + position - 2));
    strip_->y = kSymbolHeight;
}

// A 1000ms spin covers 2500 pixels, about 22 symbols. From place 30 the target is 52, so the strip
// runs to 41, wraps to 2 and has 52 - 42 = 10 symbols left, ending at 12. A leftover below three
// symbols still runs on to place 5.
void Reel::spin(Ms time, Callback at_rest) {
    const int target = position_at(strip_->y + kSpeed * time.count());
    if (target <= kLastRest) {
        return move_to(std::max(target, kFirstRest), [this, at_rest] { stop_with_bounce(at_rest); });
    }
    move_to(kLastRest, [this, target, at_rest] {
        reset_roll();
        spin(Ms((target - kLastRest - 1) * kSymbolHeight / kSpeed), at_rest);
    });
}

void Reel::spin_loop() {
    move_to(kLastRest, [this] {
        reset_roll();
        spin_loop();
    });
}

void Reel::stop_with_bounce(Callback at_rest) {
    kit_.sound.play("slot-roll-stop");
    const auto settle = [this, rest = strip_->y, at_rest = std::move(at_rest)] {
        strip_->tween({.y = rest, .time = 100ms, .easing = ease::in_out_sine, .on_complete = at_rest});
    };
    strip_->tween({.y = strip_->y + kSymbolHeight / 2, .time = 100ms, .easing = ease::out_sine, .on_complete = settle});
}

void Reel::tease(const std::string& target, Callback at_rest) {
    const int position = get_active_index();
    const ReelWindow window{get_icon_at(position + 1), get_icon_at(position), get_icon_at(position - 1)};
    const Callback retry = [this, target, at_rest] { tease(target, at_rest); };
    switch (tease_roll(window, target, kit_.core.rnd)) {
        case Tease::none: return at_rest();
        case Tease::drop: return adjust(1, retry);
        case Tease::raise: return adjust(-1, retry);
        case Tease::respin:
            kit_.sound.play("slot-newspin");
            after(700ms, [this, retry] { rattle([this, retry] { spin(1000ms, retry); }); });
    }
}

void Reel::adjust(int direction, Callback at_rest) {
    const int target = get_active_index() + direction;
    // At place 41 a drop would need 42, so the callback runs at once with the strip unmoved, and
    // tease rolls again.
    if (target < kFirstRest || target > kLastRest) return at_rest();
    const auto slip = [this, target, at_rest = std::move(at_rest)] {
        strip_->tween(
            {.y = (target - 1) * kSymbolHeight, .time = 500ms, .easing = ease::out_back, .on_complete = at_rest});
    };
    after(700ms, [this, slip] {
        kit_.sound.play("slot-slip");
        rattle(slip);
    });
}

void Reel::rattle(Callback then) {
    do_shake_object(*strip_, {.count = 5, .axis = Axis::y, .distance = 15});
    after(600ms, std::move(then));
}

}  // namespace pellvane::store
