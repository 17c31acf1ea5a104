/*
 * Turns what the lookout has noticed into pointer moves. Creatures worth shooting and drops on the
 * road become jobs with an urgency, and the most urgent is taken up when the hands are ready. The
 * object chosen is remembered between calls, which steadies the next choice and lets a held press
 * follow it in the meantime.
 */
#include "autoplay/screens/gunner.hpp"

#include "core/core.hpp"

namespace pellvane::autoplay {

namespace {

constexpr int kIndestructible = 100000;
constexpr double kShellSpeed = 1.5;  ///< Px per ms.
constexpr double kMargin = 10;

// Urgencies. Nearness to the truck adds up to 1.
constexpr double kBystander = 0.5;
constexpr double kMeat = 0.8;
constexpr double kScrap = 2;
constexpr double kScrapSource = 2;
constexpr double kEnemy = 1.8;
constexpr double kLoyalty = 0.3;  ///< For the present target, because a change costs time.
constexpr double kThreat = 1;     ///< For a walker that is coming for the truck's lane.

bool yields_scrap(const Entity& entity) {
    const auto& loot = entity.definition.death_bits;
    return !loot.empty() && loot.front().reward.category == LootCategory::scrap;
}

// Creatures with custom behaviour are left out, and neighbouring lanes count: for a truck in lane
// 2, walkers in lanes 1 to 3 qualify.
bool comes_for(const Entity& entity, int lane) {
    const bool walker = !entity.definition.attack_sound.empty() && !entity.custom_behavior;
    return walker && std::abs(entity.lane - lane) <= 1;
}

double urgency_of(const Entity& entity, int truck_lane) {
    // It cannot be hurt while anybody rides on it.
    if (entity.id() == "entity_scavenger_mobile") return kBystander;
    // Returns before the threat is weighed, so a scrap carrier rates 2 in whatever lane it is,
    // while an ordinary walker on the roadway beside the truck rates 1 + 1.8 = 2.8.
    if (yields_scrap(entity)) return kScrapSource;
    const double threat = comes_for(entity, truck_lane) ? kThreat : 0;
    return threat + (entity.custom_behavior || entity.stage().is_roadway(entity.lane) ? kEnemy : kBystander);
}

// Slower projectiles are timed by distance: 300 px at 1.5 px per ms takes 200 ms.
Ms flight_time(const Truck& truck, Point to) {
    const bool instant =
        truck.projectile_type == ProjectileKind::bullet || truck.projectile_type == ProjectileKind::shotgun;
    return instant ? kStep : Ms{(to - truck.get_front()).length() / kShellSpeed};
}

}  // namespace

void Gunner::fight(const Stage& stage) {
    if (!stage.truck_intact()) return hands_.let_go();
    const std::vector<Job> all = jobs(stage);
    if (all.empty()) return hands_.let_go();
    const auto present = std::ranges::find_if(all, [this](const Job& job) { return job.object == target_; });
    if (hands_.ready()) return carry_out(std::ranges::max(all, {}, &Job::urgency), *truck_of(stage));
    if (present != all.end() && hands_.holding()) hands_.hold(present->at);
}

std::optional<Gunner::Job> Gunner::shot_at(const Lookout::Seen<Entity>& seen, const Truck& truck) const {
    const Entity& entity = *seen.thing;
    if (!entity.can_kill || entity.dead || entity.health <= 0 || entity.health >= kIndestructible) return {};
    if (!entity.tracked && entity.definition.death_bits.empty() && !entity.custom_behavior) return {};
    const Environment& env = truck.core.env;
    const double front = truck.get_front().x;
    // The box is moved to where it should be when the shot arrives, so the aim leads a moving
    // creature.
    const Bounds box = entity.hit_box().moved(seen.velocity * flight_time(truck, seen.at).count());
    const Bounds reach = box.overlap({front + kMargin, kMargin, env.W - kMargin, env.H - kMargin});
    if (reach.width() < 0 || reach.height() < 0) return {};
    // Falls from almost 1 at the truck's front to 0 at the right edge: with the front at 200, a
    // width of 1000 and a box starting at 400, it is 1 - 200 / 800 = 0.75.
    const double nearness = 1 - (reach.xMin - front) / (env.W - front);
    return Job{seen.thing, reach.centre(),
               urgency_of(entity, truck.current_lane) + nearness + (target_ == seen.thing.get() ? kLoyalty : 0)};
}

std::vector<Gunner::Job> Gunner::jobs(const Stage& stage) const {
    std::vector<Job> found;
    const Truck& truck = *truck_of(stage);
    if (truck.can_fire_gun && !stage.paused()) {
        for (const auto& seen : lookout_.entities()) {
            if (const auto job = shot_at(seen, truck)) found.push_back(*job);
        }
    }
    // A truck held still by a boss has only the boss to think of.
    if (truck.no_lane_changes && !found.empty()) return found;
    // Loot needs no gun, so it is listed even while the truck can't fire. Scrap at x 400 of 1000
    // rates 2 + 1 - 0.4 = 2.6.
    for (const auto& seen : lookout_.drops()) {
        const double urgency = reward_of(*seen.thing).category == LootCategory::scrap ? kScrap : kMeat;
        found.push_back({seen.thing, seen.at, urgency + 1 - seen.at.x / truck.core.env.W, true});
    }
    return found;
}

void Gunner::carry_out(const Job& job, const Truck& truck) {
    // The target is replaced before the early returns, so the next choice is weighed against this
    // job even if the press is only let go now.
    const bool same_target = std::exchange(target_, job.object) == job.object;
    if (job.loot || !truck.automatic) return hands_.click(job.at);
    // A press that came down on loot or a button has not pulled the trigger.
    if (hands_.holding() && !truck.gun.firing()) return hands_.let_go();
    same_target ? hands_.hold(job.at) : hands_.swing(job.at);
}

}  // namespace pellvane::autoplay
