/*
 * Runs a timed chase against a cop car that fights in three stages, each with its own weapon.
 * Entry drives the car to its station and arms it; update then schedules one attack at a time,
 * with action_ as the lock that keeps attacks, entrance and departure apart. The truck's
 * next_stage callback disarms the car and makes it invulnerable until the new weapon is in hand.
 * The chase ends with the car destroyed, the player dead, or the time up, when the car drops back
 * and may ram the truck.
 */
#include "road/bosses/states/cop_chase_state.hpp"

#include "core/core.hpp"
#include "progress/progress.hpp"
#include "road/stage/lane_layouts.hpp"

namespace pellvane {

namespace {

constexpr int kBaseHealth = 4000;
constexpr int kHealthPerRank = 3000;
constexpr Ms kBaseTimeLimit = 60s;
constexpr Ms kTimeLessPerRank = 2900ms;
constexpr int kLastEasyRank = 4;
constexpr std::array kEasyWeapons{"colt", "shotty", "bazooka"};
constexpr std::array kHardWeapons{"gilded-colt", "sniper", "grenades"};

constexpr Ms kDriveTime = 3000ms;
constexpr Ms kStunTime = 2000ms;
constexpr int kLastStage = 3;
constexpr std::array kSpikeChances{0.0, 0.25, 0.4};
constexpr double kReaimChance = 0.75;
constexpr double kPartingSwerveChance = 0.34;
constexpr Point kSpikeToss{100, 50};

}  // namespace

ChaseTerms chase_terms(int weapon_rank) {
    const int above_first = weapon_rank - 1;
    // Rank 1 gives 4000 health and 60 s. Rank 5 gives 4000 + 4 × 3000 = 16000 health, 60 − 4 × 2.9
    // = 48.4 s and the first of the harder weapon sets.
    return {.health = kBaseHealth + kHealthPerRank * above_first,
            .time_limit = kBaseTimeLimit - kTimeLessPerRank * above_first,
            .weapons = weapon_rank > kLastEasyRank ? kHardWeapons : kEasyWeapons};
}

void CopChaseState::on_transition_to(const StateChange& change) {
    if (change.begin) begin();
}

void CopChaseState::on_transition_away(const StateChange& change) {
    if (change.cop_escape) copcar_->tracked = false;
    // The quest hears of an escape or a win, but not of a chase that ended with the player's
    // death.
    if (change.cop_escape || change.success) run_.services.stage.progress.quests.set_cop_destroyed(change.success);
    if (change.death) drive_off();
}

void CopChaseState::update(Ms elapsed) {
    duration_ += elapsed;
    // Time runs on during an attack or the entrance, but the car leaves only when it is idle, so
    // the chase can outlast its limit by the length of that action.
    if (action_ != Action::none) return;
    if (duration_ >= terms_.time_limit) return leave();
    if (!armed_) return;
    // Set now, not when the attack starts, or each update during the 1 to 1.5 s wait would
    // schedule another.
    action_ = Action::attack;
    copcar_->after(Ms{run_.core.rnd(1000, 1500)}, [this] { attack(); });
}

void CopChaseState::begin() {
    terms_ = chase_terms(run_.truck->gun.weapon_rank());
    copcar_ = bring_in_vehicle<CopCar>(kCopCarId);
    copcar_->restart_with(terms_.health);
    copcar_->death_notify = [this] { win(); };
    copcar_->vehicle->next_stage = [this] { next_stage(); };
    copcar_->laj->set_active_lane(copcar_->lane);
    copcar_->laj->hide();
    copcar_->drive_to({.x = copcar_->station_x(), .time = kDriveTime, .easing = ease::out_quad, .on_complete = [this] {
                           take_up_station();
                       }});
}

void CopChaseState::take_up_station() {
    // Hit hard on the way in, he skips his entrance: the change of weapon arms him.
    if (stage_ != 1) return;
    // This holds off both attacks and departure until arm has finished.
    action_ = Action::entering;
    follow_truck();
    copcar_->after(1000ms, [this] { copcar_->laj->show(); });
    copcar_->after(1750ms, [this] {
        copcar_->laj->do_surprise([this] {
            // If a stage change came during the surprise, next_stage has its own arm under way,
            // and a second one must not start.
            if (stage_ == 1) arm();
        });
    });
}

void CopChaseState::arm() {
    // Stages count from 1 and the weapons from 0, so stage 3 takes entry 2.
    copcar_->laj->get_weapon(terms_.weapons.at(static_cast<std::size_t>(stage_ - 1)), [this] {
        armed_ = true;
        // The car can be hurt again only once the weapon is in hand, so no stage can be skipped
        // while it rearms.
        copcar_->invulnerable = false;
        // Only the entrance is released here. A departure that has begun must keep its lock.
        if (action_ == Action::entering) action_ = Action::none;
    });
}

void CopChaseState::next_stage() {
    if (action_ == Action::leaving) return;
    copcar_->invulnerable = true;
    armed_ = false;
    // This also abandons an attack that has not fired yet, since fire checks for Action::attack.
    action_ = Action::none;
    ++stage_;
    copcar_->laj->snap_upright();
    copcar_->laj->eject_weapon();
    // One hit can pass both thresholds.
    rearming_.cancel();
    rearming_ = copcar_->after(kStunTime, [this] { arm(); });
}

void CopChaseState::attack() {
    // The lane has to be tested first: steer_to calls nothing when the car is there already, and
    // the attack would never fire or release action_.
    if (copcar_->in_players_lane()) return fire(false);
    follow_truck([this] { fire(true); });
}

void CopChaseState::fire(bool after_swerve) {
    if (action_ != Action::attack) return;
    // The chance is 0 in stage 1, 0.25 in stage 2 and 0.4 in stage 3, and only for a shot that
    // follows a swerve.
    if (after_swerve && chance(kSpikeChances.at(static_cast<std::size_t>(stage_ - 1)))) throw_spikes();
    const auto reaim = [this, after_swerve](int) {
        // Only in the last stage can the car correct its lane while firing, after a truck that has
        // moved away.
        if (after_swerve && stage_ == kLastStage && !copcar_->in_players_lane() && chance(kReaimChance)) follow_truck();
    };
    // Freeing action_ when the shot is done lets update schedule the next attack or the departure.
    copcar_->laj->fire_weapon([this] { action_ = Action::none; }, reaim);
}

void CopChaseState::throw_spikes() {
    for (const int lane : kRoadLanes) {
        if (lane != copcar_->lane) throw_spikes_into(lane);
    }
}

void CopChaseState::throw_spikes_into(int lane) {
    const Ref<Entity> spikes = run_.stage->entities.spawn_entity("entity_spikes", lane, copcar_->vehicle->x + 100);
    // The road's movement is stopped during the toss, so that it does not compete with the tween
    // for x. move() starts it again once the spikes have unfolded.
    spikes->cancel_tweens(kRoadMovement);
    // They start 50 above their resting height and the toss brings them down by 50, so they land
    // at the height they were spawned at, 200 ahead of the vehicle's x.
    spikes->place({.y = spikes->y - kSpikeToss.y, .scale = 0.2});
    const auto unfold = [&spikes = *spikes] {
        spikes.tween(
            {.scale = 1, .time = 250ms, .easing = ease::out_back, .on_complete = [&spikes] { spikes.move(); }});
    };
    spikes->tween({.x = kSpikeToss.x,
                   .y = kSpikeToss.y,
                   .delta = true,
                   .time = 350ms,
                   .easing = ease::in_back,
                   .on_complete = unfold});
}

void CopChaseState::leave() {
    action_ = Action::leaving;
    // A weapon change still waiting would otherwise arm the car as it leaves.
    rearming_.cancel();
    copcar_->laj->snap_upright();
    copcar_->laj->hide();
    // The possible swerve comes just after the drive starts at 500 ms, and so decides whether the
    // car is in the truck's lane when it draws level.
    copcar_->after(600ms, [this] {
        if (!copcar_->in_players_lane() && chance(kPartingSwerveChance)) follow_truck();
    });
    const double front = run_.truck->get_front().x;
    copcar_->drive_to({.x = front,
                       .time = 750ms,
                       .delay = 500ms,
                       .easing = ease::in_sine,
                       .on_complete = [this, gap = copcar_->vehicle->x - front] { ram_or_pass(gap); }});
}

void CopChaseState::ram_or_pass(double gap) {
    // The car goes on past the truck's front by twice the gap: from 700 with the front at 500 the
    // gap is 200, and it ends at 100.
    copcar_->drive_to({.x = -2 * gap, .delta = true, .time = 1500ms, .easing = ease::out_sine, .on_complete = [this] {
                           // A ram ends the state at once while this drive goes on, so the check
                           // keeps the end from being set a second time.
                           if (is_current()) run_.states.set_state(StateId::end, {.cop_escape = true});
                       }});
    if (!is_current() || !copcar_->in_players_lane()) return;
    fling_truck();
    run_.states.set_state(StateId::end, {.cop_escape = true, .air_ending = true});
}

void CopChaseState::fling_truck() {
    Truck& truck = *run_.truck;
    run_.core.shake_display(3);
    truck.skid.stop();
    truck.stop();
    truck.end_shot();
    // The player loses control of lanes and gun, so that nothing disturbs the flight.
    truck.no_lane_changes = truck.no_knockback = true;
    truck.can_fire_gun = false;
    truck.look.shadow->isVisible = false;
    truck.rotation = -10;
    truck.tween({.y = -20, .time = 1200ms, .easing = ease::out_quad});
    run_.driving.move_truck({.x = 200, .delta = true, .time = 800ms, .delay = 100ms});
}

void CopChaseState::drive_off() {
    // After the player's death the car drives on to kSpawnX and only then stops.
    copcar_->drive_to({.x = kSpawnX, .time = kDriveTime, .easing = ease::out_quad, .on_complete = [this] {
                           copcar_->vehicle->stop();
                       }});
}

void CopChaseState::follow_truck(Callback on_done) {
    copcar_->steer_to(run_.truck->current_lane, std::move(on_done));
}

bool CopChaseState::chance(double share) const {
    return run_.core.rnd() < share;
}

}  // namespace pellvane
