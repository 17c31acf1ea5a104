#pragma once

#include "stores/room/room.hpp"

namespace pellvane::store {

/// Rovaz walks off to work on the truck. If it is damaged he mends it, and bits of it come flying into the room.
class RepairShow : public Group {
public:
    /// The bits land on a floor centred at `floor_y`.
    RepairShow(Group& parent, Room& room, double floor_y);

    void walk_back();

private:
    void work();
    void rain_scrap();
    void throw_piece();
    void on_removed() override;

    Weak<Room> room_;
    Core& core_;
    Kit& kit_;
    double floor_y_;
    bool uses_physics_ = false;
};

}  // namespace pellvane::store
