#pragma once

#include "engine/display/picture.hpp"

namespace pellvane {

struct Kit;

/// The star over Winnipeg. It does one of six tricks now and then, and at once when it is touched.
class GoalStar : public Picture {
public:
    GoalStar(Group& parent, Kit& kit, Point at);

    const Point resting_place;
    Signal<> poked;

private:
    enum class Trick { spin = 1, swell, tilt_left, tilt_right, hop, cheer };

    void perform();
    /// The way out and the way back of the current trick.
    std::pair<Tween, Tween> moves() const;
    void rest();
    void poke();
    void shout();

    Kit& kit_;
    Trick trick_ = Trick::spin;
    Handle wait_;
    Ms next_poke_{0};
};

}  // namespace pellvane
