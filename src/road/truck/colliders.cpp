/*
 * Builds two fixed physics bodies from the corner lists below, scaled from chassis fractions to
 * the truck's pixels. Each body sits on a group in the given parent, and that group copies the
 * truck's position every frame.
 */
#include "road/truck/colliders.hpp"

#include "core/core.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

// Fractions of the chassis.
const std::vector<Point> kRoof{{0.071, -0.712}, {0.822, -0.712}, {0.822, -0.66}, {0.071, -0.66}};
const std::vector<Point> kBonnet{{0.799, -0.647}, {0.881, -0.41}, {0.781, -0.41}, {0.781, -0.647}};

Ref<Group> add_collider(Truck& truck, Group& parent, std::vector<Point> corners) {
    for (Point& corner : corners) corner = truck.look.to_pixels(corner);
    const CollisionFilter filter =
        truck.core.collision_filter.create_filter("truck", {"bit_r1", "bit_r2", "bit_r3", "bit_top", "bit_bottom"});
    const auto collider = parent.add_group({.at = truck.position()});
    collider->add_body({.type = BodyType::fixed, .filter = filter, .shape = std::move(corners)});
    // The callback keeps plain references to the truck and to its own group, so the group must be
    // gone before the truck is.
    collider->each_frame([&truck, &follower = *collider] { follower.set_position(truck.position()); });
    return collider;
}

}  // namespace

TruckColliders::TruckColliders(Truck& truck, Group& parent)
    : roof_(add_collider(truck, parent, kRoof)), front_(add_collider(truck, parent, kBonnet)) {}

}  // namespace pellvane
