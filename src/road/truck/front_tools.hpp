#pragma once

namespace pellvane {

class Stage;
class Truck;

// The two parts that work by themselves on what the truck drives into. Each is called every frame while it is fitted.

/// Swings at any creature that comes within its reach.
void work_hammer(Truck& truck, Stage& stage);

/// Shoves creatures into another lane and smashes obstacles.
void work_scoop(Truck& truck, Stage& stage);

}  // namespace pellvane
