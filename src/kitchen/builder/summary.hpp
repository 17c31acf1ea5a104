#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kitchen/customers/customer_brain.hpp"

namespace pellvane {
class Strings;
}

namespace pellvane::kitchen {

struct Outcome {
    const CustomerRecord* character = nullptr;
    Mood mood = Mood::normal;  ///< `angry` for all who were lost or served wrongly, and only for them.
};

/// How a visit has gone so far. A wrong taco's price and tip count until its complainer takes them back.
struct KitchenSummary {
    int cashFromTacos = 0;
    int cashFromTips = 0;
    int tacosDelivered = 0;  ///< In orders that were right.
    std::vector<Outcome> moods;
    std::optional<std::string> questing_customer;  ///< The roster key of who has been promised a ride.

    int cashEarned() const { return cashFromTacos + cashFromTips; }
    int customersHappyCount() const { return count(Mood::happy); }
    int customersServedCount() const { return count(Mood::happy) + count(Mood::normal); }
    int customersAngryCount() const { return count(Mood::angry); }
    std::vector<std::string> angryCustomers() const;
    /// In percent: half for serving a customer, half for doing it while they were happy.
    int performance() const;

private:
    int count(Mood mood) const;
};

/// "$7.00", or "7.00$" where the language has it so.
std::string money_text(const Strings& strings, int amount);

}  // namespace pellvane::kitchen
