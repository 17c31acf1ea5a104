#pragma once

#include "stores/room/room.hpp"

namespace pellvane::store {

/// Teaches buying in three steps: pick two, put one back, pay. Only its completion is saved.
class ShopTutorial {
public:
    explicit ShopTutorial(Room& room) : room_(room) {}

    /// `first_good` is where the first arrow points.
    void begin(Point first_good);

    /// On a canvas lower than the shop was drawn for, the arrow that shows the cart comes from its side, as the
    /// poster hangs just above it there.
    static bool points_at_cart_from_side(const Environment& env) { return env.fit_scale(canvas_height) < 1; }

    bool active() const { return index() != 0; }
    /// The step on show, from 1; 0 when there is none.
    int index() const { return step_ <= pay ? step_ : 0; }

    /// A good went into that slot of the cart.
    void track_shelf_click(Point slot);
    void track_cart_click(bool cart_empty);
    /// Gives whether the tap on the register may go on.
    bool track_register_click();
    /// The purchase was declined.
    void back_to_last_step();
    void mark_completed();

private:
    enum Step { off, pick, put_back, pay, confirming };

    void go_to(Step step);

    Room& room_;
    Step step_ = off;
    int shelf_click_ = 0;
    Point ftue_item_;
    Point ftue_cart_;
    Owned<Group> shown_;
};

}  // namespace pellvane::store
