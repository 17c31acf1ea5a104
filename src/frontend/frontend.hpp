#pragma once

#include "road/stage/services.hpp"

namespace pellvane {

/// The screens around a game, and the layers below them. Making one adds the splash, the title, the options overlay
/// and the intro story.
class Frontend {
public:
    explicit Frontend(StageServices& below);
    Frontend(const Frontend&) = delete;

    /// Writes what would otherwise be lost when the program ends. The inventory is written only where a game can be
    /// taken up again as it stands: in the town and on the map.
    void save_before_exit();

    StageServices& stage;
    Engine& engine = stage.engine;
    Core& core = stage.core;
    Kit& kit = stage.kit;
    Progress& progress = stage.progress;
    World& world = stage.world;

private:
    template <class Screen>
    void add_scene(const char* name);

    Scope scope_{engine};
};

}  // namespace pellvane
