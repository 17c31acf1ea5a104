#include "autoplay/screens/arsenal.hpp"

#include "core/core.hpp"
#include "road/run/run.hpp"
#include "road/truck/upgrades.hpp"

namespace pellvane::autoplay {

namespace {

constexpr double kDashBelow = 0.45;  ///< Of full health.
constexpr double kCrowdBelow = 0.6;  ///< Of full health: then a crowd is worth a rocket.
constexpr int kCrowd = 3;            ///< Creatures on screen.
constexpr Ms kRocketInterval = 1200ms;
constexpr double kRocketReach = 250;  ///< Ahead of the truck, where the rocket comes down.

bool is_boss(const Entity& entity) {
    return entity.custom_behavior || entity.behaviors.has_module();
}

double health_share(const Run& run) {
    return static_cast<double>(run.truck->vitals.health()) / run.truck->stats.max_health;
}

}  // namespace

bool Arsenal::use(const Run& run) {
    for (const StateId calm : {StateId::end, StateId::pause, StateId::death, StateId::ftue, StateId::credits}) {
        if (run.states.is_in(calm)) return false;
    }
    return dash(run) || fire_rocket(run);
}

bool Arsenal::dash(const Run& run) {
    if (!run.states.is_in(StateId::normal) || !run.truck->upgrades.has(kSupercharger)) return false;
    if (!run.trip.final_level && health_share(run) > kDashBelow) return false;
    return hands_.click("hud-charger");
}

bool Arsenal::fire_rocket(const Run& run) {
    const Truck& truck = *run.truck;
    if (!truck.core.env.has_mouse() || !truck.upgrades.launcher_active() || !truck.can_fire_gun ||
        run.stage->paused()) {
        return false;
    }
    if (truck.engine().now() < next_rocket_ || !worth_a_rocket(run)) return false;
    next_rocket_ = truck.engine().now() + kRocketInterval;
    hands_.point_and_key({truck.get_front().x + kRocketReach, run.stage->lane(truck.current_lane).y - 1}, "space");
    return true;
}

bool Arsenal::worth_a_rocket(const Run& run) const {
    int creatures = 0;
    for (const auto& seen : lookout_.entities()) {
        const Entity& entity = *seen.thing;
        if (entity.dead || !entity.can_kill || entity.health <= 0) continue;
        if (is_boss(entity)) return true;
        if (entity.tracked) ++creatures;
    }
    return creatures >= kCrowd && health_share(run) < kCrowdBelow;
}

}  // namespace pellvane::autoplay
