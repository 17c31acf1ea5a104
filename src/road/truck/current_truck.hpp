#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "road/truck/truck_data.hpp"

namespace pellvane {

struct Core;

// The player's truck as it is saved: the inventory's `CurrentTruck`. Before a game has one, these warn and answer for
// the first truck. None of them writes the inventory's file.

/// A saved type that does not exist is logged, and counts as the first truck.
const TruckData& get_current_truck_data(Core& core);
const std::string& get_current_truck_type(Core& core);

std::string get_current_truck_weapon(Core& core);
void set_current_truck_weapon(Core& core, std::string_view id);

/// A copy; `CurrentTruck::parts` is the list to change.
std::vector<std::string> get_current_truck_parts(Core& core);

/// The truck's own health and that of its hull panels.
int get_current_max_health(Core& core);

/// Fits a hull panel in place of any other. The damage taken stays the same, short of killing the truck.
void set_truck_plating(Core& core, std::string_view panel);
/// Takes off the panels of one kind, or all of them.
void remove_truck_plating(Core& core, std::string_view panel = {});

}  // namespace pellvane
