/*
 * Adds the resources, the golden fan and a row for each kind of record. Resources take their
 * picture from their id, while a record's row has only a category and the id that its type
 * declares.
 */
#include "core/records.hpp"
#include "core/tables/item_rows.hpp"

namespace pellvane {

namespace {

ItemDefinition resource(const std::string& id, const std::string& name = "") {
    return {.id = id, .category = Category::general, .name = name, .img = "_gfx/items/" + id + ".png"};
}

// Adds one row per type, in the order written. Each type needs a static item_id from which a
// std::string can be made.
template <class... Records>
void add_records(ItemRows& rows, Category category) {
    (rows.push_back({.id = std::string(Records::item_id), .category = category}), ...);
}

}  // namespace

void add_general_rows(ItemRows& rows) {
    // These five get an empty name, unlike cash and scrap, which pass a key.
    for (const char* id : {"gas", "rockets", "propane", "health", "armor"}) rows.push_back(resource(id));
    rows.push_back(resource("cash", "#cash_name"));
    rows.push_back(resource("scrap", "#scrap_name"));
    rows.push_back({.id = "golden-fan",
                    .category = Category::shop_item,
                    .name = "#golden-fan",
                    .img = "_gfx/shop/pvln_shop_fan_gold.png",
                    .shelf_scale = 0.75,  // The ceiling fan's own picture, made to fit a shop's packet.
                    .no_cover = true});

    add_records<CurrentTruck, Ftue, ActionFtue, ShopFtue, GarageFtue, WorldFtue, TownFtue, SlotFtue, SavedPlayerOnce,
                QuestRecord, DamageDecalPositions, RevealedMeats, WorldSaved>(rows, Category::special);
    // The category is the only difference from the records above.
    add_records<Statistics, TownActionData, BossActionData, TacoFtue>(rows, Category::none);
}

}  // namespace pellvane
