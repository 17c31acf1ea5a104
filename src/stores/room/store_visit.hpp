#pragma once

#include <optional>

#include "stores/room/furniture.hpp"
#include "stores/room/room.hpp"
#include "stores/stock/decor.hpp"
#include "stores/store_view.hpp"

namespace pellvane::store {

/// One stay in a store, from the show of its scene to the hide. This is what the shop and the garage do alike: the
/// noise from the street, the taps on the keeper, the back control and the slot machine in the corner.
class StoreVisit {
public:
    StoreVisit(const StoreVisit&) = delete;
    virtual ~StoreVisit();

    virtual StoreView look() const;
    /// The leave check: asks first when there is something in the cart.
    void back_button_confirm();
    /// For the slot machine's overlay, as it opens and after it has closed.
    void pause();
    virtual void resume();
    /// The scene is about to hide.
    virtual void end() {}

protected:
    StoreVisit(Group& view, Stores& stores, const RoomPlan& plan, std::optional<Scenery> town_type);

    /// The keeper or his counter was tapped.
    virtual void check_out() = 0;
    virtual const Cart& cart() const = 0;
    /// From 1; 0 while no tutorial runs.
    virtual int tutorial_step() const = 0;
    virtual void leave_empty_handed() = 0;
    virtual void dump_cart() = 0;
    /// As the slot machine opens: moves what shows the player's money out of its way.
    virtual void put_money_away() = 0;
    /// The back control was taken, before the tutorial and the cart have their say.
    virtual void on_back() {}

    /// For the no of a question that leaves everything as it was.
    void carry_on();
    void take_back_key();
    /// One of the keeper's tips, unless the last was too recent.
    void give_hint(Cooldown& cooldown);
    /// Stands the machine there, or nearer that span of heights and, if it must, smaller, to keep within it.
    void add_slot_machine(const Decor& decor, Point at, Span upright = {});
    /// Where the wall's texts may begin, to the right of the counter that stands before the wall.
    [[nodiscard]] double right_of_counter() const;

    Stores& stores_;
    Core& core_;
    Kit& kit_;
    const Owned<Room> room_;
    Ref<Group> slot_machine_;  ///< Null when the room has none.

private:
    bool touch_slot_machine(const TouchEvent& event);
    void open_slot_machine();

    Cooldown back_hold_;
};

}  // namespace pellvane::store
