#pragma once

#include "drive/pilot.hpp"

namespace pellvane::autoplay {

/// From a thing coming into view to the first move about it.
inline constexpr Ms kReactionTime = 200ms;
/// The least time from one press to the next.
inline constexpr Ms kClickInterval = 200ms;

/// A Pilot held to a person's pace. This is the only way in which the autoplayer touches the game.
class Hands {
public:
    Hands(Pilot& pilot, const Engine& engine) : pilot_(pilot), engine_(engine) {}

    void wait(Ms time = kStep) { pilot_.wait(time); }
    /// A press would be made at once.
    bool ready() const { return engine_.now() + kStep / 2 >= next_press_; }

    /// Invisible touch areas count.
    bool sees(const std::string& name) const { return pilot_.find_name(name).has_value(); }
    /// Only what shows in full.
    bool sees_plainly(const std::string& name) const;
    /// Takes the time to react, and clicks it if it is still there. False, at once, when it is not on screen.
    bool click(const std::string& name);
    void click(Point at);
    void drag(Point from, Point to, Ms time = 300ms);
    /// Presses there, or moves there if it is pressing already.
    void hold(Point at);
    /// The same as `hold`, but to somewhere new: that takes as long as a click.
    void swing(Point to);
    void let_go();
    bool holding() const { return holding_; }
    void key(const std::string& name);
    /// Lets go, moves the pointer there and presses the key, as a click takes.
    void point_and_key(Point at, const std::string& name);

private:
    void take_turn();

    Pilot& pilot_;
    const Engine& engine_;
    Ms next_press_{0};
    bool holding_ = false;
    std::string last_name_;
    std::size_t tries_ = 0;  ///< Earlier clicks in a row on that name.
};

}  // namespace pellvane::autoplay
