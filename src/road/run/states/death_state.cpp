/*
 * Everything happens on entry, and the order counts: the controls go first, the game-over screen
 * is built from statistics gathered while the game is still intact, the truck is wrecked, and only
 * then is the world told that the game is over.
 */
#include "road/run/states/death_state.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"
#include "road/run/stats/game_over_screen.hpp"
#include "world/world.hpp"

namespace pellvane {

void DeathState::on_transition_to(const StateChange& change) {
    // A missing flag is logged but does not stop the game over.
    if (!change.death) run_.core.log.error("Death has occurred without the death flag!");
    StageServices& services = run_.services.stage;
    run_.controls.withdraw();
    run_.core.messages.send_message<msg::KillBubbles>();
    run_.stage->drops.remove_bit_glow();
    run_.hud.hide();
    run_.view->add<GameOverScreen>(services, gather_stats(services, GameEnding::on_the_road),
                                   GameOverOptions{.on_results = [this] { run_.refuse_attacks_for_good(); }});
    wreck_truck();
    // Last, because the statistics and the wreck still read the inventory.
    services.world.gameover();
    run_.kit.sound.gameover();
}

void DeathState::wreck_truck() {
    run_.kit.sound.stop(kEngineLoop);
    run_.driving.cancel_truck_move();
    run_.driving.halt_road();
    run_.truck->stop();
    run_.truck->initiate_death();
}

}  // namespace pellvane
