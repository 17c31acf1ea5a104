/*
 * Builds the parts of the player's progress in their declared order and links the game clock to
 * the inventory's statistics.
 */
#include "progress/progress.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane {

Progress::Progress(Kit& of_kit)
    : engine(of_kit.core.engine),
      core(of_kit.core),
      kit(of_kit),
      analyze(engine),
      rewards(kit),
      game_connect(core, rewards),
      high_score(kit),
      quests(kit),
      sharing(kit, analyze),
      game_timer(engine) {
    // The callback keeps this, so the object must not move while the clock can tick.
    game_timer.on_update = [this](Ms counter) {
        if (const auto statistics = core.inv.getItem<Statistics>()) statistics->game_time = counter.count();
    };
}

}  // namespace pellvane
