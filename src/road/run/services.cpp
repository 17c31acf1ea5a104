/*
 * Registers the class that plays each basic state and adds the road scene to the engine. No state
 * is built here: a run asks the registry for one when it needs it. The scene's factory captures
 * `this`, so these services must stay in place for as long as the engine can build the scene.
 */
#include "road/run/services.hpp"

#include "engine/engine.hpp"
#include "road/run/road_scene.hpp"
#include "road/run/states/credits_state.hpp"
#include "road/run/states/death_state.hpp"
#include "road/run/states/empty_state.hpp"
#include "road/run/states/end_state.hpp"
#include "road/run/states/normal_state.hpp"
#include "road/run/states/pause_state.hpp"
#include "road/run/states/turbo_state.hpp"
#include "road/run/states/tutorial_state.hpp"

namespace pellvane {

RunServices::RunServices(TruckServices& below) : truck(below) {
    states.add<NormalState>(StateId::normal);
    // One class plays both, but a run builds a separate instance for each, with its own scope.
    states.add<NormalState>(StateId::challenge);
    states.add<EndState>(StateId::end);
    states.add<PauseState>(StateId::pause);
    states.add<TurboState>(StateId::turbo);
    states.add<DeathState>(StateId::death);
    states.add<TutorialState>(StateId::ftue);
    states.add<EmptyState>(StateId::empty);
    states.add<CreditsState>(StateId::credits);
    stage.engine.scenes.add(scene_id::action_scene,
                            [this](Group& view) { return std::make_unique<RoadScene>(view, *this); });
}

}  // namespace pellvane
