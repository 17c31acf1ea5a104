#pragma once

#include "core/kinds.hpp"
#include "engine/display/group.hpp"
#include "stores/stores.hpp"

namespace pellvane::store {

/// Money on its way between the HUD's counters and the slot machine. It only shows; the caller does the paying.
class MoneyShow : public Group {
public:
    MoneyShow(Group& parent, Stores& stores) : Group(parent), stores_(stores), core_(stores.core) {}

    void show_cost(Currency currency, int cost);
    /// `tray` is where the prize comes from, on the canvas.
    void show_prize(Currency currency, int prize, bool big, const Bounds& tray);
    /// Pieces of a prize have yet to set off.
    bool winning() const { return showers_ > 0; }

private:
    std::optional<Point> counter_of(Currency currency) const;
    std::string amount_text(Currency currency, int amount) const;
    Picture& add_piece(Currency currency, const Place& place);
    void feed_piece(Currency currency, Point counter);
    void throw_piece(Currency currency, Point counter, const Bounds& tray);
    void fly(Picture& piece, const std::array<Point, 4>& controls);

    Stores& stores_;
    Core& core_;
    int showers_ = 0;
};

}  // namespace pellvane::store
