#pragma once

#include "app/shortcuts.hpp"
#include "core/core.hpp"
#include "core/debug/debug_tools.hpp"
#include "engine/engine.hpp"
#include "frontend/frontend.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/kitchen.hpp"
#include "progress/progress.hpp"
#include "road/run/services.hpp"
#include "road/stage/services.hpp"
#include "road/truck/services.hpp"
#include "stores/stores.hpp"
#include "town/services.hpp"
#include "world/world.hpp"
#include "worldmap/services.hpp"

namespace pellvane {

struct GameOptions {
    EngineOptions engine;  ///< The title and the canvas are the game's to choose.
    Switches switches;
    bool open_first_scene = true;  ///< Off for a test that wants the services on an empty screen.
};

/// The whole game: builds the layers from the bottom up, connects them, reads the saves and opens the first scene.
/// After that, step it or run it through `engine`. Where another copy of the game holds the save folder, it reads the
/// settings only and writes nothing: with a window it shows why and exits when the player has read it; without one
/// it throws StartupError at once.
class Game {
public:
    /// Throws StartupError.
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    ~Game();

    /// Another copy of the game holds the save folder.
    bool save_folder_in_use() const { return engine.files.documents_taken_elsewhere(); }
    /// Throws StartupError, in one line that names the folder, where it is in use.
    void stop_if_save_folder_in_use() const;

    Engine engine;
    Core core;
    Kit kit;
    Progress progress{kit};
    World world{progress};
    StageServices stage{core, kit, progress, world};
    TruckServices truck{stage};
    RunServices run{truck};
    kitchen::Kitchen kitchen{stage};
    Stores stores{truck};
    TownServices town{truck, stores};
    WorldmapServices worldmap{truck};
    Frontend frontend{stage};
    DebugTools debug;

private:
    void connect_layers();
    void set_up_window();
    void load_player();
    void open_first_scene();

    Shortcuts shortcuts_{*this};
};

}  // namespace pellvane
