/*
 * Keeps each city's shop in a vector that mirrors one save file, city 1 at index 0, and fills a
 * shop when stock() first asks for it. A shelf holds a place in the inventory, counted from 1, so
 * place() appends and take_out() renumbers to keep the two in step. Records are loaded or made on
 * first use through record(), and stock() saves whenever it has changed a shop.
 */
#include "stores/stock/shop_stock.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "world/city.hpp"

namespace pellvane {

bool JsonCodec<store::ShopShelf>::read(JsonView json, store::ShopShelf& shelf) {
    // A shelf is saved as a whole number, null or the text "robbed"; anything else reads as bare.
    shelf = {.good = json.whole().value_or(0), .robbed = json.text() == "robbed"};
    return true;
}

void JsonCodec<store::ShopShelf>::write(JsonSlot json, const store::ShopShelf& shelf) {
    if (shelf.robbed) return json.set_text("robbed");
    shelf.good == 0 ? json.set_null() : json.set_number(shelf.good);
}

bool JsonCodec<store::ShopRecord>::read(JsonView json, store::ShopRecord& shop) {
    read_json(json["name"], shop.name);
    read_json(json["inventory"], shop.inventory);
    std::vector<store::ShopShelf> shelves;
    read_json(json["shelves"], shelves);
    shelves.resize(store::kShopShelves);
    std::ranges::transform(shelves, shop.shelves.begin(), [&](const store::ShopShelf& shelf) {
        return shelf.good >= 0 && shelf.good <= std::ssize(shop.inventory) ? shelf : store::ShopShelf{};
    });
    shop.decor = store::read_decor(json);
    return json.is_record();
}

void JsonCodec<store::ShopRecord>::write(JsonSlot json, const store::ShopRecord& shop) {
    store::write_decor(json, shop.decor);
    write_json(json["name"], shop.name);
    write_json(json["inventory"], shop.inventory);
    write_json(json["shelves"], std::vector(shop.shelves.begin(), shop.shelves.end()));
}

}  // namespace pellvane

namespace pellvane::store {
namespace {

constexpr std::array kCriticalCondiments{"cheese", "spicyflavorsauce", "onions", "cilantro"};
constexpr std::array kOtherCondiments{"mold", "lettuce", "beans"};
constexpr int kCriticalInStock = 3;

/// The first city and its neighbours, whose shops are always well stocked.
constexpr std::array kShelteredCities{1, 2, 3, 36};
constexpr int kTutorialCity = 2;
constexpr int kLeanStock = 4;

// A roll from 1 to 100 must be below these.
constexpr int kLeanChance = 16;
constexpr int kRobberyChance = 6;
constexpr int FAN_CHANCE = 20;

/// Gives whether it was there.
bool take_out(ShopRecord& shop, std::string_view id) {
    const auto found = std::ranges::find(shop.inventory, id);
    if (found == shop.inventory.end()) return false;
    const int place = static_cast<int>(found - shop.inventory.begin()) + 1;
    shop.inventory.erase(found);
    for (ShopShelf& shelf : shop.shelves) {
        // With place 3 taken out, a shelf holding 3 goes bare, 5 becomes 4 and 2 stays.
        if (shelf.good >= place) shelf.good = shelf.good == place ? 0 : shelf.good - 1;
    }
    return true;
}

}  // namespace

ShopStock::ShopStock(Kit& kit) : kit_(kit), core_(kit.core), file_(core_.saves, file_save_shops) {}

const ShopRecord& ShopStock::stock(int city, bool tutorial) {
    ShopRecord& shop = record(city);
    // The tutorial leaves a single good, the cheese, in this city's shop; an inventory of that
    // size is filled again on the first visit after the tutorial.
    const bool outgrown = !tutorial && city == kTutorialCity && shop.inventory.size() == 1;
    if (!shop.stocked() || outgrown) {
        fill(shop, city, tutorial);
        save();
    } else if (core_.player_data.golden_fans.contains(city) && take_out(shop, kGoldenFan)) {
        save();
    }
    return shop;
}

ShopRecord& ShopStock::record(int city) {
    if (all_shops_.empty()) load_all_shops();
    return *all_shops_.at(static_cast<std::size_t>(city - 1));
}

void ShopStock::on_newgame() {
    all_shops_.clear();
    for (int city = 1; city <= kCityCount; ++city) all_shops_.emplace_back(fresh_record(city));
    save();
}

// Deletes only the file; the records in memory stay until on_newgame() replaces them.
void ShopStock::erase() {
    core_.log.info(file_.erase() ? "Erased the shops" : "No shops to erase");
}

void ShopStock::load_all_shops() {
    auto saved = file_.read();
    if (!saved || saved->empty()) return on_newgame();
    all_shops_ = std::move(*saved);
    all_shops_.resize(kCityCount);
    int city = 0;
    for (auto& shop : all_shops_) {
        ++city;
        if (!shop) shop = fresh_record(city);
        replace_missing_poster(kit_, kShopDecor, shop->decor);
    }
}

void ShopStock::save() {
    file_.write(all_shops_);
}

ShopRecord ShopStock::fresh_record(int city) {
    return {.name = worldmap_data(city).name, .decor = roll_decor(kit_, kShopDecor, city)};
}

void ShopStock::fill(ShopRecord& shop, int city, bool tutorial) {
    shop = {.name = worldmap_data(city).name, .decor = shop.decor};
    int count = core_.rnd(5, 6);
    if (std::ranges::count(kShelteredCities, city) == 0) {
        // One roll decides both: 1 to 5 robs the shop and 6 to 15 leaves it lean. While
        // is_ftue_enabled() is true, 1 to 5 makes it merely lean.
        const int roll = core_.rnd(100);
        if (roll < kLeanChance) count = kLeanStock;
        if (roll < kRobberyChance && !core_.inv.is_ftue_enabled()) {
            // Filled from the front because robbed() looks at the first shelf. The mark also makes
            // stocked() true, so the shop stays robbed on later visits.
            std::fill_n(shop.shelves.begin(), count, ShopShelf{.robbed = true});
            return;
        }
    }
    if (tutorial && city == kTutorialCity) return place(shop, "cheese");
    place_condiments(shop, count);
    // Six condiments and a fan take 7 of the 8 shelves, so place() still finds a bare one.
    if (!core_.player_data.golden_fans.contains(city) && core_.rnd(100) < FAN_CHANCE) place(shop, kGoldenFan);
}

void ShopStock::place_condiments(ShopRecord& shop, int count) {
    // A count of 5 takes 2 of these beside the 3 critical ones; 4 takes 1, and 6 takes all three.
    const auto others = core_.rnd.chooseN(kOtherCondiments, count - kCriticalInStock);
    std::vector<const char*> critical;
    // Draws all four in random order and leaves out the last. If the previous draw left out
    // onions, an order that ends in onions is drawn again, so the same one is not left out twice
    // running.
    do {
        critical = core_.rnd.chooseN(kCriticalCondiments, kCriticalInStock + 1);
    } while (critical.back() == last_critical_condiment_);
    last_critical_condiment_ = critical.back();
    critical.pop_back();

    for (const char* id : critical) place(shop, id);
    for (const char* id : others) place(shop, id);
}

void ShopStock::place(ShopRecord& shop, const std::string& id) {
    std::vector<ShopShelf*> bare;
    for (ShopShelf& shelf : shop.shelves) {
        if (shelf.good == 0) bare.push_back(&shelf);
    }
    shop.inventory.push_back(id);
    core_.rnd.pick(bare)->good = static_cast<int>(shop.inventory.size());
}

}  // namespace pellvane::store
