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
    /// The save file that keeps the saved game from going on, if any: a world that is there but does not read, or that
    /// the inventory says was saved and is missing, or, beside a world that reads, an inventory without the truck, its
    /// cash and its gas.
    const char* lost_file(bool saved_world) const;
    /// Erases what is left of a game that cannot go on, and gives what to tell the player of it.
    std::string end_lost_game(const char* name);

    Frontend& services_;
    std::unique_ptr<TitleVisit> visit_;
    bool shown_before_ = false;
    bool told_of_lost_game_ = false;
    std::optional<std::string> lost_game_;  ///< Told once the title is up.
};

}  // namespace pellvane::frontend
