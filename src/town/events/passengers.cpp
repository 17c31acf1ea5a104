/*
 * Moves a quest's passenger between street and truck, and settles the quest on arrival. If
 * somebody steps out, the outcome waits until join_town(), at the end of the walk; with no
 * passenger it follows at once. Both outcomes, pay() and call_the_cop(), end by removing the
 * quest, so whatever they need from it is read before that.
 */
#include "town/events/passengers.hpp"

#include "progress/progress.hpp"
#include "town/events/cop_visit.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

/// A longer line reaches to the back of the truck already.
constexpr std::size_t kShortLine = 4;

}  // namespace

void Passengers::board(const std::string& key) {
    const Ref<Townsperson> found = visit_.townsfolk.find(key);
    if (!found) return;
    Townsperson& person = *found;
    // boarding() tests this weak reference, and Exits::take_the_road() refuses to leave while it
    // holds. Nothing here resets it.
    boarder_ = found;
    visit_.townsfolk.leave(person);
    visit_.progress.quests.confirm_quest();
    person.stopAndLookAtTruck();
    person.mood = Mood::running;
    person.moveToWaypoint(Waypoints::kBusStop, [this, &person] {
        const Waypoints& waypoints = visit_.townsfolk.waypoints;
        person.mood = Mood::restless;
        person.customPath({&waypoints.truck_corner, &waypoints.truck_door}, [this, &person] { climb_in(person); });
    });
}

void Passengers::climb_in(Townsperson& person) {
    person.remove();
    visit_.kit.sound.play("meximad2");
    visit_.truck.dip(5, 100ms, 150ms);
}

void Passengers::settle_quest() {
    Quests& quests = visit_.progress.quests;
    const bool busted = quests.is_busted();
    const bool arrived = quests.at_quest_destination() != nullptr;
    // A busted quest is settled wherever the truck is. One that is not busted goes on only at its
    // destination and only for a fugitive, so an arrived package is left alone here.
    if (!busted && !(arrived && quests.get_active_quest_type() == QuestKind::fugitive)) return;
    const Ref<Townsperson> fugitive = step_out();
    if (!fugitive) return busted ? call_the_cop() : pay(std::nullopt);
    // A busted fugitive still gets off in a town that is not the destination, but without a sound.
    if (!arrived) return;
    busted ? visit_.kit.sound.taco_upset(fugitive->data.gender) : visit_.kit.sound.laugh(fugitive->data.gender);
}

Ref<Townsperson> Passengers::step_out() {
    const CustomerRecord* record = find_customer(visit_.progress.quests.get_active_quest_customer().value_or(""));
    if (!record) return nullptr;
    const Waypoints& waypoints = visit_.townsfolk.waypoints;
    Path path{&waypoints.truck_corner};
    // With four living townsfolk the fugitive walks by the corner to the bus stop, with five only
    // to the corner. The line is measured before the fugitive is created.
    if (visit_.townsfolk.living().size() <= kShortLine) path.push_back(waypoints.getWaypoint(Waypoints::kBusStop));
    const Ref<Townsperson> fugitive = visit_.townsfolk.generate_customer(*record);
    fugitive->stand_on(waypoints.truck_door);
    fugitive->mood = Mood::restless;
    fugitive->customPath(std::move(path), [this, &person = *fugitive] { join_town(person); });
    // Stays set until join_town(), and keeps the store closed meanwhile.
    alighting_ = true;
    return fugitive;
}

void Passengers::join_town(Townsperson& person) {
    alighting_ = false;
    Townsfolk& townsfolk = visit_.townsfolk;
    townsfolk.join(person);
    if (visit_.progress.quests.is_busted()) {
        person.bark("#customer-quest-fail");
        person.settle(Facing::right);
        return call_the_cop();
    }
    visit_.kit.sound.play("fugitive-delivery");
    person.bark("#customer-quest-successful");
    person.mood = Mood::running;
    person.go_to(townsfolk.line_place(townsfolk.living().size()), [&person] { person.settle(Facing::right); });
    pay(person.data.gender);
}

void Passengers::pay(std::optional<Gender> passenger) {
    Progress& progress = visit_.progress;
    // The quest is removed below even when nothing is owed.
    if (const auto owed = progress.quests.complete_quest()) {
        progress.rewards.do_quest_reward(owed->reward_type, owed->reward, passenger);
    }
    visit_.hud.update();
    progress.quests.remove_quest();
}

void Passengers::call_the_cop() {
    Quests& quests = visit_.progress.quests;
    // The visit is given the kind of offence as a value read here, since the next line removes the
    // quest it comes from.
    visit_.speech->add<CopVisit>(visit_, *quests.get_active_quest_type());
    quests.remove_quest();
}

}  // namespace pellvane::town
