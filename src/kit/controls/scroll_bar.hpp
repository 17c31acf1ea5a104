#pragma once

#include "engine/display/picture.hpp"

namespace pellvane {

/// The sheet that a scroll bar is drawn from; by default the game's own.
struct ScrollBarOptions {
    std::string sheet = "_gfx/ui/menu_scrollbar.png";
    std::string topFrame = "menu_scrollbar_top";
    std::string middleFrame = "menu_scrollbar_middle";
    std::string bottomFrame = "menu_scrollbar_bottom";
    double width = 24, height = 24;  ///< Of each piece.
};

/// The bar at the right edge of a scroll view, whose length and place tell what part of the content shows.
class ScrollBar : public Group {
public:
    ScrollBar(Group& parent, const ScrollBarOptions& options);

    /// `progress` runs from 0 at the top of the content to 1 at its bottom.
    void fit(Size view, double content_height, double progress);
    /// Shows it at once, or fades it out.
    void reveal(bool wanted);

private:
    Ref<Picture> add_piece(const std::string& sheet, const std::string& frame);

    Size piece_;
    Ref<Picture> top_, middle_, bottom_;
    bool revealed_ = true;
};

}  // namespace pellvane
