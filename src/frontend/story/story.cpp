/*
 * Runs the intro as a table of 17 steps, each a call on the panels. A timer and a touch both lead
 * to next_step, which finishes the step before and starts the next, so the order lives in the
 * table and the drawing in the panels.
 */
#include "frontend/story/story.hpp"

#include "core/core.hpp"
#include "frontend/menu_controls.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

using Panels = StoryPanels;

struct StoryEvent {
    void (Panels::*on_start)();
    void (Panels::*on_finish)() = nullptr;
    std::optional<Ms> delay;  ///< Without one it waits for a touch.
};

// An on_finish runs after a full wait too, so it must do no harm when its effect is complete. The
// seven bombs fall 350 ms apart, the last at 2100, so after 2450 show_all_bombs adds none; a touch
// at 800 finds three and adds four.
constexpr std::array<StoryEvent, 17> story_events{{
    {.on_start = &Panels::show_war_room, .delay = 1250ms},
    {.on_start = &Panels::tell_of_the_day, .delay = 1500ms},
    {.on_start = &Panels::tell_of_the_mistake},
    {.on_start = &Panels::show_button, .on_finish = &Panels::finish_fading_in, .delay = 1000ms},
    {.on_start = &Panels::beep, .delay = 500ms},
    {.on_start = &Panels::drop_bombs, .on_finish = &Panels::show_all_bombs, .delay = 2450ms},
    {.on_start = &Panels::tell_of_the_mutants, .delay = 750ms},
    {.on_start = &Panels::show_bear, .on_finish = &Panels::finish_fading_in, .delay = 800ms},
    {.on_start = &Panels::roar, .on_finish = &Panels::finish_fading_in},
    {.on_start = &Panels::fade_to_black, .delay = 500ms},
    {.on_start = &Panels::show_road, .delay = 1500ms},
    {.on_start = &Panels::tell_of_winnipeg},
    {.on_start = &Panels::fade_to_black, .delay = 500ms},
    {.on_start = &Panels::show_truck, .on_finish = &Panels::fade_caption},
    {.on_start = &Panels::tell_the_motto},
    {.on_start = &Panels::drop_shutter, .on_finish = &Panels::finish_shutter, .delay = 1500ms},
    {.on_start = &Panels::shoot_shutter},
}};

}  // namespace

Story::Story(Group& parent, Frontend& services)
    : Group(parent), services_(services), panels_(add<StoryPanels>(services)) {
    listen(engine().input.touched, [this](const TouchEvent& event) {
        if (event.ended()) next_step();
        return false;
    });
    next_step();
    add_progress_button();
}

void Story::add_progress_button() {
    const auto arrow = add_corner_button(services_.kit, panels_->controls(), {Corner::bottom_right, "back"});
    arrow->place({.xScale = -arrow->xScale, .name = "story-next"});
    // Adds just the click. The listener on the whole input makes the step, so calling next_step
    // here as well would skip one for a single touch.
    arrow->on_touch([this](const TouchEvent& event) {
        if (event.ended()) services_.kit.sound.play("click");
        return false;
    });
}

void Story::next_step() {
    // The old timer goes first: left running after a touch, it would cut the new step short.
    story_timer_.cancel();
    if (over_) return;
    // Returns before the finishing below, so an on_finish given to the last step would not run.
    // over_ keeps further touches from asking for the town again.
    if (steps_begun_ == story_events.size()) {
        over_ = true;
        return services_.core.scenes.change_scene(TownParams{.inFTUE = true});
    }
    if (steps_begun_ > 0) {
        if (const auto finish = story_events[steps_begun_ - 1].on_finish) std::invoke(finish, *panels_);
    }
    const StoryEvent& event = story_events[steps_begun_++];
    std::invoke(event.on_start, *panels_);
    if (event.delay) story_timer_ = after(*event.delay, [this] { next_step(); });
}

}  // namespace pellvane::frontend
