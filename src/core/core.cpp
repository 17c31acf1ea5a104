#include "core/core.hpp"

namespace pellvane {

namespace {

/// The engine knows nothing of the switches, so it is told of the two that concern it.
void pass_on(const Switches& switches, Engine& engine) {
    engine.log.verbose = switches.debug_print;
    engine.physics.debug_draw = switches.debug_physics;
}

}  // namespace

Core::Core(Engine& on_engine, const Switches& initial_switches)
    : engine(on_engine), switches(initial_switches.derived()) {
    pass_on(switches, engine);
    log.show_origin = env.simulator;
    print_environment(log, env, engine.platform.device());
}

bool Core::set_switch(std::string_view name, bool on) {
    if (!switches.set(name, on)) return false;
    pass_on(switches, engine);
    return true;
}

}  // namespace pellvane
