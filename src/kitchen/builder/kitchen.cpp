/*
 * Registers the kitchen scene and sets up the default source of orders. Both callbacks keep
 * references, one to this object and one to the services below, so both must outlive their use.
 */
#include "kitchen/builder/kitchen.hpp"

#include "core/core.hpp"
#include "core/scene_params.hpp"
#include "kitchen/builder/kitchen_scene.hpp"
#include "road/stage/services.hpp"
#include "world/world.hpp"

namespace pellvane::kitchen {
namespace {

/// The first city orders only what a beginner can make.
CustomerOrder roll_order(World& world) {
    // City and zone are read anew for each order. In the starting city the table is fixed, but the
    // ramp still follows the zone.
    const OrderTable table = world.get_city_id() == starting_city_id ? start_order_table() : order_table(world.zone());
    return generateFoodOrder(table, taco_order_ramp(world.zone()), world.core.rnd);
}

}  // namespace

Kitchen::Kitchen(StageServices& below)
    : stage(below), kit(below.kit), progress(below.progress), reviews(kit), take_order([&below] {
          return roll_order(below.world);
      }) {
    below.engine.scenes.add(scene_id::tacobuilder,
                            [this](Group& view) { return std::make_unique<KitchenScene>(view, *this); });
}

std::optional<KitchenSight> Kitchen::look() const {
    const auto* scene = dynamic_cast<const KitchenScene*>(stage.engine.scenes.current());
    // The cast gives null for any other scene, and for no scene at all.
    if (!scene || !scene->visit()) return std::nullopt;
    return scene->visit()->look();
}

}  // namespace pellvane::kitchen
