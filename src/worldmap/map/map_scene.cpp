/*
 * Prepares the game's world and then builds a MapVisit on it for as long as the map is shown.
 * will_show() begins, loads or simply continues the game, saves it and creates the visit, and
 * will_hide() destroys that visit.
 */
#include "worldmap/map/map_scene.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "world/world.hpp"
#include "worldmap/map/map_visit.hpp"
#include "worldmap/services.hpp"
#include "worldmap/trip_rules.hpp"

namespace pellvane {

MapScene::MapScene(Group& view, WorldmapServices& services) : Scene(view), services_(services) {
    const Environment& env = services.core.env;
    view.add_picture(map_gfx + "pvln_table.png", {.at = env.centre()})->set_size(env.size());
    World& world = services.world;
    world.init();
}

// Defined here because MapVisit is only declared in the header, and unique_ptr needs the whole
// type to delete it.
MapScene::~MapScene() = default;

void MapScene::will_show(const SceneParams&) {
    // Read before take_up_game(), which overwrites the state with playing.
    const bool new_game = services_.world.gamestate == GameState::newgame;
    take_up_game();
    services_.kit.music.play("world");
    services_.core.inv.write();
    services_.world.save_world();
    services_.stage.weather.set_weather();
    visit_ = std::make_unique<MapVisit>(view(), services_, !new_game);
}

void MapScene::take_up_game() {
    World& world = services_.world;
    // Consumes the request, so showing the map again later neither restarts nor reloads the game.
    const GameState state = std::exchange(world.gamestate, GameState::playing);
    if (state == GameState::newgame) {
        world.newgame();
        services_.tutorial.reset();
    } else if (state == GameState::continue_game) {
        world.load_world();
        services_.tutorial.reload();
    }
    open_roads(world.get_data(), world.location());
}

void MapScene::will_hide() {
    services_.kit.music.end_song();
    services_.truck.hud.unload();
    visit_.reset();
    services_.core.back_key.remove_hwback_function();
}

void MapScene::pause() {
    // There is a visit only between will_show() and will_hide().
    if (visit_) visit_->pause();
}

void MapScene::resume() {
    if (visit_) visit_->resume();
}

}  // namespace pellvane
