#pragma once

#include "engine/scene/scene.hpp"
#include "frontend/frontend.hpp"

namespace pellvane::frontend {

/// The first screen: the maker's logo comes out of the dark and goes back into it, and the title opens.
class SplashScene : public Scene {
public:
    SplashScene(Group& view, Frontend& services);

    void will_show(const SceneParams&) override;
    void will_hide() override { scope_.clear(); }

private:
    void cover_and_leave();

    Frontend& services_;
    Ref<DisplayObject> blocker_;
    Scope scope_;
};

}  // namespace pellvane::frontend
