/*
 * Wires the long-lived stage services together, clears the stains saved earlier when they start
 * up, and makes stages one at a time.
 */
#include "road/stage/services.hpp"

#include "core/core.hpp"
#include "road/stage/stage.hpp"
#include "road/stage/stain_file.hpp"

namespace pellvane {

StageServices::StageServices(Core& of_core, Kit& of_kit, Progress& of_progress, World& of_world)
    : engine(of_core.engine),
      core(of_core),
      kit(of_kit),
      progress(of_progress),
      world(of_world),
      effects(of_core),
      weather(*this) {
    clear_saved_stains(engine);
}

Ref<Stage> StageServices::new_stage(Group& parent) {
    // `current` is weak, so it does not keep a stage alive. Remove the old stage before asking for
    // the next; callers must expect null.
    if (current) {
        core.log.error(
            "You cannot have more than one stage active at a time! Make sure all other stages are being cleaned up "
            "properly.");
        return nullptr;
    }
    const Ref<Stage> stage = parent.add<Stage>(*this);
    current = stage;
    return stage;
}

}  // namespace pellvane
