#include "stores/room/tutorial_step.hpp"

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/messages/clear_place.hpp"

namespace pellvane::store {
namespace {

constexpr Size kBubble{300, 150};
constexpr Point kArrowOffset{0, -40};
/// Kept clear round the point that the arrow shows, for what lies there.
constexpr Size kTargetRoom{100, 100};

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
    bubble->name = "tutorial-bubble";
    const Bounds canvas{0, 0, kit.core.env.W, kit.core.env.H};
    // What the step is about: its arrow, and what that points at.
    std::vector<Bounds> about;
    if (options.point_at) {
        const auto arrow =
            create_tutorial_arrow(*step, *options.point_at, {.rotation = options.rotation, .offset = kArrowOffset});
        about.push_back(arrow->reach());
        about.push_back(Bounds::around(parent.local_to_content(*options.point_at), kTargetRoom));
    }
    if (options.about) about.push_back(*options.about);
    Sights sights = texts_and_controls(screen, canvas, step.get());
    if (options.locks_the_rest) sights.controls.clear();
    keep_clear(*bubble, canvas, about, sights);
    return step;
}

}  // namespace pellvane::store
