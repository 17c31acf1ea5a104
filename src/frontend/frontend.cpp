/*
 * Registers factories under the scene ids, each of which builds its screen when the engine calls
 * it, and saves the player's state when the engine signals that it is exiting.
 */
#include "frontend/frontend.hpp"

#include "core/core.hpp"
#include "frontend/options/options_overlay.hpp"
#include "frontend/splash.hpp"
#include "frontend/story/story_scene.hpp"
#include "frontend/title/title_scene.hpp"

namespace pellvane {

template <class Screen>
void Frontend::add_scene(const char* name) {
    // The factory keeps `this`, so the Frontend must outlive every call that the engine makes to
    // it.
    engine.scenes.add(name, [this](Group& view) { return std::make_unique<Screen>(view, *this); });
}

Frontend::Frontend(StageServices& below) : stage(below) {
    add_scene<frontend::SplashScene>(scene_id::splash);
    add_scene<frontend::TitleScene>(scene_id::title);
    add_scene<frontend::OptionsOverlay>(scene_id::options);
    add_scene<frontend::StoryScene>(scene_id::intro_story);
    scope_.listen(engine.exiting, [this] { save_before_exit(); });
}

void Frontend::save_before_exit() {
    core.profile.settings_write();
    core.profile.player_data_flush();
    const std::string& scene = core.scenes.current_scene_id();
    // A CurrentTruck in the inventory marks a game under way; without one the inventory is not
    // written, whatever the scene.
    const bool game_running = core.inv.getItem<CurrentTruck>() != nullptr;
    if (game_running && (scene == scene_id::town || scene == scene_id::worldmap)) core.inv.write();
}

}  // namespace pellvane
