#pragma once

#include "kit/messages/bubble_body.hpp"

namespace pellvane {

struct Core;

enum class TailSide { left, right };

struct SimpleBubbleOptions {
    std::string text;
    double width = 0;
    TailSide side = TailSide::left;
    std::optional<Ms> duration;
    Callback on_dismiss;  ///< At most once; not when the bubble is simply removed.
};

/// A free-standing bubble that goes for good when it is tapped, when its time is up, or on "kill-bubbles".
class SimpleBubble : public BubbleBody {
public:
    SimpleBubble(Group& parent, Core& core, SimpleBubbleOptions options);

    /// Puts the tip of its tail on a point of its parent.
    void point_at(Point tip) { set_position(tip - tail_tip()); }
    void dismiss();

private:
    Callback on_dismiss_;
};

}  // namespace pellvane
