#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/kinds.hpp"
#include "core/random.hpp"

namespace pellvane::store {

// The slot machine's rules. Symbols are item ids: toppings, and recipes, which are the jackpots and are wild.

inline constexpr int kSymbolsToAReel = 40;
inline constexpr int kJackpots = 10;

using Symbols = std::vector<std::string>;
using PayLine = std::array<std::string, 3>;

/// A shop's machine takes scrap and pays cash; a garage's takes cash and pays scrap.
constexpr Currency prize_currency(Currency stake) {
    return stake == Currency::scrap ? Currency::cash : Currency::scrap;
}

constexpr int cost_of_a_pull(Currency stake) {
    return stake == Currency::scrap ? 5 : 8;
}

/// A big win also earns a flag.
constexpr bool is_big_win(Currency stake, int prize) {
    return prize > (stake == Currency::scrap ? 30 : 31);
}

/// The jackpots of one opening of the machine.
Symbols draw_jackpots(Random& rnd);
/// Toppings, with each jackpot once among them.
Symbols draw_reel(Random& rnd, const Symbols& jackpots);
bool is_jackpot(const std::string& symbol);

struct Win {
    std::string symbol;  ///< "wild_win" for three jackpots that are not all the same.
    int prize = 0;
    bool three_equal = false;
    bool jackpot_siren = false;
};

std::optional<Win> evaluate_spin(const PayLine& line, Currency stake);

/// The symbol that the last reel is teased towards; nothing when the first two have already settled the matter.
std::optional<std::string> last_reel_target(const std::string& left, const std::string& middle);

/// What a stopped reel shows.
struct ReelWindow {
    std::string above;
    std::string on_line;
    std::string below;
};

enum class Tease { none, drop, raise, respin };

/// Rolls whether a reel that has missed the target gets another chance at it.
Tease tease_roll(const ReelWindow& window, const std::string& target, Random& rnd);

}  // namespace pellvane::store
