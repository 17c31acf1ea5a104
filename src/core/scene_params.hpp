#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kinds.hpp"

// The names of the scenes and what each is handed when it is shown. A sender calls
// `core.scenes.change_scene(TownParams{.air_entry = true})`; the receiver reads `params.get<TownParams>()`, which gives
// the defaults below when nothing was sent. Scenes without a record here take no parameters.

namespace pellvane {

namespace scene_id {
inline constexpr char splash[] = "splash";
inline constexpr char title[] = "title";
inline constexpr char intro_story[] = "intro_story";
inline constexpr char town[] = "town";
inline constexpr char tacobuilder[] = "tacobuilder";  ///< The kitchen.
inline constexpr char shop[] = "shop";
inline constexpr char garage[] = "garage";
inline constexpr char worldmap[] = "worldmap";
inline constexpr char action_scene[] = "action_scene";  ///< The road.
inline constexpr char winnipeg[] = "winnipeg";          ///< The victory.

// Overlays.
inline constexpr char options[] = "options";
inline constexpr char slotmachine[] = "slotmachine";
}  // namespace scene_id

/// One run of the road: a trip from the world map, or the credits.
struct TripParams {
    static constexpr const char* destination = scene_id::action_scene;

    Scenery scene = Scenery::desert;
    double gas = 3;                       ///< The length of the route in gas units.
    Zone zone = Zone::A;                  ///< Of the city ahead.
    std::optional<std::string> cityname;  ///< Its name, already localised.
    double dist = 0;                      ///< Between the two cities, in map units.
    bool final_level = false;
    std::optional<Boss> boss;
    /// Makes it a credits run, which returns to the scene named here with `TownParams{.fromCredits = true}`; scenes
    /// other than the town ignore that.
    std::optional<std::string> credits;
};

/// How a store's help for a stranded player ends.
enum class Rescue { none, fill_gas_tank, detonate_truck, attack_truck, game_over };
constexpr auto names_of(Rescue) {
    return enum_names("none", "fill_gas_tank", "detonate_truck", "attack_truck", "game_over");
}

struct TownParams {
    static constexpr const char* destination = scene_id::town;

    // Arriving.
    bool inFTUE = false;     ///< From the title or the story, with tutorials on.
    bool air_entry = false;  ///< The cop car has flung the truck into the air.

    bool fromCredits = false;

    // Back from the kitchen.
    bool fromTruck = false;
    std::optional<std::string> questing_customer;  ///< The roster key of who has accepted a ride.
    int tacoDeliveredCount = 0;
    std::vector<std::string> unhappyCustomers;  ///< Roster keys.

    // Back from the shop or the garage.
    bool fromStore = false;
    Rescue rescue = Rescue::none;

    std::optional<Scenery> townType;

    /// The truck is already parked, as opposed to arriving.
    bool returning() const { return fromCredits || fromTruck || fromStore; }
};

struct KitchenParams {
    static constexpr const char* destination = scene_id::tacobuilder;

    std::optional<Scenery> townType;  ///< Absent: that of the previous visit.
    /// Roster keys, the front of the line first; at least one.
    std::vector<std::string> customers = {"coodee", "firey", "skelly"};
};

struct ShopParams {
    static constexpr const char* destination = scene_id::shop;

    std::optional<Scenery> townType;  ///< Absent: that of the previous visit.
};

struct GarageParams {
    static constexpr const char* destination = scene_id::garage;

    std::optional<Scenery> townType;  ///< Absent: that of the previous visit.
};

}  // namespace pellvane
