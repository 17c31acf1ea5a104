// What is to be seen in a shop or a garage.

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

// Adds the shop or garage on show to the state report, along with the player's unlocks, which are
// listed even when no store is open.
Driver::Json describe(const store::StoreView& view) {
    // Goods and cart start as empty objects, so an empty cart is printed as {} and its key is
    // still there.
    Driver::Json json{{"goods", Driver::Json::object()},
                      {"cart", Driver::Json::object()},
                      {"total", view.total},
                      {"slot_machine", view.slot_machine},
                      {"speech", view.speech},
                      {"question", view.question},
                      {"tutorial", view.tutorial_step},
                      {"busy", view.busy}};
    for (const auto& [id, price] : view.goods) json["goods"][id] = price;
    for (const auto& [id, count] : view.cart) json["cart"][id] = count;
    // Present only when the view has a truck, so a script can test for the key.
    if (view.truck) json["truck"] = {{"id", view.truck->id}, {"price", view.truck->price}};
    return json;
}

}  // namespace

void add_store_commands(Driver& driver) {
    driver.add_state([&driver](Driver::Json& state) {
        if (const auto view = driver.game().stores.on_show()) state["store"] = describe(*view);
        Driver::Json& unlocks = state["unlocks"] = Driver::Json::array();
        // Only the key of each unlock is listed; its value is dropped.
        for (const auto& entry : driver.game().core.player_data.unlocks) unlocks.push_back(entry.first);
    });
}

}  // namespace pellvane
