#pragma once

#include <vector>

#include "road/truck/services.hpp"
#include "worldmap/journey.hpp"
#include "worldmap/map_tutorial.hpp"

namespace pellvane {

class MapBoard;

/// What a player can read off one road sign.
struct SignOnShow {
    int city = 0;
    int gas = 0;
    bool shop = false;
    bool garage = false;
    bool dead_town = false;
    Bounds area;  ///< On the canvas.
};

/// What the map keeps from showing to showing, and the layers below it. Making one adds the map and victory scenes.
struct WorldmapServices {
    explicit WorldmapServices(TruckServices& below);
    WorldmapServices(const WorldmapServices&) = delete;

    /// Empty unless the map is shown.
    std::vector<SignOnShow> signs_on_show() const;

    TruckServices& truck;
    StageServices& stage = truck.stage;
    World& world = truck.world;
    Kit& kit = truck.kit;
    Core& core = truck.core;

    Journey journey{stage};
    MapTutorial tutorial{kit};
    /// Until then, a touch on that country gets no answer.
    Ms next_word_from_mexico{0};
    Ms next_word_from_canada{0};
    Weak<MapBoard> board;
};

}  // namespace pellvane
