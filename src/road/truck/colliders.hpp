#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

class Truck;

/// The roof and the bonnet as loose things feel them. They lie outside the truck, so that their x and y are the
/// physics world's, and follow it.
class TruckColliders {
public:
    TruckColliders(Truck& truck, Group& parent);

private:
    Owned<Group> roof_;
    Owned<Group> front_;
};

}  // namespace pellvane
