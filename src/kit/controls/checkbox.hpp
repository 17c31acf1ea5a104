#pragma once

#include "engine/display/picture.hpp"

namespace pellvane {

struct CheckboxOptions {
    double x = 0, y = 0;
    std::string name;
    std::string back;   ///< The picture that is always there...
    std::string check;  ///< ...and the one over it while the box is checked.
    bool state = false;
    bool radio = false;  ///< A tap cannot uncheck it.
    std::function<void(bool state)> on_update;
    Callback on_click;  ///< After `on_update`, for a tap only.
};

/// A box that a tap checks and unchecks.
class Checkbox : public Group {
public:
    Checkbox(Group& parent, CheckboxOptions options);

    bool get_state() const { return check->isVisible; }
    /// With `fire`, calls `on_update`: a plain box even when nothing changes, a radio box only when it does.
    void set_state(bool state, bool fire = true);

    const Ref<Picture> back;
    const Ref<Picture> check;
    bool enabled = true;  ///< While false, taps are ignored.

private:
    bool toggle();

    CheckboxOptions options_;
};

}  // namespace pellvane
