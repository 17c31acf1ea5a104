#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.hpp"
#include "core/kinds.hpp"

// The special records: state of the current game that is kept in the inventory so that it is saved and erased with it.
// Each is filed under its `item_id`, starts from the defaults below, and is reached with `inv.getItem<Record>()` or
// `inv.ensure<Record>()`. They are read from a file, so check an index or an id before trusting it.

namespace pellvane {

/// The truck that the player drives. (Its pictures and figures are the truck layer's `TruckData`.)
struct CurrentTruck {
    static constexpr std::string_view item_id = "truck";

    std::string type = initial_truck;
    std::optional<std::string> weapon;            ///< Absent: the gun that the truck comes with.
    std::vector<std::string> parts;               ///< Upgrades and panels, in the order fitted.
    std::map<UpgradeTip, bool> upgrade_tutorial;  ///< False while the tip is due, true once shown.
};

struct DamageDecal {
    double x = 0;  ///< 0 to 1 within the rectangle.
    double y = 0;
    int img = 1;     ///< Which of the truck's damage pictures, from 1.
    int rect_i = 1;  ///< Which of the truck's decal rectangles, from 1.
    bool flame = false;
};

/// Every damage mark ever placed, so that a rebuilt truck shows them in the same spots.
struct DamageDecalPositions {
    static constexpr std::string_view item_id = "damage_decal_positions";

    std::vector<DamageDecal> positions;
};

struct Statistics {
    static constexpr std::string_view item_id = "statistics";

    std::map<std::string, int> kills;  ///< By entity id.
    std::map<std::string, int> tacos;  ///< By recipe id.
    double distance_travelled = 0;
    int taco_cash = initial_cash;
    int scrap_collected = initial_scrap;
    int score = 0;
    double game_time = 0;      ///< Milliseconds.
    int happy_customers = 0;   ///< Of the last kitchen visit.
    int served_customers = 0;  ///< Of the last kitchen visit.
};

/// The people of one town.
struct TownRecord {
    bool action_complete = false;                ///< The mutant attack has been beaten, or is not due.
    std::vector<std::string> current_customers;  ///< Roster keys: one for each skeleton first, then the living.
    /// The waypoint (from 1) at which each skeleton lies. Absent until the truck has first left the town.
    std::optional<std::vector<int>> dead;
};

struct TownActionData {
    static constexpr std::string_view item_id = "town_action_data";

    /// By the city's name id. A town has no entry until it is first shown.
    std::map<std::string, TownRecord, std::less<>> towns = {
        {starting_city_id, {.action_complete = true, .current_customers = {"marzolt_senior"}}}};
};

struct BossRecord {
    Zone zone = Zone::A;
    bool completed = false;
};

struct BossActionData {
    static constexpr std::string_view item_id = "boss_action_data";

    BossRecord vultureboss{.zone = Zone::B};
    BossRecord scrap{.zone = Zone::C};
    BossRecord antboss{.zone = Zone::F};
    BossRecord devilboss{.zone = Zone::J};

    BossRecord& operator[](Boss boss);
    /// The boss that guards the zone, beaten or not.
    std::optional<Boss> boss_of(Zone zone);
};

enum class QuestKind { package, fugitive };
constexpr auto names_of(QuestKind) {
    return enum_names("package", "fugitive");
}

/// `dead`: the player destroyed the cop car. `busted`: it got away.
enum class CopState { unmet, dead, busted };
constexpr auto names_of(CopState) {
    return enum_names("unmet", "dead", "busted");
}

/// A delivery between two cities. It waits on its start city, and is in the inventory once accepted and confirmed.
struct QuestRecord {
    static constexpr std::string_view item_id = "quest";

    std::string id = "quest";  ///< The start, "-" and the destination.
    int start = 0;             ///< City indices, from 1.
    int destination = 0;
    QuestKind kind = QuestKind::package;
    int reward = 0;
    Currency reward_type = Currency::cash;
    CopState cop_state = CopState::unmet;
    std::optional<std::string> active_passenger;  ///< The fugitive's roster key.

    bool operator==(const QuestRecord&) const = default;
};

/// The ingredients of every recipe that a town has revealed.
struct RevealedMeats {
    static constexpr std::string_view item_id = "revealed_meats";

    std::set<std::string, std::less<>> ingredients;
};

struct SavedPlayerOnce {
    static constexpr std::string_view item_id = "saved-player-once";

    bool saved = false;  ///< The shopkeeper or the mechanic has rescued the stranded player.
};

/// Set by the first save of this game's world. A new game writes its inventory at once but its world only when the map
/// first shows, so this is what tells a game whose world file went missing from one that never had it.
struct WorldSaved {
    static constexpr std::string_view item_id = "world-saved";
};

/// Whether this game has tutorials ("ftue": first-time user experience). Ask `Inventory::is_ftue_enabled`.
struct Ftue {
    static constexpr std::string_view item_id = "ftue";

    bool enabled = false;
};

/// The road's tutorial and its one-off tips.
struct ActionFtue {
    static constexpr std::string_view item_id = "action_ftue";

    bool isComplete = false;
    int current_step = 1;  ///< The step to start at; 7 after the last.
    bool automatic_reminder = false;
    bool shoot_behind = false;
    bool take_damage = false;
};

/// The kitchen's tutorial and its one-off tips.
struct TacoFtue {
    static constexpr std::string_view item_id = "taco_ftue";

    bool isComplete = false;
    bool hasSeenOrderMods = false;
    bool hasSeenNotEnoughIngredients = false;
    bool lookedAtRecipeBook = false;
};

/// Progress through a tutorial of numbered steps.
struct TutorialProgress {
    int index = 1;  ///< The current step, from 1.
    bool completed = false;
};

struct ShopFtue : TutorialProgress {
    static constexpr std::string_view item_id = "shop_ftue";
};

struct GarageFtue : TutorialProgress {
    static constexpr std::string_view item_id = "garage_ftue";
};

struct TownFtue : TutorialProgress {
    static constexpr std::string_view item_id = "town_ftue";
};

struct SlotFtue : TutorialProgress {
    static constexpr std::string_view item_id = "slot_ftue";
};

struct WorldFtue : TutorialProgress {
    static constexpr std::string_view item_id = "world_ftue";

    bool active = false;
};

}  // namespace pellvane
