#pragma once

#include "core/item_definition.hpp"
#include "core/kinds.hpp"
#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {
struct Core;
struct Kit;
}  // namespace pellvane

namespace pellvane::kitchen {

/// A rounded card, centred on its origin, with a recipe's picture faded behind a title.
Ref<Group> create_recipe_card(Group& parent, const std::string& title, const ItemDefinition& recipe, Size size,
                              double font_size);

/// Gives the player one of the zone's recipes, a new one if there is any, and saves. Null where the zone has none.
const ItemDefinition* grant_recipe(Core& core, Zone zone);

/// Presents a granted recipe over a darkened screen: its card swings up, stands, then swells and fades. It removes
/// itself before it calls back. No screen uses it yet; towns have their own way of revealing recipes.
class RecipeReveal : public Group {
public:
    RecipeReveal(Group& parent, Kit& kit, const ItemDefinition& recipe, Callback on_finished);

private:
    void swing_up();
    void fade_away();

    Ref<DisplayObject> backdrop_;
    Ref<Snapshot> snapshot_;
};

}  // namespace pellvane::kitchen
