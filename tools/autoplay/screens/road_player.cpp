#include "autoplay/screens/road_player.hpp"

#include "autoplay/screens/menu_players.hpp"
#include "road/run/run.hpp"
#include "road/stage/lane_layouts.hpp"

namespace pellvane::autoplay {

namespace {

constexpr Ms kLookAhead = 900ms;
constexpr Ms kLaneChangeInterval = 300ms;
constexpr double kSwipeLength = 100;
constexpr Ms kSwipeTime = 80ms;
constexpr int kLaneChangeLesson = 1;

// Dangers, in health that is likely to be lost.
constexpr double kShotDanger = 100;
constexpr double kBossLaneDanger = 60;
constexpr double kBossChargeDanger = 800;
/// Of full health: rocks, potholes and spikes take a share rather than a number of points.
constexpr double kObstacleShare = 0.35;
constexpr double kCollisionBlows = 2;  ///< Running into a creature hurts as much as that many of its blows.
constexpr double kReachShare = 0.25;   ///< Of a blow, for standing within reach of a creature that has not swung yet.

bool is_boss(const Entity& entity) {
    return entity.custom_behavior || entity.behaviors.has_module();
}

/// It will be level with the truck within the look ahead.
bool comes_level(const Lookout::Seen<Entity>& seen, const Truck& truck) {
    const Bounds now = seen.thing->internal_box();
    const Bounds swept = now.united(now.moved(seen.velocity * kLookAhead.count()));
    return swept.xMin <= truck.get_front().x && swept.xMax >= truck.get_back();
}

double danger_in_own_lane(const Lookout::Seen<Entity>& seen, const Truck& truck) {
    const Entity& entity = *seen.thing;
    const bool boss = is_boss(entity);
    if (!comes_level(seen, truck)) return boss ? kBossLaneDanger : 0;
    if (boss) return kBossChargeDanger;
    // What lies on the road hurts by a share of the health, whatever its own figures say.
    if (entity.grounded) return kObstacleShare * truck.stats.max_health;
    return kCollisionBlows * entity.max_damage;
}

/// Walkers that strike, as opposed to what lies on the road.
bool swings(const Entity& entity) {
    return !entity.definition.attack_sound.empty() && !is_boss(entity);
}

/// A creature that walks up beside the truck strikes the lane that the truck was in when it began to swing.
double danger_beside(const Lookout::Seen<Entity>& seen, const Lookout& lookout, int lane, const Truck& truck) {
    const Entity& entity = *seen.thing;
    if (!swings(entity) || !comes_level(seen, truck)) return 0;
    if (lookout.sees_swing(seen)) return entity.lane_to_attack == lane ? entity.max_damage : 0;
    return kReachShare * entity.max_damage;
}

}  // namespace

void RoadPlayer::play() {
    const Run& run = *game_.run.current;
    if (run.states.is_in(StateId::death)) return leave_game_over(seat_);
    if (answer_prompts(run) || follow_tutorial(run)) return;
    lookout_.watch(*run.stage);
    if (!steer(run) && !arsenal_.use(run)) gunner_.fight(*run.stage);
}

bool RoadPlayer::answer_prompts(const Run& run) {
    if (run.states.is_in(StateId::pause)) return hands_.click("play");
    if (game_.engine.now() < next_glance_) return false;
    next_glance_ = game_.engine.now() + kReactionTime;
    // A closed tip takes a while to fade, and a click on it meanwhile only starts the fade again.
    return hands_.click("alert-button-1") || (hands_.sees_plainly("close-tip") && hands_.click("close-tip")) ||
           (run.do_credits() && hands_.click("back"));
}

bool RoadPlayer::follow_tutorial(const Run& run) {
    if (!run.states.is_in(StateId::ftue) || core_.inv.getItem<ActionFtue>()->current_step > kLaneChangeLesson + 1) {
        return false;
    }
    if (core_.inv.getItem<ActionFtue>()->current_step == kLaneChangeLesson) {
        change_lane(*run.truck, run.truck->current_lane == kRoadLanes.front() ? 1 : -1);
    } else {
        hands_.click(core_.env.centre());
    }
    hands_.wait(kLaneChangeInterval);
    return true;
}

bool RoadPlayer::steer(const Run& run) {
    if (game_.engine.now() < next_lane_change_ || run.truck->no_lane_changes) return false;
    const int lane = run.truck->current_lane;
    int best = lane;
    double least = danger_in(lane, run);
    for (const int other : {lane - 1, lane + 1}) {
        if (least == 0 || !run.stage->can_change_lanes(other)) continue;
        const double danger = danger_in(other, run);
        if (danger < least) std::tie(best, least) = std::pair(other, danger);
    }
    if (best != lane) change_lane(*run.truck, best - lane);
    return best != lane;
}

double RoadPlayer::danger_in(int lane, const Run& run) const {
    double danger = 0;
    for (const auto& seen : lookout_.entities()) {
        const Entity& entity = *seen.thing;
        if (entity.dead || (entity.max_damage == 0 && !entity.grounded)) continue;
        if (entity.lane == lane) danger += danger_in_own_lane(seen, *run.truck);
        if (std::abs(entity.lane - lane) == 1) danger += danger_beside(seen, lookout_, lane, *run.truck);
    }
    for (const auto& seen : lookout_.enemy_shots()) {
        const bool to_come = seen.at.x > run.truck->get_back();
        if (to_come && run.stage->lane(lane).group == seen.thing->parent()) danger += kShotDanger;
    }
    return danger;
}

void RoadPlayer::change_lane(const Truck& truck, int step) {
    next_lane_change_ = game_.engine.now() + kLaneChangeInterval;
    if (core_.env.has_mouse()) return hands_.key(step < 0 ? "up" : "down");
    const Point thumb{truck.get_front().x / 2, core_.env.YC};
    hands_.drag(thumb, thumb + Point{0, step * kSwipeLength}, kSwipeTime);
}

}  // namespace pellvane::autoplay
