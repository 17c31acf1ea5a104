#pragma once

#include <string>

#include "stores/room/good.hpp"
#include "stores/room/room.hpp"

namespace pellvane::store {

/// What Rovaz says unasked soon after the player comes in: that the truck needs mending, and that a new one is within
/// reach.
class RovazAdvice {
public:
    explicit RovazAdvice(Room& room) : room_(room), scope_(room.engine()) {}

    void check_for_truck_repair();
    /// `slot_machine` is null in a garage without one.
    void check_for_truck_purchase_hint(const Good& truck, const DisplayObject* slot_machine);
    /// Drops what he has not said yet.
    void cancel() { scope_.clear(); }

private:
    void push(std::string line, Point target);

    Room& room_;
    Scope scope_;
};

}  // namespace pellvane::store
