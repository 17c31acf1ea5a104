/*
 * Prices the shop's cart, decides whether one more of a good may join it, carries out the
 * purchase, and finds and buys up meat that has piled up. Refusals are tried in a fixed order and
 * the first that applies is given. pay_shop and sell_surplus check nothing again, and act on what
 * they are handed.
 */
#include "stores/rules/shop_rules.hpp"

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/numbers.hpp"
#include "progress/progress.hpp"
#include "stores/stock/shop_stock.hpp"

namespace pellvane::store {
namespace {

constexpr int kTutorialCheese = 2;
constexpr int kSurplusAbove = 30;
constexpr int kMeatLeft = 20;

}  // namespace

int shop_total(const Core& core, const Cart& cart) {
    int total = 0;
    for (const auto& [id, count] : cart.lines()) total += core.prices.get_shop_price(id) * count;
    return total;
}

std::optional<ShopRefusal> shop_refusal(const Core& core, const Cart& cart, const std::string& id, bool tutorial) {
    if (cart.count(id) >= CART_MAX) return ShopRefusal::food;
    if (tutorial && cart.count("cheese") >= kTutorialCheese) return ShopRefusal::ftuemax;
    if (id == kGoldenFan && cart.holds(id)) return ShopRefusal::fan_max;
    // Only a new line can be one kind too many; a good already held may still grow with five kinds
    // in the cart.
    if (!cart.holds(id) && cart.kinds() >= cart_max_items) return ShopRefusal::max;
    const int total = shop_total(core, cart) + core.prices.get_shop_price(id);
    if (total > core.inv.getWholeCount("cash")) return ShopRefusal::total;
    return std::nullopt;
}

void pay_shop(World& world, const Cart& cart) {
    Core& core = world.core;
    for (const auto& [id, count] : cart.lines()) {
        if (id == kGoldenFan) {
            // The fan belongs to the shop's location and not to the inventory, so it goes into the
            // player data, which needs a flush of its own.
            core.player_data.golden_fans.insert(world.location());
            core.profile.player_data_flush();
        } else {
            core.inv.addItem(id, count);
        }
        world.progress.analyze.bought(world.kit.strings.getString(catalogue().at(id).name), count);
    }
    core.inv.addItem("cash", -shop_total(core, cart));
    core.inv.write();
}

std::optional<SurplusOffer> find_surplus(Core& core) {
    auto meats = core.inv.getAllItemsFromItemType(ItemType::ingredients);
    std::erase_if(meats, [](const auto& meat) { return meat->count <= kSurplusAbove; });
    if (meats.empty()) return std::nullopt;
    const std::string& id = core.rnd.pick(meats)->data.id;
    const int count = core.inv.getWholeCount(id) - kMeatLeft;
    const int quarters = core.settings.difficulty == Difficulty::easy ? 3 : 2;
    // With 31 held, 11 are offered: on easy, 3/4 of that rounds down to 8 scrap, and otherwise 2/4
    // rounds down to 5.
    return SurplusOffer{.id = id, .count = count, .scrap = share_floor(count, quarters, 4)};
}

void sell_surplus(World& world, const SurplusOffer& offer) {
    world.core.inv.addItem("scrap", offer.scrap);
    world.core.inv.addItem(offer.id, -offer.count);
    world.core.inv.write();
    world.progress.analyze.bought(offer.id, offer.count);
}

}  // namespace pellvane::store
