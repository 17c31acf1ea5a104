/*
 * Draws a bar from three stacked pieces, of which only the middle one stretches, so that the end
 * pieces keep their shape.
 */
#include "kit/controls/scroll_bar.hpp"

#include "engine/engine.hpp"

namespace pellvane {
namespace {

constexpr double kMargin = 2;

}  // namespace

ScrollBar::ScrollBar(Group& parent, const ScrollBarOptions& options)
    : Group(parent),
      piece_(options.width, options.height),
      top_(add_piece(options.sheet, options.topFrame)),
      middle_(add_piece(options.sheet, options.middleFrame)),
      bottom_(add_piece(options.sheet, options.bottomFrame)) {
    name = "scroll-bar";
}

Ref<Picture> ScrollBar::add_piece(const std::string& sheet, const std::string& frame) {
    auto piece = add<Picture>(engine().assets.frame(sheet, frame));
    piece->set_size(piece_);
    piece->anchorY = 0;
    return piece;
}

void ScrollBar::fit(Size view, double content_height, double progress) {
    const double track = view.height - 2 * kMargin;
    // For a view 404 high and content 1616 high, the track is 400 and the length 100; at a
    // progress of 0.5, y is -200 + 300 * 0.5 = -50.
    const double length = std::max(track * view.height / content_height, 2 * piece_.height);
    x = (view.width - piece_.width) / 2 - kMargin;
    y = -track / 2 + (track - length) * std::clamp(progress, 0.0, 1.0);
    middle_->y = piece_.height;
    middle_->set_size({piece_.width, length - 2 * piece_.height});
    bottom_->y = length - piece_.height;
}

void ScrollBar::reveal(bool wanted) {
    // Repeated calls with the same wish stop here, so a fade under way is not started again.
    if (std::exchange(revealed_, wanted) == wanted) return;
    cancel_tweens();
    if (wanted) {
        alpha = 1;
    } else {
        tween({.alpha = 0, .time = 400ms});
    }
}

}  // namespace pellvane
