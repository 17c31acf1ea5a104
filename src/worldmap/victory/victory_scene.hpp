#pragma once

#include "engine/display/group.hpp"
#include "engine/scene/scene.hpp"

namespace pellvane {

struct StageServices;

/// The square of Winnipeg, where a won game ends. The game is erased as soon as it is shown.
class VictoryScene : public Scene {
public:
    VictoryScene(Group& view, StageServices& services);

    void will_show(const SceneParams&) override;
    void will_hide() override { visit_ = nullptr; }

private:
    void raise_flag();
    void end_game();

    StageServices& services_;
    Owned<Group> visit_;
};

}  // namespace pellvane
