#pragma once

#include "engine/scene/scene.hpp"
#include "frontend/frontend.hpp"

namespace pellvane::frontend {

class TitleVisit;

/// The main menu, to which every finished game returns. It reads the saved inventory when it is first made.
class TitleScene : public Scene {
public:
    TitleScene(Group& view, Frontend& services);
    ~TitleScene() override;

    void will_show(const SceneParams&) override;
    void did_show(const SceneParams&) override;
    void will_hide() override;
    void pause() override;
    void resume() override;

private:
    /// Whether the saved game can go on: a world without its truck cannot, and the player is told once why.
    bool can_continue(bool saved_world);

    Frontend& services_;
    std::unique_ptr<TitleVisit> visit_;
    bool shown_before_ = false;
    bool told_of_lost_game_ = false;
};

}  // namespace pellvane::frontend
