#pragma once

#include <string>

#include "engine/base/geometry.hpp"
#include "engine/base/time.hpp"

namespace pellvane {

enum class TouchPhase { began, moved, ended, cancelled };

/// A finger, or the mouse while its left button is down. Positions are canvas coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point position;
    Point start;  ///< Where this touch began.
    int id = 0;   ///< The same for all phases of one touch; always 0 for the mouse.
    Ms time{0};

    bool began() const { return phase == TouchPhase::began; }
    bool moved() const { return phase == TouchPhase::moved; }
    bool ended() const { return phase == TouchPhase::ended; }
    /// Ended or cancelled.
    bool over() const { return ended() || phase == TouchPhase::cancelled; }
};

/// Sent after the "ended" of a touch that stayed near its start, whoever claimed that touch.
struct TapEvent {
    Point position;
};

/// Any move, press or release of the mouse, or a turn of its wheel.
struct MouseEvent {
    Point position;
    bool primary_down = false;
    bool secondary_down = false;
    double scroll = 0;  ///< About 30 a notch, down positive; 0 unless the wheel turned.
    Ms time{0};
};

struct KeyEvent {
    /// Lower case: "a", "1", "space", "enter", "escape", "tab", "up", "down", "left", "right", "f1", "back", ...
    std::string name;
    bool down = true;
    bool shift = false;
    bool control = false;
    bool command = false;
    bool alt = false;
};

}  // namespace pellvane
