// What the map shows.

#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {
namespace {

void report(Driver::Json& state, const WorldmapServices& map) {
    // The first push_back makes the array, so with no sign on show "signs" is missing rather than
    // empty.
    for (const SignOnShow& sign : map.signs_on_show()) {
        state["signs"].push_back({{"city", sign.city},
                                  {"gas", sign.gas},
                                  {"shop", sign.shop},
                                  {"garage", sign.garage},
                                  {"dead_town", sign.dead_town}});
    }
    // The step goes out as the number of its enumerator, and only while the tutorial runs.
    if (map.tutorial.active()) state["map_tutorial"] = static_cast<int>(map.tutorial.step());
}

}  // namespace

void add_worldmap_commands(Driver& driver) {
    driver.add_state([&driver](Driver::Json& state) { report(state, driver.game().worldmap); });
}

}  // namespace pellvane
