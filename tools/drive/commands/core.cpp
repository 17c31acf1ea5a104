// The inventory and the development switches.

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

// Lets a driver script add items to the inventory and flip development switches, and adds the
// count of every held item to the state report; an unknown item or switch ends in a DriveError.
void give(Words& words, Inventory& inv) {
    const std::string id = words.word();
    inv.addItem(id, words.number());
    // Looked up after the add: an id that still has no item by then is taken to be unknown.
    if (!inv.getItem(id)) throw DriveError("there is no such item");
}

void flip(Words& words, Core& core) {
    const std::string name = words.word();
    if (!core.set_switch(name, !words.take("off"))) throw DriveError("there is no such switch");
}

Driver::Json counts_in(const Inventory& inv) {
    auto counts = Driver::Json::object();
    for (const auto& [id, item] : inv.items()) {
        // A count that rounding leaves unchanged is stored as an integer: 3.0 gives 3, while 2.5
        // rounds to another value and stays 2.5.
        const long whole = std::lround(item->count);
        counts[id] = whole == item->count ? Driver::Json(whole) : Driver::Json(item->count);
    }
    return counts;
}

}  // namespace

void add_core_commands(Driver& driver) {
    driver.add_command("give ITEM COUNT", [&driver](Words& words) { give(words, driver.game().core.inv); });
    driver.add_command("switch NAME [off]", [&driver](Words& words) { flip(words, driver.game().core); });
    driver.add_state([&driver](Driver::Json& state) { state["items"] = counts_in(driver.game().core.inv); });
}

}  // namespace pellvane
