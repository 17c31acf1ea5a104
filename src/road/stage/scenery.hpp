#pragma once

#include <string>
#include <vector>

#include "core/kinds.hpp"

namespace pellvane {

inline constexpr double kTileWidth = 512;
inline constexpr char kSnowman[] = "_gfx/road/scene-snow/pvln_snow_snowman.png";

struct SceneryLayer {
    std::string path;
    double offset = 0;  ///< Of the picture's centre from the bottom of the canvas.
};

/// Where the monsters of one tile wander.
struct MonsterBounds {
    double x = 0;       ///< Of its centre from the tile's centre.
    double offset = 0;  ///< Of its centre from the bottom of the canvas.
    double w = 0;
    double h = 0;
};

/// The look of one kind of scenery.
struct BackgroundData {
    SceneryLayer sky;
    SceneryLayer background_far;
    SceneryLayer background_near;
    SceneryLayer road_border;
    SceneryLayer road;
    std::string tacotruck_bg;  ///< The view from the kitchen; a whole path.
    MonsterBounds entity_bounds;
    MonsterBounds town_bounds;
    std::vector<std::string> scenery_objects;  ///< Roadside pictures.
};

const BackgroundData& background_data(Scenery scenery);

}  // namespace pellvane
