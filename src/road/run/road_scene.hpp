#pragma once

#include "engine/scene/scene.hpp"
#include "road/run/run.hpp"

namespace pellvane {

/// The scene "action_scene". It takes `TripParams`, and has one `Run` for as long as it is shown.
class RoadScene : public Scene {
public:
    RoadScene(Group& view, RunServices& services);

    void will_show(const SceneParams& params) override;
    void will_hide() override { run_.reset(); }
    void pause() override;
    void resume() override;

private:
    RunServices& services_;
    std::optional<Run> run_;
};

}  // namespace pellvane
