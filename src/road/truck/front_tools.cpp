/*
 * Finds the entities in a strip ahead of the truck, in its current lane, and lets the hammer or
 * the scoop act on them. The hammer makes one swing for whatever is there, while the scoop deals
 * with each entity in turn.
 */
#include "road/truck/front_tools.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

/// Px ahead of the truck's front.
struct Reach {
    double from, to;
};

constexpr Reach kHammerReach{50, 100};
constexpr Reach kScoopReach{10, 40};

// With the front at x = 300, the hammer's strip runs from 350 to 400 and the scoop's from 310 to
// 340.
std::vector<Ref<Entity>> entities_within(Reach reach, const Truck& truck, const Stage& stage) {
    const double front = truck.get_front().x;
    return stage.entities.get_entities_within_bounds({front + reach.from, 0, front + reach.to, truck.core.env.H},
                                                     truck.current_lane);
}

void shove(Entity& entity, Truck& truck, const Stage& stage) {
    Random& rnd = truck.core.rnd;
    const auto [upper, middle, lower] = kRoadLanes;
    const int to_lane = entity.lane != middle ? middle : rnd() > 0.5 ? upper : lower;
    // An entity already on its way to another lane is let be, but one that is shifting into the
    // truck's lane is shoved out again.
    if (entity.shifting_to && entity.shifting_to != truck.current_lane) return;
    // A town has no such lanes: there the creature stays in the scoop.
    if (stage.find_lane(to_lane)) entity.shift_lane(to_lane);
    entity.take_damage(rnd(100, 200));
}

}  // namespace

void work_hammer(Truck& truck, Stage& stage) {
    // Dereferenced unchecked, so call this only while a hammer is fitted.
    Hammer& hammer = *truck.upgrades.hammer();
    if (hammer.hammering()) return;
    const auto ahead = entities_within(kHammerReach, truck, stage);
    // all_of is also true for an empty list, so nothing ahead means no swing.
    if (std::ranges::all_of(ahead, [](const Ref<Entity>& entity) { return entity->ignore_hammer; })) return;
    // The truck may be gone by the time the swing calls back, hence the weak reference.
    hammer.on_fire(truck.current_lane, [weak = Weak<Truck>(&truck)] {
        if (weak) weak->vitals.wear_hammer();
    });
}

void work_scoop(Truck& truck, Stage& stage) {
    for (const auto& entity : entities_within(kScoopReach, truck, stage)) {
        if (entity->grounded) {
            entity->take_damage(DamageAmount::max());
            truck.core.shake_display(2);
        } else if (!entity->airborne && !entity->ignore_scoop) {
            shove(*entity, truck, stage);
        }
    }
}

}  // namespace pellvane
