#pragma once

#include <memory>

#include "engine/scene/scene.hpp"

namespace pellvane {

class MapVisit;
struct WorldmapServices;

/// The map of North America, where every trip starts. Showing it is also what begins a new game's world or loads a
/// saved one, as `World::gamestate` says.
class MapScene : public Scene {
public:
    MapScene(Group& view, WorldmapServices& services);
    ~MapScene() override;

    void will_show(const SceneParams&) override;
    void will_hide() override;
    void pause() override;
    void resume() override;

private:
    void take_up_game();

    WorldmapServices& services_;
    std::unique_ptr<MapVisit> visit_;
};

}  // namespace pellvane
