#pragma once

#include <limits>

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// The running total of a cart. It slides in when it is first given an amount, and pulses at every later one.
class CartTotal : public Group {
public:
    CartTotal(Group& parent, Kit& kit, Currency currency, Point resting_place);

    /// Green while the player's money covers it, else red.
    void show(int amount, bool covered = true);
    void hide_backing() { box_->isVisible = false; }
    /// Keeps the whole total left of that x, as it grows, moving it left of its resting place if it must.
    void keep_left_of(double x) { right_limit_ = x; }

private:
    void lay_out();

    Kit& kit_;
    double resting_x_;
    double resting_y_;
    double right_limit_ = std::numeric_limits<double>::infinity();
    Ref<Rectangle> box_;
    Ref<Text> number_;
    Ref<Text> dollar_;  ///< Null for scrap.
};

}  // namespace pellvane::store
