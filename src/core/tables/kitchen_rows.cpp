/*
 * Builds the kitchen's part of the catalogue: meats, toppings, finished dishes, the tortilla and
 * the list of toppings for the store. Fillings and dishes start as short tables of ids, and
 * helpers turn each entry into a full row by working out its name key and picture paths. The
 * recipes refer to fillings by id, so renaming a meat or topping means changing the recipes that
 * use it too.
 */
#include "core/constants.hpp"
#include "core/tables/item_rows.hpp"

namespace pellvane {

namespace {

struct Meat {
    const char* id;
    // Defaults to the id, so only meats whose pictures are named differently give a stem:
    // "asadameat" uses its id, while "carnitasmeat" uses "carnitas". The id has to be declared
    // first, since this default reads it.
    const char* picture_stem = id;
};

constexpr Meat kMeats[] = {
    {"asadameat"},       {"carnitasmeat", "carnitas"},
    {"pollomeat"},       {"bunnymeat"},
    {"frogmeat"},        {"antmeat"},
    {"speeter"},         {"helltain", "helltainmeat"},
    {"deadmeat"},        {"deviledchicken"},
    {"fatflank"},        {"bearmeat"},
    {"catfishmeat"},     {"condorkmeat"},
    {"hellshockermeat"}, {"menacermeat"},
    {"modcatmeat"},      {"spidermeat"},
};

// Feeds both the topping rows and the store_toppings list, so a topping added here appears in
// both.
constexpr const char* kToppings[] = {"cheese", "onions", "cilantro", "lettuce", "spicyflavorsauce", "beans", "mold"};

// Owns its strings, and the order of the ingredients has no effect on the set of ids that dish
// records.
struct Recipe {
    std::string id;
    std::vector<std::string> ingredients;
};

// A recipe uses only meats that drop by the zone that first orders it, and toppings worth at most half its price.
// None is another less some toppings, so a taco with a topping held back is never mistaken for a different dish.
std::vector<Recipe> recipes() {
    // Ingredients are ids, not picture stems: "carnitasmeat" rather than "carnitas", and
    // "helltain" rather than "helltainmeat".
    return {
        {"nothingtaco", {}},
        {"cheesetaco", {"cheese"}},
        {"asadataco", {"asadameat", "onions", "cilantro"}},
        {"pollotaco", {"pollomeat", "lettuce", "cilantro"}},
        {"carnitastaco", {"carnitasmeat", "beans", "onions"}},
        {"helltaintaco", {"helltain", "spicyflavorsauce", "onions"}},
        {"fuzztaco", {"bunnymeat", "spidermeat", "mold", "lettuce"}},
        {"speetertaco", {"speeter", "cheese", "spicyflavorsauce"}},
        {"anttaco", {"antmeat", "cilantro", "onions"}},
        {"enchilada", {"asadameat", "spicyflavorsauce"}},
        {"chickenenchilada", {"pollomeat", "spicyflavorsauce"}},
        {"frogtaco", {"frogmeat", "lettuce"}},
        {"hoppertaco", {"bunnymeat", "frogmeat", "lettuce", "onions"}},
        {"guytaco", {"fatflank", "deadmeat", "cheese", "onions", "beans"}},
        {"zombietaco", {"deadmeat", "onions"}},
        {"moldtaco", {"fatflank", "mold", "cheese"}},
        {"catfishtaco", {"catfishmeat", "cheese", "cilantro"}},
        {"condorktaco", {"condorkmeat", "lettuce", "beans", "cheese"}},
        {"shocktaco", {"hellshockermeat", "spicyflavorsauce", "cilantro", "cheese"}},
        {"menacingtaco", {"menacermeat", "spicyflavorsauce", "onions", "beans"}},
        {"modcattaco", {"modcatmeat", "cheese", "lettuce"}},
        {"spidertaco", {"spidermeat", "beans", "cilantro", "onions"}},
        {"beartaco", {"bearmeat", "beans", "cheese"}},
        {"supertaco", {"asadameat", "carnitasmeat", "cheese", "lettuce", "beans", "spicyflavorsauce"}},
    };
}

constexpr Size kRecipeSize{160, 110};
constexpr Size kFoldedTacoSize{126, 90};

// Takes the middle of the file name only: "tray_cheese" becomes "tacobuilding_tray_cheese.png" in
// the kitchen's folder.
std::string picture(const std::string& name) {
    return taco_building_gfx + "tacobuilding_" + name + ".png";
}

ItemDefinition filling(const std::string& id, ItemType type, const std::string& stem) {
    // Only the gold trays of meats have "meat_" in their names. Carnitas has "tray_carnitas" and
    // "tray_meat_carnitas_gold", while cheese has "tray_cheese" and "tray_cheese_gold".
    const std::string gold_tray = type == ItemType::ingredients ? "tray_meat_" : "tray_";
    return {.id = id,
            .category = Category::taco_item,
            .itemType = type,
            .name = "#" + id + "_name",
            .img = picture("ingredient_" + stem),
            .trayImg = picture("tray_" + stem),
            .goldTrayImg = picture(gold_tray + stem + "_gold")};
}

ItemDefinition dish(const Recipe& recipe) {
    ItemDefinition item{.id = recipe.id,
                        .category = Category::taco_recipe,
                        .itemType = ItemType::prepared_taco,
                        .name = "#" + recipe.id + "_name",
                        .img = picture("taco_" + recipe.id),
                        .imgSize = kRecipeSize};
    // Each amount is 1, so an ingredient listed twice in a recipe would still count once. For
    // "nothingtaco" the loop does not run and no ingredient is added.
    for (const std::string& ingredient : recipe.ingredients) item.ingredients[ingredient] = 1;
    return item;
}

}  // namespace

void add_kitchen_rows(ItemRows& rows) {
    for (const Meat& meat : kMeats) rows.push_back(filling(meat.id, ItemType::ingredients, meat.picture_stem));
    // A topping has no separate stem, so its id has to match its picture names.
    for (const char* id : kToppings) rows.push_back(filling(id, ItemType::toppings, id));
    for (const Recipe& recipe : recipes()) rows.push_back(dish(recipe));

    // This row and the next set no category and keep the one that ItemDefinition starts with.
    rows.push_back({.id = "tortilla",
                    .itemType = ItemType::tortilla,
                    .name = "#tortilla_name",
                    .img = taco_building_gfx + "pvln_tortilla.png"});
    // Has the same item type as the dishes but no ingredients of its own, so the type alone does
    // not tell it from a recipe; the id and the category do.
    rows.push_back({.id = "prepared_taco",
                    .itemType = ItemType::prepared_taco,
                    .name = "#prepared_taco_name",
                    .img = taco_building_gfx + "pvln_tortilla_complete.png",
                    .imgSize = kFoldedTacoSize});
    // Holds ids only; the toppings themselves are the rows added above.
    rows.push_back({.id = "store_toppings",
                    .category = Category::store_toppings,
                    .list = {std::begin(kToppings), std::end(kToppings)}});
}

}  // namespace pellvane
