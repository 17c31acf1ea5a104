// The kitchen: what is ordered, and what lies on the counter.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/inventory.hpp"
#include "core/scene_params.hpp"
#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

using kitchen::KitchenSight;

// Lets a script dictate what kitchen customers order, supplies the parameters for opening the
// kitchen scene, and reports what the kitchen shows. Orders go in by replacing the kitchen's
// take_order function; reports come out through the optional sight that look() returns. Recipes
// still undiscovered are reported whether or not there is a kitchen to look at.
void fix_order(Words& words, kitchen::Kitchen& kitchen) {
    const ItemDefinition* recipe = catalogue().find(words.word());
    if (!recipe || recipe->category != Category::taco_recipe) throw DriveError("there is no such recipe");
    kitchen::OrderedTaco order{.recipe = recipe};
    while (!words.done()) {
        const std::string change = words.word();
        const bool extra = change.starts_with('+');
        // Both signs need an ingredient that the recipe already has, so "+" asks for more of
        // something and cannot add a foreign one. The sign is cut off before the lookup and before
        // the insert.
        if ((!extra && !change.starts_with('-')) || !recipe->ingredients.contains(change.substr(1))) {
            throw DriveError("a change is + or - and an ingredient of the recipe");
        }
        (extra ? order.extras : order.holds).insert(change.substr(1));
    }
    // The order is captured by value because it has to outlive this call. Each later call of
    // take_order returns that same order, until the function is replaced again.
    kitchen.take_order = [order] { return kitchen::CustomerOrder{{order}}; };
}

// Keys that are left out fall back to "desert" for townType and to the struct's own default for
// customers.
SceneParams read_params(const Driver::Json& json) {
    KitchenParams params{.townType = parse_enum<Scenery>(json.value("townType", "desert"))};
    params.customers = json.value("customers", params.customers);
    return params;
}

void describe(const KitchenSight& sight, Driver::Json& state) {
    // This assignment replaces the whole value, so it must come before the trays, customer, order
    // and tortilla are added to it.
    state = {{"in_line", sight.in_line},   {"register", sight.register_text}, {"ready", sight.ready},
             {"tutorial", sight.tutorial}, {"complainer", sight.complainer},  {"book_open", sight.book_open},
             {"paused", sight.paused},     {"results", sight.results}};
    for (const auto& [id, tray] : sight.trays) state["trays"][id] = tray.count;
    // Without a customer both "customer" and "order" are absent, not null; the same goes for
    // "tortilla" below.
    if (const auto& customer = sight.customer) {
        state["customer"] = {{"id", customer->id}, {"mood", name_of(customer->mood)}};
        state["order"] = {{"recipe", customer->order.recipe->id},
                          {"extras", customer->order.extras},
                          {"holds", customer->order.holds}};
    }
    if (const auto& tortilla = sight.tortilla) {
        state["tortilla"] = {{"fillings", tortilla->fillings}, {"correct", tortilla->correct}};
        if (tortilla->folded_as) state["tortilla"]["folded_as"] = *tortilla->folded_as;
    }
}

/// The owned recipes whose pages the player has not seen yet, on any screen.
Driver::Json new_recipes(const Inventory& inv) {
    std::vector<std::string> ids;
    for (const auto& recipe : inv.getAllItemsFromCategory(Category::taco_recipe)) {
        if (!recipe->discovered) ids.push_back(recipe->data.id);
    }
    // Sorted so that the output does not depend on the order in which the inventory hands out its
    // items.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

void add_kitchen_commands(Driver& driver) {
    driver.add_command("order RECIPE [+EXTRA|-HOLD...]",
                       [&driver](Words& words) { fix_order(words, driver.game().kitchen); });
    driver.add_scene_params(scene_id::tacobuilder, read_params);
    driver.add_state([&driver](Driver::Json& state) {
        // state["kitchen"] is evaluated only inside the branch; indexing it earlier would create a
        // null entry when there is no sight.
        if (const auto sight = driver.game().kitchen.look()) describe(*sight, state["kitchen"]);
        state["new_recipes"] = new_recipes(driver.game().core.inv);
    });
}

}  // namespace pellvane
