#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds.hpp"

// How the game grows harder and richer from zone to zone.

namespace pellvane {

class Random;

struct TacoOrderRamp {
    int maxcustomers = 0;    ///< The people of a town when it is first filled.
    int mod_add_chance = 0;  ///< Percent of orders with extras.
    int mod_sub_chance = 0;  ///< Percent of orders that hold something back.
    int maxorder = 1;        ///< Tacos to an order.
};

const TacoOrderRamp& taco_order_ramp(Zone zone);
/// The largest `maxcustomers` of any zone.
int most_customers();

struct OrderChance {
    std::string_view name;  ///< A recipe id.
    int chance = 0;         ///< Its weight.
};

using OrderTable = std::vector<OrderChance>;

/// What the customers of a zone order; empty for J, which has no town.
OrderTable order_table(Zone zone);
/// What the customers of the first city (`starting_city_id`) order instead.
OrderTable start_order_table();
/// A recipe id drawn by weight; nothing from an empty table.
std::optional<std::string> roll_for_taco(const OrderTable& table, Random& rnd);

std::vector<std::string> get_starting_tacos();
/// The recipes that the first town of a zone reveals; none for I and J.
std::vector<std::string> get_tacos_for_zone(Zone zone);

/// The points for one kill.
int get_score_from_zone(Zone zone, Difficulty difficulty);

}  // namespace pellvane
