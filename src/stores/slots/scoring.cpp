/*
 * Decides what the reels hold, what a line pays and whether a stopped reel moves again. The
 * functions keep no state: the jackpots drawn first are passed in for each reel, and chance comes
 * from the caller's Random. Evaluation lets a recipe stand in for another symbol, and the two
 * teasing functions build on the same rule.
 */
#include "stores/slots/scoring.hpp"

#include <algorithm>
#include <numeric>

#include "core/catalogue.hpp"

namespace pellvane::store {
namespace {

constexpr double kNudgeChance = 0.25;
constexpr double kRespinChance = 0.1;

struct Prize {
    int cash = 0;
    int scrap = 0;

    int in(Currency currency) const { return currency == Currency::cash ? cash : scrap; }
};

// Three equal symbols pay three times as much.
constexpr Prize kBasePrize{.cash = 12, .scrap = 12};
constexpr Prize kMoldPrize{.cash = 20, .scrap = 100};
// Reached only by three equal recipes, since in other lines the paying symbol is not a jackpot; it
// is therefore tripled, to 90 cash or 300 scrap.
constexpr Prize kRecipePrize{.cash = 30, .scrap = 100};
constexpr Prize kAllJackpotsPrize{.cash = 22, .scrap = 30};

}  // namespace

Symbols draw_jackpots(Random& rnd) {
    Symbols pool = catalogue().getAllIDsFromCategories({Category::taco_recipe});
    std::erase(pool, "enchilada");
    return rnd.chooseN(pool, kJackpots);
}

Symbols draw_reel(Random& rnd, const Symbols& jackpots) {
    static_assert(kSymbolsToAReel > 5, "There must be at least 6 objects in a slot machine roll.");
    Symbols reel = rnd.chooseNR(catalogue().getAllIDsFromItemType(ItemType::toppings), kSymbolsToAReel);
    std::vector<std::size_t> places(reel.size());
    std::iota(places.begin(), places.end(), 0);
    auto jackpot = jackpots.begin();
    for (const std::size_t place : rnd.chooseN(places, static_cast<int>(jackpots.size()))) reel[place] = *jackpot++;
    return reel;
}

bool is_jackpot(const std::string& symbol) {
    return catalogue().at(symbol).category == Category::taco_recipe;
}

std::optional<Win> evaluate_spin(const PayLine& line, Currency stake) {
    const Currency paid_in = prize_currency(stake);
    const bool three_equal = line[0] == line[1] && line[1] == line[2];
    // The first symbol that is not a jackpot sets the prize. Three equal ones take their own
    // symbol, so that three equal recipes are no wild win. In a shop, two equal toppings other
    // than mold and a jackpot pay 12 cash, three equal ones 36.
    const auto plain = three_equal ? line.begin() : std::ranges::find_if_not(line, is_jackpot);
    if (plain == line.end()) return Win{.symbol = "wild_win", .prize = kAllJackpotsPrize.in(paid_in)};

    const std::string& symbol = *plain;
    const auto matches = [&](const std::string& other) { return other == symbol || is_jackpot(other); };
    if (!std::ranges::all_of(line, matches)) return std::nullopt;
    const bool mold = symbol == "mold";
    const Prize prize = mold ? kMoldPrize : is_jackpot(symbol) ? kRecipePrize : kBasePrize;
    return Win{.symbol = symbol,
               .prize = prize.in(paid_in) * (three_equal ? 3 : 1),
               .three_equal = three_equal,
               .jackpot_siren = three_equal || mold};
}

std::optional<std::string> last_reel_target(const std::string& left, const std::string& middle) {
    if (left == middle) return left;
    // Two different jackpots win with whatever comes third and two different toppings cannot win,
    // so neither pair has a target.
    if (is_jackpot(left) == is_jackpot(middle)) return std::nullopt;
    return is_jackpot(left) ? middle : left;
}

Tease tease_roll(const ReelWindow& window, const std::string& target, Random& rnd) {
    const auto maybe = [&](double chance, Tease tease) { return rnd() < chance ? tease : Tease::none; };
    if (window.on_line == target) return Tease::none;
    // The target is tested before a jackpot on the line, because after two equal symbols it
    // triples the prize.
    if (window.above == target) return maybe(kNudgeChance, Tease::drop);
    if (window.below == target) return maybe(kNudgeChance, Tease::raise);
    if (is_jackpot(window.on_line)) return Tease::none;
    if (is_jackpot(window.above)) return maybe(kNudgeChance, Tease::drop);
    if (is_jackpot(window.below)) return maybe(kNudgeChance, Tease::raise);
    return maybe(kRespinChance, Tease::respin);
}

}  // namespace pellvane::store
