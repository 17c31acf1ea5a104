/*
 * Picks each click in a town from its present state. Game over and fights come first, then pop-ups
 * and waiting, so only an idle town gets an errand. Errands run from shop to cooking, gas, garage
 * and road, chosen anew on each call from the stock, the cash and the seat's counts.
 */
#include "autoplay/screens/town_player.hpp"

#include "autoplay/screens/menu_players.hpp"
#include "autoplay/shopping.hpp"
#include "town/visit.hpp"

namespace pellvane::autoplay {

namespace {

constexpr double kLeastShareToCook = 0.2;
constexpr int kUsualRounds = 4;
/// Limits for a town in which nothing works out.
constexpr int kMostRounds = 10;
constexpr int kMostStoreVisits = 8;

/// What each step of the tutorial points at. The last takes any click.
constexpr std::array kTaughtControls{"truck", "to-road", "recipe-continue", "book",
                                     "shop",  "truck",   "gas-sign",        "gas-sign"};

}  // namespace

void TownPlayer::play() {
    const town::Visit& visit = *game_.town.current;
    if (visit.phase() == town::Phase::game_over) return leave_game_over(seat_);
    if (visit.phase() == town::Phase::fighting) {
        lookout_.watch(visit.stage);
        return gunner_.fight(visit.stage);
    }
    if (hands_.click("alert-button-1") || hands_.click("recipe-continue") || hands_.click("book_close")) return;
    if (!visit.idle() || visit.pump.gassing_up()) return hands_.wait(kReactionTime);
    // Naming only the city resets the other errand fields to their defaults, so the last town's
    // counts cannot hold back this one.
    if (seat_.errands.city != game_.world.location()) seat_.errands = {.city = game_.world.location()};
    hands_.click(visit.tutorial.active() ? taught_control() : next_errand(visit));
}

const char* TownPlayer::taught_control() const {
    // Steps count from 1, so step 3 gives "recipe-continue"; a step outside 1 to 8 makes at()
    // throw.
    return kTaughtControls.at(core_.inv.getItem<TownFtue>()->index - 1);
}

const char* TownPlayer::next_errand(const town::Visit& visit) const {
    const CityRecord& city = game_.world.get_current_city_data();
    const bool store_due = !seat_.errands.store_done && seat_.errands.store_visits < kMostStoreVisits;
    if (city.shop && store_due) return "shop";
    if (worth_cooking(visit)) return "truck";
    if (needs_gas(game_.world) && visit.pump.affordable()) return "gas-sign";
    return city.garage && store_due ? "garage" : "to-road";
}

bool TownPlayer::worth_cooking(const town::Visit& visit) const {
    const int rounds = seat_.errands.kitchen_rounds;
    if (visit.townsfolk.empty() || rounds >= kMostRounds) return false;
    const double share = share_of_orders_in_stock(game_.world);
    if (short_of_gas_money(game_.world)) return share > 0;
    // With a share of 0.1 the truck cooks only while short of gas money; with 0.5 it stops after 4
    // rounds, or after 10 if still short.
    return share >= kLeastShareToCook && rounds < kUsualRounds;
}

}  // namespace pellvane::autoplay
