#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/enum_names.hpp"
#include "engine/base/geometry.hpp"

namespace pellvane {

enum class Category {
    none,
    taco_item,    ///< Meats and toppings.
    taco_recipe,  ///< The 24 recipes.
    shop_item,    ///< The golden fan.
    store_toppings,
    garage_items,
    garage_trucks,
    garage,              ///< The garage's goods.
    garage_truck_front,  ///< The trucks on display.
    general,             ///< Gas, rockets, propane, health, armour, cash and scrap.
    special,             ///< Kept in the inventory only to be saved: see records.hpp.
};
constexpr auto names_of(Category) {
    return enum_names("", "taco_item", "taco_recipe", "shop_item", "store_toppings", "garage-items", "garage-trucks",
                      "garage", "garage-truck-front", "general", "special");
}

/// What an item is in the kitchen; `ingredients` are the meats.
enum class ItemType { none, ingredients, toppings, tortilla, prepared_taco };
constexpr auto names_of(ItemType) {
    return enum_names("", "ingredients", "toppings", "tortilla", "prepared_taco");
}

/// A: front, B: windscreen, C: roof, D: exhaust, E: rear, P: hull panels, W: wheels. Each holds one part.
enum class MountPoint { A, B, C, D, E, P, W };
constexpr auto names_of(MountPoint) {
    return enum_names("A", "B", "C", "D", "E", "P", "W");
}

enum class PartGroup { chassis_group, fender_group };

/// Where the hammer swings from, relative to its base.
struct HammerMount {
    double x = 0;
    double y = 0;
    double town_x = 0;
    double town_y = 0;
};

/// How a part is mounted on the truck and drawn. Tyres and panels have no pictures.
struct ActionParams {
    std::string img;  ///< On the road.
    std::string town_img;
    PartGroup group = PartGroup::chassis_group;
    MountPoint mount_point = MountPoint::A;
    bool in_back = false;  ///< Drawn behind the chassis.
    bool invisible = false;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double offsetX = 0;
    double offsetY = 0;
    bool wheel = false;
    std::string tire_type;  ///< Of wheels: "armored" or "western".
    std::optional<HammerMount> projectile;
};

/// What a part adds to the truck when new; 0 where it adds nothing.
struct PartStats {
    int armor = 0;
    int health = 0;
};

/// One record of the catalogue. Which fields are filled depends on the category; an absent text is empty.
struct ItemDefinition {
    std::string id;
    Category category = Category::none;
    ItemType itemType = ItemType::none;
    std::string name;  ///< A string id.
    std::string img;

    // In the kitchen.
    std::string trayImg;
    std::string goldTrayImg;
    Size imgSize;                                         ///< Of recipes and the generic folded taco.
    std::map<std::string, int, std::less<>> ingredients;  ///< Of recipes: portions by item id, without the tortilla.

    // In the stores.
    double shelf_scale = 1;
    double floor_scale = 1;
    double yoff = 0;
    std::string shop_img;           ///< In place of `img`.
    std::string shop_name;          ///< In place of `name`.
    bool no_cover = false;          ///< No packet front is drawn over it.
    std::vector<std::string> list;  ///< Of the stock lists: item ids.

    // On the truck.
    std::optional<ActionParams> action_params;
    std::optional<ActionParams> empty;    ///< The rocket launcher without rockets.
    std::optional<ActionParams> exhaust;  ///< The supercharger's second picture.
    PartStats stats;
    bool health_item = false;  ///< A hull panel.
};

}  // namespace pellvane
