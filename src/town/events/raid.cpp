/*
 * Takes a raid from a chance roll to the all-clear. threaten() leaves a roll among the idle
 * timers, the alarm adds a warning, and begin() breaks the fence and sends mutants at intervals;
 * swarm() goes straight to begin(). Once the last one is sent, a check on each frame waits for the
 * stage to empty. People who run out of town while the roll is pending are kept in victims_ until
 * the mutants arrive.
 */
#include "town/events/raid.hpp"

#include "road/stage/entity.hpp"
#include "road/stage/zones.hpp"
#include "town/layout.hpp"
#include "town/people/gore.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr Ms kTimeToRoll = 3500ms;
constexpr double kChance = 0.1;
constexpr double kChanceAfterAnger = 0.2;
constexpr Ms kWarningTime = 2500ms;
constexpr Ms kSpawnInterval = 666ms;
constexpr int kFewestMutants = 3;
constexpr int kLargestRaid = 8;
constexpr int kLargestSwarm = 1000;
constexpr double kSwarmSpeedUp = 4;
constexpr Ms kAllClearTime = 1500ms;

}  // namespace

std::string pick_raider(const WeightedList& enemies, const EntityRegistry& definitions, Random& rnd) {
    WeightedList walkers = enemies;
    // Works on a copy, so the zone's own list stays whole. Unknown ids and enemies that stand
    // still go before the roll, which then covers the walkers' weights alone.
    std::erase_if(walkers.entries, [&](const WeightedEntity& entry) {
        const EntityDefinition* definition = definitions.find(entry.id);
        return !definition || definition->speed <= 0;
    });
    const std::string* id = walkers.empty() ? nullptr : walkers.at_roll(rnd(walkers.total()));
    return id ? *id : "entity_doommonster";
}

Raid::Raid(Visit& visit) : visit_(visit), scope_(visit.engine) {}

void Raid::threaten(bool angry_crowd) {
    roll_ = visit_.idle_timers.after(kTimeToRoll, [this, angry_crowd] {
        if (visit_.core.rnd() < (angry_crowd ? kChanceAfterAnger : kChance)) sound_the_alarm();
    });
}

void Raid::sound_the_alarm() {
    // The alarm can also be raised from outside while a roll is pending. Without the cancel, that
    // roll could raise it a second time.
    roll_.cancel();
    // The phase changes before the warning, not after it, so the exits that need an idle town are
    // shut during those 2500 ms.
    visit_.set_phase(Phase::fighting);
    visit_.kit.sound.town_attack_begin();
    scope_.after(kWarningTime, [this] { begin(false); });
}

void Raid::meet(Point at, Gender gender) {
    if (visit_.phase() == Phase::fighting) return maul(visit_.stage, at, gender);
    // With neither a fight nor a pending roll, no mutants are expected and the runner simply gets
    // away.
    if (roll_.active()) victims_.push_back({at, gender});
}

void Raid::begin(bool swarming) {
    visit_.set_phase(Phase::fighting);
    visit_.truck.vehicle->can_fire_gun = true;
    visit_.kit.sound.play("fence-destruction");
    visit_.kit.sound.town_attacked(visit_.townsfolk.voices());
    // The exchange empties the list as it is read, so a later raid can't maul the same victims
    // again.
    for (const Victim& victim : std::exchange(victims_, {})) maul(visit_.stage, victim.at, victim.gender);
    for (const int piece : {1, 2}) burst_fence(piece);
    const int enemy_count = visit_.core.rnd(kFewestMutants, swarming ? kLargestSwarm : kLargestRaid);
    const auto send_one = [this, swarming, enemy_count](int count) {
        spawn(swarming);
        // The watch starts only with the last mutant. Started earlier, it could find the stage
        // empty because the first was shot within 666 ms, and end the raid with others still to
        // come.
        if (count == enemy_count) await_last_mutant();
    };
    scope_.every(kSpawnInterval, send_one, enemy_count);
    visit_.townsfolk.flee();
    visit_.townsfolk.stop_impatience();
}

void Raid::burst_fence(int piece) {
    Random& rnd = visit_.core.rnd;
    const StageLane& lane = visit_.stage.lane(kTruckLane);
    const Point at = Point{visit_.core.env.W + kOutOfSight, lane.y - 100} + scatter(rnd, {-30, -20}, {60, 20});
    const auto plank = lane.group->add_picture(town_gfx + "flying_fence_" + std::to_string(piece) + ".png", {.at = at});
    if (Body* body = plank->add_body({.density = 1, .friction = 1, .bounce = 0.6, .filter = lane.bit_filter})) {
        body->set_spin(rnd(-120, -100));
        body->set_velocity(scatter(rnd, {-600, -300}, {-500, -100}));
    }
    visit_.stage.bits.add({.object = plank, .lane = kTruckLane});
}

void Raid::spawn(bool swarming) {
    // The timer goes on counting after a game over, but sends nobody more.
    if (visit_.phase() == Phase::game_over) return;
    Stage& stage = visit_.stage;
    Random& rnd = visit_.core.rnd;
    const std::string id = pick_raider(zone_record(visit_.zone).enemies, stage.services.definitions, rnd);
    const Ref<Entity> mutant = stage.entities.spawn_entity(id, rnd(stage.lane_count()), visit_.core.env.W + 200);
    if (!mutant || !swarming) return;
    mutant->speed *= kSwarmSpeedUp;
    // Called after the speed is raised, so that the mutant moves at four times its usual speed.
    mutant->move();
}

void Raid::await_last_mutant() {
    watch_ = scope_.each_frame([this] {
        // The phase is tested too, so that an empty stage after a game over does not count as a
        // victory.
        if (visit_.phase() == Phase::fighting && visit_.stage.entities.all().empty()) end_fighting();
    });
}

void Raid::end_fighting() {
    watch_.cancel();
    // Recorded at once, though gun and phase stay in fighting state for another 1500 ms.
    // come_back_out() reads it and threatens no further raid.
    visit_.census.set_raid_beaten();
    scope_.after(kAllClearTime, [this] {
        visit_.truck.vehicle->gun.end_shot();
        visit_.truck.vehicle->can_fire_gun = false;
        visit_.set_phase(Phase::idle);
    });
    if (!visit_.townsfolk.empty()) visit_.kit.sound.town_laughs(visit_.townsfolk.voices());
    visit_.townsfolk.line_up(Facing::right);
}

}  // namespace pellvane::town
