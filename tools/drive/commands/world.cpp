// Where the truck is, and the quests.

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

// Both commands read their city through this, so a number that is_city refuses throws before the
// world is changed.
int city_in(Words& words) {
    const int city = words.whole();
    if (!is_city(city)) throw DriveError("there is no such city");
    return city;
}

// Resets the map as often as it takes for the city to stand, and moves there only then. A city
// that already stands costs no reset.
void go_to_city(Words& words, World& world) {
    const int city = city_in(words);
    while (world.get_city(city).destroyed) world.reset_map();
    world.set_city(city);
}

// Leaves the quest in the data of the city where the player is, replacing the one held there. From
// city 3, a quest to city 7 gets the id "3-7". Nothing here makes it active.
void leave_quest(Words& words, World& world) {
    const auto kind = parse_enum<QuestKind>(words.word());
    if (!kind) throw DriveError("a quest is a package or a fugitive");
    const int start = world.location();
    const int destination = city_in(words);
    world.get_current_city_data().quest =
        std::make_shared<QuestRecord>(QuestRecord{.id = fmt::format("{}-{}", start, destination),
                                                  .start = start,
                                                  .destination = destination,
                                                  .kind = *kind,
                                                  .reward = 100});
}

// Reads the active quest, not the one that leave_quest put in the city; "quest" is missing while
// none is active.
void report(Driver::Json& state, World& world) {
    state["city"] = world.location();
    if (const auto quest = world.progress.quests.active_quest()) {
        state["quest"] = {{"id", quest->id}, {"kind", name_of(quest->kind)}, {"cop", name_of(quest->cop_state)}};
    }
}

}  // namespace

void add_world_commands(Driver& driver) {
    driver.add_command("city N", [&driver](Words& words) { go_to_city(words, driver.game().world); });
    driver.add_command("quest KIND CITY", [&driver](Words& words) { leave_quest(words, driver.game().world); });
    driver.add_state([&driver](Driver::Json& state) { report(state, driver.game().world); });
}

}  // namespace pellvane
