#pragma once

#include "engine/scene/scene.hpp"
#include "kit/controls/widget_button.hpp"

namespace pellvane {

struct Core;
class SoundPlayer;

struct BackOptions {
    std::function<bool()> can_click;  ///< While it gives false, a tap goes to what lies below.
    bool dont_auto_remove = false;
    Callback back_callback;  ///< Runs in place of the change of scene.
    SceneParams params;      ///< For the scene changed to.
};

/// The round button in the bottom-left corner, named "back": an arrow, or a tyre when it leads to the world map.
/// It works once.
class BackButton : public WidgetButton {
public:
    BackButton(Group& parent, Core& core, SoundPlayer& sound, std::string scene_name, BackOptions options);

    /// Does what a tap does, and gives whether the tap was taken.
    bool press();

    bool clicked = false;  ///< Clear it to let the button work again.

private:
    Core& core_;
    SoundPlayer& sound_;
    std::string scene_name_;
    BackOptions options_;
};

}  // namespace pellvane
