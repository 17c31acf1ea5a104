#pragma once

#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

/// What every speech bubble looks like: a white box around its text, centred on the origin, with a shadow and a tail.
class BubbleBody : public Group {
public:
    /// Replaces the text, and fits the box and the tail to it.
    void update_text(std::string text);
    /// 1 has the tail at the left end, -1 at the right.
    void setBubbleDirection(int direction);
    /// Where the tail points, in the bubble's own coordinates.
    Point tail_tip() const;

    const Ref<Rectangle> bubbleback;
    const Ref<Rectangle> bubble;
    const Ref<Picture> tail;
    const Ref<Text> bubbleText;

protected:
    BubbleBody(Group& parent, const std::string& text, double text_width, double font_size);

    Handle pop_in(Callback on_complete = {});

private:
    void fit();
};

}  // namespace pellvane
