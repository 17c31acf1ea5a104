// The street of the current city.

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"
#include "town/visit.hpp"

namespace pellvane {

namespace {

// Prepares and inspects the town: the parameters for entering it, its people, its building, a
// quest to carry and the raid. Townsfolk, building and quest are written into the game's records
// and need no town on screen, whereas the raid acts on the current visit and throws without one.
// The state report gains a "town" entry only while there is a visit.
SceneParams read_params(const Driver::Json& json) {
    const auto rescue = parse_enum<Rescue>(json.value("rescue", "none"));
    if (!rescue) throw DriveError("there is no such rescue");
    TownParams params{.air_entry = json.value("air_entry", false),
                      .fromCredits = json.value("fromCredits", false),
                      .fromTruck = json.value("fromTruck", false),
                      .tacoDeliveredCount = json.value("tacoDeliveredCount", 0),
                      .unhappyCustomers = json.value("unhappyCustomers", std::vector<std::string>()),
                      .fromStore = json.value("fromStore", false),
                      .rescue = *rescue};
    // Set only when the key is given, so that no questing customer stays distinct from one with an
    // empty name.
    if (json.contains("questing_customer")) params.questing_customer = json.value("questing_customer", "");
    return params;
}

void set_townsfolk(Words& words, Game& game) {
    // The words must come in this order, as each is looked for only at its turn. "beaten dead 3 5
    // keys a b" gives a completed action, the dead 3 and 5, and the customers a and b.
    TownRecord record{.action_complete = words.take("beaten")};
    if (words.take("dead")) {
        // The emplace makes the list exist even when "keys" follows at once, so "dead keys"
        // records an empty list, unlike leaving "dead" out. The list ends only at "keys".
        for (record.dead.emplace(); !words.take("keys");) record.dead->push_back(words.whole());
    }
    while (!words.done()) record.current_customers.push_back(words.word());
    // Replaces the whole record of the current city; nothing from an earlier one is merged in.
    game.core.inv.ensure<TownActionData>()->towns[game.world.get_city_id()] = record;
}

void set_building(Words& words, CityRecord& city) {
    const std::string kind = words.word();
    city.shop = kind == "shop";
    city.garage = kind == "garage";
    if (!city.shop && !city.garage && kind != "none") throw DriveError("a building is a shop, a garage or none");
    // A name the city already has is kept, and 1 is used only where there was none.
    if (city.shop) city.shopname = city.shopname.value_or(1);
    if (city.garage) city.garagename = city.garagename.value_or(1);
}

void carry(Words& words, Game& game) {
    // The quest starts wherever the player is now and has a fixed reward of 100.
    QuestRecord quest{.start = game.world.location(), .destination = words.whole(), .reward = 100};
    if (words.take("busted")) quest.cop_state = CopState::busted;
    // A passenger turns the quest into a fugitive one; without a word here the kind keeps its
    // default.
    if (!words.done()) {
        quest.kind = QuestKind::fugitive;
        quest.active_passenger = words.word();
    }
    game.progress.quests.init();
    game.core.inv.put(std::make_shared<QuestRecord>(quest));
}

// Throws when no visit is on screen, so callers can use the reference without a test of their own.
town::Visit& current_visit(Driver& driver) {
    if (!driver.game().town.current) throw DriveError("the town is not on screen");
    return *driver.game().town.current;
}

Driver::Json describe(const town::Visit& visit) {
    const auto tutorial = visit.core.inv.getItem<TownFtue>();
    // The tutorial's index is given only while it is active and its item is in the inventory;
    // otherwise 0. The pointer is tested before it is read.
    return {{"phase", name_of(visit.phase())},
            {"living", visit.census.living()},
            {"skeletons", visit.census.graves().size()},
            {"gas_price", visit.gas_price},
            {"filling", visit.pump.gassing_up()},
            {"raid_beaten", visit.census.raid_beaten()},
            {"tutorial", visit.tutorial.active() && tutorial ? tutorial->index : 0}};
}

}  // namespace

void add_town_commands(Driver& driver) {
    driver.add_scene_params(scene_id::town, read_params);
    driver.add_command("townsfolk [beaten] [dead WAYPOINT... keys] KEY...",
                       [&driver](Words& words) { set_townsfolk(words, driver.game()); });
    driver.add_command("building shop|garage|none",
                       [&driver](Words& words) { set_building(words, driver.game().world.get_current_city_data()); });
    driver.add_command("carry CITY [busted] [PASSENGER]", [&driver](Words& words) { carry(words, driver.game()); });
    driver.add_command("raid", [&driver](Words&) { current_visit(driver).raid.sound_the_alarm(); });
    driver.add_state([&driver](Driver::Json& state) {
        if (const town::Visit* visit = driver.game().town.current) state["town"] = describe(*visit);
    });
}

}  // namespace pellvane
