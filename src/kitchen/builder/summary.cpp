/*
 * Works out a visit's counts, angry customers and score afresh from the list of outcomes, so no
 * running totals have to be kept in step with it.
 */
#include "kitchen/builder/summary.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "kit/text/strings.hpp"

namespace pellvane::kitchen {

int KitchenSummary::count(Mood mood) const {
    return static_cast<int>(std::ranges::count(moods, mood, &Outcome::mood));
}

std::vector<std::string> KitchenSummary::angryCustomers() const {
    std::vector<std::string> keys;
    for (const Outcome& outcome : moods) {
        if (outcome.mood == Mood::angry) keys.push_back(outcome.character->id);
    }
    return keys;
}

int KitchenSummary::performance() const {
    if (moods.empty()) return 0;
    // Happy customers count twice: of five, two happy, one normal and two angry give 50 * (2 + 3)
    // / 5 = 50.
    return round_to_int(50.0 * (customersHappyCount() + customersServedCount()) / static_cast<double>(moods.size()));
}

std::string money_text(const Strings& strings, int amount) {
    return strings.money(convertNumberToDollarAndCents(amount));
}

}  // namespace pellvane::kitchen
