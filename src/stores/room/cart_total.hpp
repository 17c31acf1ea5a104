#pragma once

#include <limits>

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "kit/controls/framed_plate.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// The running total of a cart. It slides in when it is first given an amount, and pulses at every later one.
class CartTotal : public Group {
public:
    CartTotal(Group& parent, Kit& kit, Currency currency, Point resting_place);

    /// Green while the player's money covers it, else red.
    void show(int amount, bool covered = true);
    void hide_backing() { box_->isVisible = false; }
    /// Slides up out of sight while the slot machine is in front, and back down after.
    void stow(bool stowed);
    /// Keeps the whole total between those x, as it grows: it moves from its resting place if it must, and where
    /// even that is not enough, it shrinks.
    void keep_between(double left, double right);

private:
    void lay_out();

    Kit& kit_;
    double resting_x_;
    double resting_y_;
    double left_limit_ = -std::numeric_limits<double>::infinity();
    double right_limit_ = std::numeric_limits<double>::infinity();
    double fit_ = 1;  ///< Its scale, which pulses lengthwise.
    Ref<FramedPlate> box_;
    Ref<Text> number_;
    Ref<Text> dollar_;  ///< Null for scrap.
};

}  // namespace pellvane::store
