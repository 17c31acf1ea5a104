/*
 * Fills two registries of the run: entity definitions by record, and encounters by state id.
 */
#include "road/bosses/bosses.hpp"

#include "road/bosses/definitions.hpp"
#include "road/bosses/states/ant_boss_state.hpp"
#include "road/bosses/states/cop_chase_state.hpp"
#include "road/bosses/states/devil_boss_state.hpp"
#include "road/bosses/states/scrap_state.hpp"
#include "road/bosses/states/vulture_boss_state.hpp"
#include "road/run/services.hpp"

namespace pellvane {

void add_bosses(RunServices& services) {
    using namespace bosses;
    // The list holds functions, not finished records; each is called once here to build its
    // definition. A new boss needs its function in this list before the stage can find it by id.
    for (const auto record :
         {vulture, scavenger_mobile, bomber, chainsaw_rider, ant, devil_chicken, devil_son, devilchick, cop_car}) {
        services.stage.definitions.add(record());
    }
    services.states.add<VultureBossState>(StateId::vultureboss);
    services.states.add<ScrapState>(StateId::scrap);
    services.states.add<AntBossState>(StateId::antboss);
    services.states.add<DevilBossState>(StateId::devilboss);
    services.states.add<CopChaseState>(StateId::cop);
}

}  // namespace pellvane
