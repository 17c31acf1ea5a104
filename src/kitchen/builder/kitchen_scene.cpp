/*
 * Turns scene parameters into a visit and ends it in two steps: it is packed up when hiding starts
 * and destroyed once the scene is hidden. If none of the given customers is known, no visit is
 * made and the scene goes straight back to town.
 */
#include "kitchen/builder/kitchen_scene.hpp"

#include "core/core.hpp"
#include "core/scene_params.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/kitchen.hpp"

namespace pellvane::kitchen {
namespace {

constexpr int kDevelopmentPortions = 5;
constexpr std::array kDevelopmentStock{"asadameat",        "carnitasmeat", "pollomeat", "bunnymeat", "frogmeat",
                                       "antmeat",          "helltain",     "speeter",   "deadmeat",  "deviledchicken",
                                       "fatflank",         "mold",         "cilantro",  "lettuce",   "onions",
                                       "spicyflavorsauce", "beans",        "cheese"};

std::vector<const CustomerRecord*> known_customers(const std::vector<std::string>& keys, Log& log) {
    std::vector<const CustomerRecord*> customers;
    for (const std::string& key : keys) {
        // Unknown keys are logged and skipped, and the others keep their order in the line.
        if (const CustomerRecord* customer = find_customer(key)) {
            customers.push_back(customer);
        } else {
            log.warning("Unknown customer: " + key);
        }
    }
    return customers;
}

}  // namespace

KitchenScene::KitchenScene(Group& view, Kitchen& kitchen) : Scene(view), kitchen_(kitchen) {
    Core& core = kitchen.kit.core;
    // With the switch on, every scene that is built adds the portions again to what the inventory
    // holds.
    if (!core.switches.allow_all_ingredients) return;
    for (const char* id : kDevelopmentStock) core.inv.addItem(id, kDevelopmentPortions);
}

void KitchenScene::will_show(const SceneParams& params) {
    Core& core = kitchen_.kit.core;
    const auto given = params.get<KitchenParams>();
    // Parameters without a town keep the one from an earlier showing.
    if (given.townType) townType_ = given.townType;
    const VisitPlan plan{.townType = townType_, .customers = known_customers(given.customers, core.log)};
    // A visit needs at least one customer, so this check must come before it is made.
    if (plan.customers.empty()) return core.scenes.change_scene(TownParams{.fromTruck = true, .townType = townType_});
    visit_ = std::make_unique<Visit>(view(), kitchen_, plan);
}

void KitchenScene::will_hide() {
    // There is no visit if the scene turned back at once.
    if (visit_) visit_->pack_up();
}

}  // namespace pellvane::kitchen
