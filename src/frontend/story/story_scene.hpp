#pragma once

#include "engine/scene/scene.hpp"
#include "frontend/frontend.hpp"

namespace pellvane::frontend {

/// How the world ended and why lunch is going to Winnipeg, told before a new game's first town.
class StoryScene : public Scene {
public:
    StoryScene(Group& view, Frontend& services) : Scene(view), services_(services) {}

    void will_show(const SceneParams&) override;
    void will_hide() override { story_.discard(); }

private:
    Frontend& services_;
    Owned<Group> story_;
};

}  // namespace pellvane::frontend
