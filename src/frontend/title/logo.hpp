#pragma once

#include "engine/display/picture.hpp"

namespace pellvane::frontend {

/// The game's name over the title's road. It bobs where it hangs, and gets out of the way when asked.
class Logo : public Picture {
public:
    /// Drops in from close up to `home`, and calls `on_settled` once it is there. Where its bob would take it below
    /// `lowest`, it hangs higher, and smaller if need be.
    Logo(Group& parent, Point home, double lowest, Callback on_settled);

    /// Back to its place and size, at once.
    void go_home();
    /// Shrinks to a badge in the top-left corner, for a player who would rather shoot.
    void park();
    bool parked() const { return parked_; }
    /// Moves up, and then shrinks, until it is clear of the box.
    void keep_clear_of(const Bounds& box);

private:
    void bob(double by);
    void fit_above(double lowest);

    Point home_;
    double rest_scale_;
    bool parked_ = false;
};

}  // namespace pellvane::frontend
