#pragma once

#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

/// What every speech bubble looks like: a white box around its text, centred on the origin, with a shadow and a tail.
/// The box is 20 wider than the text's width and 20 higher than its height, or than the least height that it is given
/// if that is more, so a short text sits in the middle of a box of the size asked for and a long one is never cut.
class BubbleBody : public Group {
public:
    /// How much wider and higher the box is than its text, both sides together.
    static constexpr double padding = 20;

    /// Replaces the text, and fits the box and the tail to it.
    void update_text(std::string text);
    /// Wraps the text to that width, and fits the box and the tail to it: a narrower bubble grows taller.
    void set_text_width(double text_width);
    /// The least height of the text that the box is fitted to: 0 fits it to the text alone.
    void set_least_height(double least_height);
    /// 1 has the tail at the left end, -1 at the right.
    void setBubbleDirection(int direction);
    /// Where the tail points, in the bubble's own coordinates.
    Point tail_tip() const;

    const Ref<Rectangle> bubbleback;
    const Ref<Rectangle> bubble;
    const Ref<Picture> tail;
    const Ref<Text> bubbleText;

protected:
    BubbleBody(Group& parent, const std::string& text, double text_width, double font_size, double least_height = 0);

    Handle pop_in(Callback on_complete = {});

private:
    void fit();

    double least_height_;
};

}  // namespace pellvane
