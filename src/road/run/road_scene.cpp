/*
 * Keeps one run alive between show and hide: `will_show` builds it from the trip's parameters, and
 * the pause and resume hooks take the back key away from its controls and give it back.
 */
#include "road/run/road_scene.hpp"

#include "core/core.hpp"
#include "world/world.hpp"

namespace pellvane {

RoadScene::RoadScene(Group& view, RunServices& services) : Scene(view), services_(services) {
    view.name = "Action Scene";
    view.tag = "scene";
}

void RoadScene::will_show(const SceneParams& params) {
    const World& world = services_.stage.world;
    // The creatures of the zone left behind will not be seen again.
    if (world.was_inited() && world.zone() != world.previous_zone()) world.engine.assets.release_unused();
    run_.emplace(view(), services_, params.get<TripParams>());
}

void RoadScene::pause() {
    services_.stage.core.back_key.register_hwback_function();
}

void RoadScene::resume() {
    // There is no run before the first show or after a hide.
    if (run_) run_->controls.claim_back_key();
}

}  // namespace pellvane
