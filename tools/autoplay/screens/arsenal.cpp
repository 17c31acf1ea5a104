#include "autoplay/screens/arsenal.hpp"

#include "core/core.hpp"
#include "road/bosses/devil_son.hpp"
#include "road/run/run.hpp"
#include "road/truck/upgrades.hpp"

namespace pellvane::autoplay {

namespace {

constexpr double kDashBelow = 0.45;   ///< Of full health.
constexpr double kRescueBelow = 0.6;  ///< Of full health: then a boss or a crowd is worth a rocket on the way.
constexpr int kCrowd = 3;             ///< Creatures on screen.
constexpr Ms kRocketInterval = 1200ms;
/// The last bosses have the health of a dozen rockets or more, so there they go as fast as the hands allow.
constexpr Ms kLastBossRocketInterval = 400ms;
constexpr double kRocketReach = 250;  ///< Ahead of the truck, where the rocket comes down.

/// A missile hits everything on screen, and a barrel that it bursts hurts the truck if it is close. Its blast, with
/// room for the barrel to come nearer while the missile flies and for the blast's edge.
constexpr char kBarrel[] = "entity_boombarrel";
constexpr Point kBlastCentre{0, -36};
constexpr Size kBlastSize{460, 240};
constexpr Ms kMissileFlight = 300ms;

bool is_boss(const Entity& entity) {
    return entity.custom_behavior || entity.behaviors.has_module();
}

double health_share(const Run& run) {
    return static_cast<double>(run.truck->vitals.health()) / run.truck->stats.max_health;
}

bool blast_reaches(const Truck& truck, const Lookout::Seen<Entity>& barrel) {
    const Entity& entity = *barrel.thing;
    if (std::abs(truck.current_lane - entity.lane) > 1) return false;
    const Point landing = barrel.at + barrel.velocity * static_cast<double>(kMissileFlight.count());
    const Bounds blast = Bounds::around(landing + kBlastCentre, kBlastSize);
    return std::ranges::any_of(truck.get_hitbox(), [&](const Bounds& box) { return box.meets(blast); });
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
    if (truck.engine().now() < next_rocket_) return false;
    const std::optional<Ms> interval = rocket_interval(run);
    if (!interval) return false;
    next_rocket_ = truck.engine().now() + *interval;
    hands_.point_and_key({truck.get_front().x + kRocketReach, run.stage->lane(truck.current_lane).y - 1}, "space");
    return true;
}

/// Rockets are kept for the devil son, whose blows can't be dodged, so that only damage beats it. Before the last trip
/// they go only where the truck is in a bad way.
std::optional<Ms> Arsenal::rocket_interval(const Run& run) const {
    bool boss = false;
    bool last_boss = false;
    int creatures = 0;
    for (const auto& seen : lookout_.entities()) {
        const Entity& entity = *seen.thing;
        if (entity.dead || entity.health <= 0) continue;
        if (entity.definition.id == kBarrel && blast_reaches(*run.truck, seen)) return std::nullopt;
        if (!entity.can_kill) continue;
        boss = boss || is_boss(entity);
        last_boss = last_boss || entity.definition.id == kDevilSonId;
        if (entity.tracked) ++creatures;
    }
    if (last_boss) return kLastBossRocketInterval;
    // On the last trip every rocket is worth more against the devil son than anything met before it.
    if (run.trip.final_level) return std::nullopt;
    if ((boss || creatures >= kCrowd) && health_share(run) < kRescueBelow) return kRocketInterval;
    return std::nullopt;
}

}  // namespace pellvane::autoplay
