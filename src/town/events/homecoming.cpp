/*
 * Puts the street back in order when the player returns, in a fixed sequence. Truck, passenger and
 * angry customers come first, then the phase turns idle and the rescue plays. Only if the town is
 * still idle after that do the tutorial and the chance of a raid get their turn.
 */
#include "town/events/homecoming.hpp"

#include "town/layout.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

void run_off(Visit& visit, Townsperson& person) {
    visit.kit.sound.people_run_away(person.data.gender);
    person.go_to({visit.core.env.W + kOutOfSight, person.feet().y}, [&visit, &person] {
        // The raid is told before the person is removed, while position and gender can still be
        // read. It decides whether the runner is mauled now, later or not at all.
        visit.raid.meet(person.position(), person.data.gender);
        person.remove();
    });
}

Townsfolk::People take_the_unhappy(Visit& visit) {
    Townsfolk::People leavers;
    for (const std::string& key : visit.params.unhappyCustomers) {
        // Keys that match nobody in town are skipped, so there may be fewer leavers than keys, or
        // none.
        if (const auto person = visit.townsfolk.find(key)) visit.townsfolk.leave(*leavers.emplace_back(person));
    }
    return leavers;
}

void storm_off(Visit& visit) {
    const Townsfolk::People leavers = take_the_unhappy(visit);
    // This counts the people found, not the keys: two keys of which one is unknown give the single
    // line.
    const char* lines = leavers.size() > 1 ? "#customer-leaving-multiple" : "#customer-leaving-single";
    for (const Ref<Townsperson>& person : leavers) {
        person->stopAndLookAtTruck();
        person->stopAndShiver(1, visit.core.rnd(80, 120));
        person->mood = Mood::running;
        const auto go = [&visit, &leaver = *person] { run_off(visit, leaver); };
        // Only the first leaver speaks, and runs when the bark is done. The others run when their
        // own shivering ends.
        if (person == leavers.front()) {
            person->bark(lines, {.onDone = go, .fontSize = 32, .read_time = 3000ms});
        } else {
            person->onShiverPlaybackDone = go;
        }
    }
}

void play_rescue(Visit& visit) {
    switch (visit.params.rescue) {
        case Rescue::none: break;
        case Rescue::fill_gas_tank: visit.pump.fill(); break;
        case Rescue::detonate_truck: visit.truck.vehicle->take_damage(DamageAmount::max()); break;
        case Rescue::attack_truck: visit.raid.swarm(); break;
        case Rescue::game_over: visit.gameOver(); break;
    }
}

}  // namespace

void come_back_out(Visit& visit) {
    const TownParams& params = visit.params;
    visit.truck.park();
    if (params.questing_customer) visit.passengers.board(*params.questing_customer);
    if (params.fromTruck) visit.truck.close_hatch();
    const bool anger = params.fromTruck && !params.unhappyCustomers.empty() && !visit.tutorial.active();
    if (anger) storm_off(visit);
    visit.set_phase(Phase::idle);
    play_rescue(visit);
    // Rescue::attack_truck, for one, reaches Raid::begin(), which sets the phase to fighting.
    // Going on would start the tutorial and roll for another raid in the middle of that one.
    if (visit.phase() != Phase::idle) return visit.tutorial.cleanup();
    visit.tutorial.begin();
    if (!visit.tutorial.active() && !visit.census.raid_beaten()) visit.raid.threaten(anger);
}

}  // namespace pellvane::town
