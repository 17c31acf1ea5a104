/*
 * Looks prices up by id in fixed tables and fits them to the current difficulty. Shop and recipe
 * prices move by a flat amount, while garage prices are scaled by a percentage. The price of an
 * extra ingredient and the gas price by zone are given as listed. Lookups by id that find nothing
 * all end in missing.
 */
#include "core/prices.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/numbers.hpp"
#include "engine/base/log.hpp"

namespace pellvane {

namespace {

struct Price {
    std::string_view id;
    int amount;
    // Rows that name no third value get this one; nothingtaco sets it to 0.
    int per_extra = 3;  ///< Of recipes.
};

constexpr Price kShopPrices[] = {
    {"cheese", 3}, {"onions", 3}, {"cilantro", 4}, {"lettuce", 4},      {"spicyflavorsauce", 5},
    {"beans", 5},  {"mold", 7},   {"gas", 30},     {"golden-fan", 400},
};

constexpr Price kRecipePrices[] = {
    {"nothingtaco", 2, 0},    {"cheesetaco", 4},   {"asadataco", 16},   {"pollotaco", 20}, {"carnitastaco", 20},
    {"helltaintaco", 16},     {"fuzztaco", 30},    {"speetertaco", 16}, {"anttaco", 16},   {"enchilada", 15},
    {"chickenenchilada", 12}, {"frogtaco", 12},    {"hoppertaco", 18},  {"guytaco", 26},   {"zombietaco", 10},
    {"moldtaco", 23},         {"catfishtaco", 15}, {"condorktaco", 25}, {"shocktaco", 30}, {"menacingtaco", 30},
    {"modcattaco", 16},       {"spidertaco", 28},  {"beartaco", 17},    {"supertaco", 35},
};

constexpr Price kGaragePrices[] = {
    {"rocketlauncher", 300}, {"monsterscoop", 100}, {"supercharger", 150},  {"wammerflammer", 175},
    {"steelshield", 150},    {"epicshield", 200},   {"insaneshield", 350},  {"flamethrower", 350},
    {"steeltires", 150},     {"newtires", 100},     {"westerntires", 120},  {"toolkit", 20},
    {"garage-propane", 65},  {"meatfan", 325},      {"garage-rocket", 40},  {"panel-light", 140},
    {"panel-medium", 200},   {"panel-heavy", 270},  {"truck-family", 150},  {"truck-typical", 200},
    {"truck-western", 300},  {"truck-civil", 350},  {"truck-gourmet", 425}, {"truck-rainbow", 500},
    {"truck-armored", 550},  {"truck-rocket", 600}, {"truck-midas", 700},   {"truck-chrome", 750},
    {"shotgun", 225},        {"tommygun", 300},     {"uzi", 350},           {"rpg", 425},
    {"ak47", 500},           {"bazooka", 550},      {"supershotgun", 700},  {"thompson", 750},
    {"grenade", 850},
};

// In zone order, since gas_price uses the zone's index directly.
constexpr std::array<int, kZoneCount> kGasPrices = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120};

// Far above the dearest real price, a grenade on hard: 850 x 120 / 100 = 1020.
constexpr int kUnknownPrice = 9999;

// The defaults change nothing, so a difficulty names only what it alters.
struct Adjustment {
    int shop = 0;
    int recipe = 0;
    int garage_percent = 100;
};

// Easy has no recipe change: customers pay as much as on normal, while shop and garage get
// cheaper.
Adjustment adjustment_for(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return {.shop = -1, .garage_percent = 75};
        case Difficulty::hard: return {.shop = 1, .recipe = 2, .garage_percent = 120};
        case Difficulty::normal: break;
    }
    return {};
}

// Gives a pointer into the static table, good for the whole run, or null when no row has the id.
const Price* find_price(std::span<const Price> table, std::string_view id) {
    const auto row = std::ranges::find(table, id, &Price::id);
    return row == table.end() ? nullptr : &*row;
}

}  // namespace

int Prices::get_shop_price(std::string_view id) const {
    const Price* price = find_price(kShopPrices, id);
    // Cheese at 3 costs 2 on easy and 4 on hard. The change is the same for dear items: a golden
    // fan goes from 400 to 399 or 401.
    return price ? price->amount + adjustment_for(settings_.difficulty).shop : missing(id);
}

int Prices::get_tacobuilder_price(std::string_view recipe_id) const {
    const Price* price = find_price(kRecipePrices, recipe_id);
    // The longer key is only for the log, where it tells a recipe's price from that of its extras.
    if (!price) return missing(fmt::format("cost_{}", recipe_id));
    return price->amount + adjustment_for(settings_.difficulty).recipe;
}

int Prices::get_tacobuilder_extra_price(std::string_view recipe_id) const {
    const Price* price = find_price(kRecipePrices, recipe_id);
    return price ? price->per_extra : missing(fmt::format("cost_{}_add_ing", recipe_id));
}

int Prices::get_garage_price(std::string_view id) const {
    const Price* price = find_price(kGaragePrices, id);
    // Fractions are dropped: a supercharger at 150 costs 112 on easy, not 112.5.
    return price ? share_floor(price->amount, adjustment_for(settings_.difficulty).garage_percent, 100) : missing(id);
}

// Returns a price so that callers can use it as the other branch of their lookup.
int Prices::missing(std::string_view key) const {
    log_.error(fmt::format("Unable to find price for item {}", key));
    return kUnknownPrice;
}

int gas_price(Zone zone) {
    return kGasPrices[index_of(zone)];
}

}  // namespace pellvane
