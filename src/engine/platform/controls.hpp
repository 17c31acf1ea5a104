#pragma once

#include "engine/input/events.hpp"

namespace pellvane {

class Engine;

/// A mouse and a keyboard, standing in for the device's own controls. On phones and tablets the mouse is a finger,
/// except in a simulator run, and on Android Escape is the back key. Positions are canvas coordinates.
class Controls {
public:
    explicit Controls(Engine& engine);

    void move(Point to);
    void set_button(bool down);
    void set_secondary_button(bool down);
    void turn_wheel(double notches);
    void key(KeyEvent event);

private:
    Engine& engine_;
    bool finger_;
    Point position_;
    bool down_ = false;
};

}  // namespace pellvane
