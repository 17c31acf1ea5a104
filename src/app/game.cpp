/*
 * Assembles the game and takes it to its first scene. The constructor's member list builds the
 * services, then its body fills the tables, connects the layers through callbacks, loads the
 * player and starts the sounds loading. The callback given to that load takes the dial away and
 * goes to the title or the splash. Where another copy holds the save folder, the body throws or
 * puts up a message and leaves before any of those steps.
 */
#include "app/game.hpp"

#include <fmt/format.h>

#include "app/crosshair.hpp"
#include "app/letterbox.hpp"
#include "app/loading_image.hpp"
#include "core/build_settings.hpp"
#include "core/saves/version_check.hpp"
#include "kit/messages/lost_progress.hpp"
#include "road/bosses/bosses.hpp"
#include "road/creatures/creatures.hpp"
#include "road/stage/stage.hpp"
#include "town/visit.hpp"

namespace pellvane {

namespace {

constexpr Ms kSimulatorTitleFade = 100ms;

EngineOptions for_pellvane(EngineOptions options) {
    options.title = "Pellvane";
    // The flag is copied into the function, which outlives this call's own options.
    options.canvas_for = [mobile = options.device != DeviceProfile::desktop](Size screen) {
        return canvas_for_screen(screen, mobile);
    };
    return options;
}

/// The kit chooses its language as it is built, so the settings must be in by then.
Core& with_settings(Core& core) {
    core.profile.settings_read();
    return core;
}

}  // namespace

// Members are built in the order the class declares them, so core is complete when with_settings
// reads into it and kit is made from the result.
Game::Game(const GameOptions& options)
    : engine(for_pellvane(options.engine)), core(engine, options.switches), kit(with_settings(core)), debug(core) {
    if (save_folder_in_use()) {
        // Nothing is written: with a window the player reads why, and then the game stops.
        if (!options.engine.interactive) stop_if_save_folder_in_use();
        tell_of_folder_in_use(kit, engine.files.documents(), [this] { engine.request_exit(); });
        return;
    }
    add_creatures(stage.definitions);
    add_bosses(run);
    connect_layers();
    // The callback below keeps its own copy of this reference, since it runs after the
    // constructor's local is gone.
    const auto loading_image = show_loading_image(kit);
    show_crosshair(core);
    set_up_window();
    // This comes before kit.sound.init, whose callback opens a scene that may need the player.
    load_player();
    if (core.switches.enforce_letterboxing) add_letterbox_bars(engine.display);
    kit.sound.init([this, loading_image, open = options.open_first_scene] {
        loading_image->remove();
        if (open) open_first_scene();
    });
    progress.analyze.init(analytics_key());
}

Game::~Game() {
    // Members are destroyed only after this body, so the engine shuts down while every service
    // still exists.
    engine.shut_down();
}

void Game::stop_if_save_folder_in_use() const {
    // Called by the constructor when there is no window, and by play once the engine has stopped.
    if (!save_folder_in_use()) return;
    throw StartupError(
        fmt::format("Another copy of the game is using the save folder {}.", engine.files.documents().string()));
}

/// Gives each layer what it needs of those above it.
void Game::connect_layers() {
    // The callbacks hold this and look up the stage, world or town when called. Game cannot be
    // copied, so the pointer stays good for its lifetime.
    core.back_key.translate = [this](const std::string& id) { return kit.strings.getString(id); };
    core.saves.on_lost_progress = [this](const UnwritableFolder& unwritable) {
        tell_of_lost_progress(kit, unwritable);
    };
    kit.music.surroundings.weather = [this] { return stage.weather.get_weather(); };
    kit.music.surroundings.scenery = [this] { return world.get_current_city_data().scene; };
    kit.music.surroundings.zone = [this] { return world.zone(); };
    debug.qa_keys.hooks.toggle_shop = [this] {
        town.current ? town.current->exits.enter_store() : stores.press_back();
    };
    debug.qa_keys.hooks.damage_truck = [this](int hit_points) {
        // A stage can be current without a truck, so both are tested.
        if (stage.current && stage.current->truck()) stage.current->truck()->take_damage(hit_points, "");
    };
    debug.qa_keys.hooks.show_banner = [this](const std::string& text, Ms time) {
        kit.message_notification.display_notification({.text = text, .duration = time});
    };
}

void Game::set_up_window() {
    engine.platform.hide_system_bars();
    // The saved setting decides here; play can still overrule it for a run with a given size.
    if (!core.env.ON_MOBILE) engine.platform.set_fullscreen(!core.settings.windowed);
}

void Game::load_player() {
    core.profile.player_data_load();
    VersionCheck(core.profile, core.saves, core.log).check();
    progress.game_connect.init();
}

void Game::open_first_scene() {
    if (core.env.simulator) {
        engine.scenes.go_to(scene_id::title, {}, kSimulatorTitleFade);
    } else {
        engine.scenes.go_to(scene_id::splash);
    }
    engine.settle();
}

}  // namespace pellvane
