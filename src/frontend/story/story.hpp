#pragma once

#include "frontend/story/story_panels.hpp"

namespace pellvane::frontend {

/// One telling of the intro story. Each step moves on by itself or waits; a touch ends the wait, completes what the
/// step had under way and starts the next. After the last it changes to the town.
class Story : public Group {
public:
    Story(Group& parent, Frontend& services);

private:
    void add_progress_button();
    void next_step();

    Frontend& services_;
    Ref<StoryPanels> panels_;
    std::size_t steps_begun_ = 0;
    bool over_ = false;
    Handle story_timer_;
};

}  // namespace pellvane::frontend
