/*
 * Shows the winning visit on a fixed backdrop and closes the finished game behind it. The backdrop
 * is made once with the scene, while the flag and the celebration go into `visit_`, which is built
 * on each showing and dropped on hiding.
 */
#include "worldmap/victory/victory_scene.hpp"

#include "core/core.hpp"
#include "kit/controls/waving_flag.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/stage/services.hpp"
#include "world/world.hpp"
#include "worldmap/victory/celebration.hpp"

namespace pellvane {
namespace {

constexpr Size kBackdropSize{1136, 768};
constexpr Point kFlagOnTower{-129, -612};  ///< From the middle of the canvas's bottom edge.

}  // namespace

VictoryScene::VictoryScene(Group& view, StageServices& services) : Scene(view), services_(services) {
    const Environment& env = services.core.env;
    view.add_picture(town_gfx + "winnipeg_background_adj.png", {.x = env.XC, .y = env.H, .anchorY = 1})
        ->set_size(kBackdropSize);
}

void VictoryScene::will_show(const SceneParams&) {
    Core& core = services_.core;
    services_.progress.analyze.won_game();
    if (!core.inv.getItem<Statistics>()) {
        core.log.warning("You somehow made it to the end without getting any stats!");
        // The celebration gathers its statistics below, so a missing record is created first.
        core.inv.ensure<Statistics>();
    }
    services_.kit.music.play("victory");
    visit_ = view().add_group();
    raise_flag();
    // The celebration copies the statistics in its constructor, so it has to be made before
    // `end_game` clears them.
    visit_->add<Celebration>(services_);
    end_game();
}

void VictoryScene::raise_flag() {
    const Environment& env = services_.core.env;
    const auto flag = visit_->add<WavingFlag>("_gfx/flags/canada.png");
    // With `XC` at 568 and a canvas 640 high, the flag goes to (439, 28).
    flag->set_position(Point{env.XC, env.H} + kFlagOnTower);
    flag->begin_animation();
}

void VictoryScene::end_game() {
    // Winnipeg has no town scene to count it among the cities seen.
    services_.world.set_visited();
    services_.core.profile.player_data_flush();
    // This comes last, as marking the city as visited still needs the running game.
    services_.world.gameover();
}

}  // namespace pellvane
