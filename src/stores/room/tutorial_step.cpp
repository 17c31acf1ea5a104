#include "stores/room/tutorial_step.hpp"

#include "core/display/tutorial_arrow.hpp"

namespace pellvane::store {

Ref<Group> show_tutorial_step(Group& parent, Kit& kit, const StepOptions& options) {
    auto step = parent.add_group({.name = "tutorial-step"});
    kit.ui.dialog(*step, {.speechText = options.text,
                          .position = options.position,
                          .width = 300,
                          .fontSize = 30,
                          .notail = true,
                          .persistent = options.persistent,
                          .onDone =
                              [shown = step.get(), done = options.done] {
                                  if (done) done();
                                  shown->remove();
                              },
                          .check_before_killing = [stays = options.persistent] { return !stays; }});
    if (options.point_at) {
        create_tutorial_arrow(*step, *options.point_at, {.rotation = options.rotation, .offset = {0, -40}});
    }
    return step;
}

}  // namespace pellvane::store
