/*
 * Translates inventory entries to and from their saved form. Ordinary items go through
 * `write_item` and `read_item`; special records go through the `write_record_entry` and
 * `read_record_entry` overloads for those whose layout differs from the common one. The kitchen
 * tutorial is both an item and a record, and its entry is written by its record overload alone.
 */
#include "core/saves/inventory_json.hpp"

#include <algorithm>

#include "core/weapons.hpp"

namespace pellvane {

namespace {

void write_description(JsonSlot data, const ItemDefinition& item) {
    const auto write_text = [&data](const char* field, std::string_view text) {
        // Empty texts leave the field out instead of writing "".
        if (!text.empty()) data[field].set_text(text);
    };
    write_text("category", name_of(item.category));
    write_text("itemType", name_of(item.itemType));
    write_text("name", item.name);
    write_text("img", item.img);
    write_text("trayImg", item.trayImg);
    write_text("goldTrayImg", item.goldTrayImg);
    if (!item.img.empty()) write_text("id", item.id);
    if (item.category == Category::taco_recipe) write_json(data["ingredients"], item.ingredients);
    if (item.stats.armor > 0) data["stats"]["armor"].set_number(item.stats.armor);
    if (item.stats.health > 0) data["stats"]["health"].set_number(item.stats.health);
}

/// A unique item has a list of instances for its data, and no count.
bool is_unique(const Item& item) {
    return item.data.id == TacoFtue::item_id;
}

bool is_truck(const std::string& id) {
    return std::ranges::count(catalogue().stock_list(Category::garage_trucks), id) > 0;
}

// A `data` that is absent or no list gives a missing view, so callers need no check of their own.
JsonView first_instance(JsonView entry) {
    const auto instances = entry["data"].elements();
    return instances.empty() ? JsonView() : instances.front();
}

}  // namespace

void write_item(JsonSlot entry, const Item& item) {
    // Writing a count and a `data` record here would clash with the list that the `TacoFtue`
    // overload writes.
    if (is_unique(item)) return;
    entry["count"].set_number(item.count);
    JsonSlot data = entry["data"];
    data.make_record();
    write_description(data, item.data);
    if (item.data.category == Category::taco_recipe) data["discovered"].set_flag(item.discovered);
    // `current` joins the `armor` figure in `stats`; `read_item` takes back only `current`, the
    // part that wears down.
    if (item.data.stats.armor > 0) data["stats"]["current"].set_number(item.current_armor);
    if (item.data.id == "armor") data["max"].set_number(item.max);
}

// `whole()` serves only as a range test, up to a billion either way: a saved 2.5 passes and stays
// 2.5, while -1 is refused and `item.count` keeps what it had.
void read_item(JsonView entry, Item& item) {
    // Counts keep their fractions, but must be small enough to be used as whole numbers; and every spender checks
    // first, so play never makes one below 0.
    if (double count = 0; entry["count"].whole() && read_json(entry["count"], count) && not_negative(count)) {
        item.count = count;
    }
    // The entry of a unique item holds no count, so having an entry is what counts as owning one.
    if (is_unique(item)) item.count = 1;
    const JsonView data = entry["data"];
    read_json(data["discovered"], item.discovered);
    read_json(data["stats"]["current"], item.current_armor);
    read_json(data["max"], item.max);
}

void write_record_entry(JsonSlot entry, const CurrentTruck& truck) {
    write_json(entry["data"], truck);
    write_json(entry["upgrade_tutorial"], truck.upgrade_tutorial);
}

void read_record_entry(JsonView entry, CurrentTruck& truck) {
    read_json(entry["data"], truck);
    // The tips lie beside `data`, not in it, in step with the writer above.
    read_json(entry["upgrade_tutorial"], truck.upgrade_tutorial);
    // A truck or a gun that the game lacks would be complained of at every start, and written back at every save.
    if (!is_truck(truck.type)) truck.type = initial_truck;
    // With no weapon set, the truck falls back on the gun it comes with.
    if (truck.weapon && !Weapons(Settings{}).get_weapon_data(*truck.weapon)) truck.weapon.reset();
}

void write_record_entry(JsonSlot entry, const TownActionData& data) {
    write_json(entry["data"], data.towns);
}

void read_record_entry(JsonView entry, TownActionData& data) {
    read_json(entry["data"], data.towns);
}

void write_record_entry(JsonSlot entry, const RevealedMeats& meats) {
    write_json(entry["data"], meats.ingredients);
    write_json(entry["data"]["category"], Category::special);
}

void read_record_entry(JsonView entry, RevealedMeats& meats) {
    read_json(entry["data"], meats.ingredients);
}

void write_record_entry(JsonSlot entry, const TacoFtue& ftue) {
    // The copy must be taken before `start_list` empties `data`. It carries over members of the
    // first instance that the record does not know.
    JsonDocument instance(first_instance(entry.view()));
    write_json(instance.slot(), ftue);
    instance.slot()["id"].set_text(TacoFtue::item_id);
    instance.slot()["uniqueID"].set_text(std::string(TacoFtue::item_id) + "_1");
    entry["data"].start_list();
    entry["data"].append().set_copy(instance.view());
}

void read_record_entry(JsonView entry, TacoFtue& ftue) {
    read_json(first_instance(entry), ftue);
}

}  // namespace pellvane
