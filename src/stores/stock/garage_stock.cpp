/*
 * Keeps each city's garage in a map that mirrors one save file, and stocks a garage when stock()
 * first asks for it. Shelves hold places in the inventory, counted from 1, not item ids, so
 * whatever changes the inventory must keep the shelves in step. record() loads the map on first
 * use, and complete_records() makes it cover cities 1 to kCityCount. Stocking and taking out the
 * tutorial rocket both write the whole map back.
 */
#include "stores/stock/garage_stock.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "world/city.hpp"

namespace pellvane {

bool JsonCodec<store::GarageRecord>::read(JsonView json, store::GarageRecord& garage) {
    read_json(json["name"], garage.name);
    read_json(json["inventory"], garage.inventory);
    read_json(json["shelves"], garage.shelves);
    // An unstocked garage has no shelves; padding it here would make it pass for stocked, and it
    // would not be filled.
    if (garage.stocked()) garage.shelves.resize(store::kGarageShelves);
    for (auto& shelf : garage.shelves) {
        // has_tutorial_rocket() indexes the inventory by a shelf's place, so places that point
        // outside it are dropped: with four goods, 0 and 5 go.
        std::erase_if(shelf, [&](int place) { return place < 1 || place > std::ssize(garage.inventory); });
        shelf.resize(std::min(shelf.size(), store::kGoodsToAShelf));
    }
    garage.decor = store::read_decor(json);
    return json.is_record();
}

void JsonCodec<store::GarageRecord>::write(JsonSlot json, const store::GarageRecord& garage) {
    store::write_decor(json, garage.decor);
    // Only the decor is saved before stocking, so the garage reads back without shelves and is
    // still filled on its first visit.
    if (!garage.stocked()) return;
    write_json(json["name"], garage.name);
    write_json(json["inventory"], garage.inventory);
    write_json(json["shelves"], garage.shelves);
}

}  // namespace pellvane

namespace pellvane::store {
namespace {

constexpr int kTutorialRocketPlace = 2;
constexpr int kMostGoods = kGarageShelves * kGoodsToAShelf;

bool lists(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

bool has_tutorial_rocket(const GarageRecord& garage, const std::vector<std::string>& parts) {
    if (!garage.stocked() || garage.shelves[0].empty() || garage.shelves[0][0] != kTutorialRocketPlace) return false;
    // Once it has gone, the rockets stocked for a launcher may have moved up into its place.
    const int for_sale = lists(parts, "rocketlauncher") ? 1 : 0;
    // With a launcher, a tutorial garage starts with two rockets, and 2 > 1 holds. Once one is
    // removed the other moves from place 3 to 2, but 1 > 1 fails.
    return garage.inventory[kTutorialRocketPlace - 1] == kRockets &&
           std::ranges::count(garage.inventory, kRockets) > for_sale;
}

GarageStock::GarageStock(Kit& kit) : kit_(kit), core_(kit.core), file_(core_.saves, file_save_garages) {}

const GarageRecord& GarageStock::stock(int city, const std::vector<std::string>& parts, bool tutorial) {
    GarageRecord& garage = record(city);
    if (garage.stocked()) return garage;
    garage.name = worldmap_data(city).name;
    fill(garage, parts, tutorial);
    file_.write(all_garages_);
    return garage;
}

GarageRecord& GarageStock::record(int city) {
    if (all_garages_.empty()) load_all_garages();
    return all_garages_.at(city);
}

void GarageStock::remove_tutorial_rocket(int city) {
    GarageRecord& garage = record(city);
    garage.inventory.erase(garage.inventory.begin() + kTutorialRocketPlace - 1);
    for (auto& shelf : garage.shelves) {
        std::erase(shelf, kTutorialRocketPlace);
        // Goods behind the rocket moved up one in the inventory, so place 3 becomes 2 while place
        // 1 stays.
        for (int& place : shelf) {
            if (place > kTutorialRocketPlace) --place;
        }
    }
    file_.write(all_garages_);
}

void GarageStock::erase() {
    core_.log.info(file_.erase() ? "Erased the garages" : "No garages to erase");
    all_garages_.clear();
    complete_records();
}

void GarageStock::load_all_garages() {
    const auto saved = file_.read();
    if (saved) all_garages_ = *saved;
    complete_records();
    if (!saved) file_.write(all_garages_);
}

void GarageStock::complete_records() {
    for (int city = 1; city <= kCityCount; ++city) {
        if (!all_garages_.contains(city)) all_garages_[city].decor = roll_decor(kit_, kGarageDecor, city);
        replace_missing_poster(kit_, kGarageDecor, all_garages_[city].decor);
    }
}

void GarageStock::fill(GarageRecord& garage, const std::vector<std::string>& parts, bool tutorial) {
    garage.shelves.assign(kGarageShelves, {});
    garage.inventory = {catalogue().stock_list(Category::garage_items).front()};
    if (tutorial) {
        garage.inventory.emplace_back(kRockets);
        // Pushed before anything is shelved at random, so that it stands first on the first shelf,
        // where has_tutorial_rocket() looks.
        garage.shelves[0].push_back(kTutorialRocketPlace);
    }
    if (lists(parts, "rocketlauncher")) add(garage, kRockets);
    if (lists(parts, "flamethrower")) add(garage, kPropane);
    shelve(garage, 1);
    add_upgrades(garage, parts);
}

void GarageStock::add_upgrades(GarageRecord& garage, const std::vector<std::string>& parts) {
    // There is room for 6 goods. A tutorial garage for a truck with launcher and flamethrower
    // already has 4, so at most 2 are added and shelve() finds space for each.
    const int slots = std::min(core_.rnd(2, 4), kMostGoods - static_cast<int>(garage.inventory.size()));
    auto eligible = catalogue().stock_list(Category::garage_items);
    for (int slot = 0; slot < slots; ++slot) {
        // Filtered anew for each slot, since the last pick is now in the inventory and must not
        // come twice.
        std::erase_if(eligible, [&](const std::string& id) {
            return id == kRockets || id == kPropane || lists(parts, id) || lists(garage.inventory, id);
        });
        if (!eligible.empty()) add(garage, core_.rnd.pick(eligible));
    }
}

void GarageStock::add(GarageRecord& garage, const std::string& id) {
    garage.inventory.push_back(id);
    shelve(garage, static_cast<int>(garage.inventory.size()));
}

void GarageStock::shelve(GarageRecord& garage, int place) {
    std::vector<std::vector<int>*> with_room;
    for (auto& shelf : garage.shelves) {
        if (shelf.size() < kGoodsToAShelf) with_room.push_back(&shelf);
    }
    core_.rnd.pick(with_room)->push_back(place);
}

}  // namespace pellvane::store
