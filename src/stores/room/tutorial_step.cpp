#include "stores/room/tutorial_step.hpp"

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/messages/clear_place.hpp"

namespace pellvane::store {
namespace {

constexpr Size kBubble{300, 150};

}  // namespace

Ref<Group> show_tutorial_step(Group& parent, Kit& kit, const StepOptions& options, const DisplayObject& screen) {
    auto step = parent.add_group({.name = "tutorial-step"});
    const auto bubble = kit.ui.dialog(*step, {.speechText = options.text,
                          .position = options.position,
                          .width = kBubble.width,
                          .height = kBubble.height,
                          .fontSize = 30,
                          .notail = true,
                          .persistent = options.persistent,
                          .onDone =
                              [shown = step.get(), done = options.done] {
                                  if (done) done();
                                  shown->remove();
                              },
                          .check_before_killing = [stays = options.persistent] { return !stays; }});
    const Bounds canvas{0, 0, kit.core.env.W, kit.core.env.H};
    std::vector<Bounds> arrow;
    if (options.point_at) {
        arrow.push_back(
            create_tutorial_arrow(*step, *options.point_at, {.rotation = options.rotation, .offset = {0, -40}})
                ->reach());
    }
    keep_clear(*bubble, canvas, arrow, texts_and_controls(screen, canvas, step.get()));
    return step;
}

}  // namespace pellvane::store
