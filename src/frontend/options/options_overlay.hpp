#pragma once

#include "engine/scene/scene.hpp"
#include "frontend/frontend.hpp"

namespace pellvane::frontend {

/// The settings screen, over the title, the town or the map, which it pauses. Every change takes effect at once, and
/// is written when the overlay goes away.
class OptionsOverlay : public Scene {
public:
    OptionsOverlay(Group& view, Frontend& services) : Scene(view), services_(services) {}

    void will_show(const SceneParams&) override;
    void will_hide() override;
    void did_hide() override;

private:
    Frontend& services_;
    Scene* parent_ = nullptr;
    Owned<Group> shutter_;
};

}  // namespace pellvane::frontend
