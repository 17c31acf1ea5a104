/*
 * Drives the rig through three moods. It enters, then chases the truck's lane every two seconds
 * while its riders attack, and turns to rage once the bombers are gone. Lane changes of the truck
 * reach dodge through a message listener that lives only while the state is current. In rage both
 * seeking and dodging do nothing.
 */
#include "road/bosses/states/scrap_state.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane {

namespace {

constexpr int kScore = 100;
constexpr Ms kEntryDelay = 3000ms;
constexpr Ms kDriveTime = 3000ms;
constexpr Ms kChasePeriod = 2000ms;
constexpr Ms kFirstRamDelay = 1000ms;
constexpr double kDodgeChance = 0.67;
constexpr double kWaryDodgeChance = 0.6;
constexpr char kApproachSound[] = "scavtruck-approach";

}  // namespace

void ScrapState::on_transition_to(const StateChange& change) {
    if (change.begin) begin();
    // Added on every entry and cancelled on every exit, so the rig does not react to lane changes
    // while another state is current.
    lane_listener_ = run_.core.messages.add_message<msg::TruckLaneChange>(
        scope_, [this](const msg::TruckLaneChange& swerve) { dodge(swerve.lane); });
}

void ScrapState::on_transition_away(const StateChange& change) {
    lane_listener_.cancel();
    if (change.success) record_win(Boss::scrap, kScore);
    if (change.death) drive_off();
}

void ScrapState::begin() {
    scrapmobile_ = bring_in_vehicle<ScavengerMobile>(kScavengerMobileId);
    scrapmobile_->seat_riders();
    scrapmobile_->on_no_bombers = [this] { enrage(); };
    // The end of one attack starts the next, so the attacks keep themselves going.
    scrapmobile_->end_of_attack = [this] { scrapmobile_->attack(); };
    scrapmobile_->death_notify = [this] { on_rig_gone(); };
    run_.kit.sound.play("scavtruck-laugh");
    run_.kit.sound.play("scavtruck-appear");
    scope_.after(1000ms, [this] { run_.kit.sound.play(kApproachSound); });
    // The rig waits 3 s and drives for 3 s, so the chase begins about 6 s into the fight.
    scrapmobile_->drive_to({.x = scrapmobile_->station_x(),
                            .time = kDriveTime,
                            .delay = kEntryDelay,
                            .easing = ease::out_quad,
                            .on_complete = [this] { chase(); }});
}

void ScrapState::chase() {
    // The riders may be gone before the rig arrives, and its arrival must not turn rage back to
    // normal.
    if (mood_ == Mood::rage) return;
    mood_ = Mood::normal;
    seek_truck();
    scrapmobile_->every(kChasePeriod, [this] { seek_truck(); });
    scrapmobile_->begin_attacks();
}

void ScrapState::seek_truck() {
    if (mood_ == Mood::normal) scrapmobile_->steer_to(run_.truck->current_lane);
}

void ScrapState::dodge(int trucks_lane) {
    if (mood_ == Mood::rage || trucks_lane != scrapmobile_->lane) return;
    // While entering it dodges each time. Later it stays put in about a third of the cases.
    if (mood_ == Mood::entering || run_.core.rnd() < kDodgeChance) scrapmobile_->steer_to(pick_other_lane());
}

void ScrapState::dodge_with_cooldown() {
    if (dodge_cooldown_.active() || !scrapmobile_->in_players_lane() || run_.core.rnd() >= kWaryDodgeChance) return;
    // The timer does nothing when it fires. Its handle being active is the cooldown, 750 to 1250
    // ms long.
    dodge_cooldown_ = scope_.after(Ms{run_.core.rnd(750, 1250)}, [] {});
    scrapmobile_->steer_to(pick_other_lane());
}

void ScrapState::enrage() {
    // A shell still in the air at the truck's death can fell the last rider.
    if (run_.truck->destroyed) return;
    mood_ = Mood::rage;
    scrapmobile_->rage = true;
    run_.kit.sound.play(kApproachSound);
    scrapmobile_->after(kFirstRamDelay, [this] { scrapmobile_->attack(); });
}

void ScrapState::on_rig_gone() {
    // Does nothing if the run has already moved on, but the two explosions sound in either case.
    win();
    const auto boom = [this] { run_.kit.sound.play("explosion"); };
    boom();
    scope_.after(1000ms, boom);
}

void ScrapState::drive_off() {
    run_.kit.sound.play("scavtruck-success");
    scrapmobile_->call_off();
    const auto park = [this] {
        scrapmobile_->stop_attacks();
        scrapmobile_->vehicle->x = kBehindScreenX;
    };
    // Parks about 4 s after the call, 1 s of waiting and 3 s of driving.
    scrapmobile_->drive_to(
        {.x = kSpawnX, .time = kDriveTime, .delay = 1000ms, .easing = ease::in_quad, .on_complete = park});
}

}  // namespace pellvane
