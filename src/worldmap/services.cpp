/*
 * Registers the map and victory scenes and reports the signs on the map that is showing. The scene
 * factories capture this object and hand it or its `stage` to each scene, so it has to outlive
 * them.
 */
#include "worldmap/services.hpp"

#include "core/core.hpp"
#include "world/world.hpp"
#include "worldmap/map/map_board.hpp"
#include "worldmap/map/map_scene.hpp"
#include "worldmap/victory/victory_scene.hpp"

namespace pellvane {

WorldmapServices::WorldmapServices(TruckServices& below) : truck(below) {
    Scenes& scenes = core.engine.scenes;
    scenes.add(scene_id::worldmap, [this](Group& view) { return std::make_unique<MapScene>(view, *this); });
    scenes.add(scene_id::winnipeg, [this](Group& view) { return std::make_unique<VictoryScene>(view, stage); });
}

std::vector<SignOnShow> WorldmapServices::signs_on_show() const {
    std::vector<SignOnShow> shown;
    if (!board) return shown;
    for (const Ref<RoadSign>& sign : board->signs()) {
        // Gas and the dead-town mark come from the sign itself, while shop and garage come from
        // the world's record of its city.
        const CityRecord& city = world.get_city(sign->city);
        shown.push_back({.city = city.index,
                         .gas = sign->gas,
                         .shop = city.shop,
                         .garage = city.garage,
                         .dead_town = sign->dead_town,
                         .area = sign->content_bounds()});
    }
    return shown;
}

}  // namespace pellvane
