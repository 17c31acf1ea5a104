/*
 * Couples a grid to the scroll view around it: the grid lives in the view's content, and adding an
 * element or clearing has the scroll extent measured again.
 */
#include "kit/controls/scrolling_grid_view.hpp"

namespace pellvane {

ScrollingGridView::ScrollingGridView(Group& parent, ScrollViewOptions view, GridOptions cells)
    : ScrollView(parent, std::move(view)) {
    setIsLocked(true, Orientation::horizontal);
    cells.width = width();
    grid_ = content().add<GridView>(cells);
}

void ScrollingGridView::add_element(DisplayObject& object) {
    grid_->add_element(object);
    remeasure();
}

void ScrollingGridView::clear() {
    grid_->clear();
    remeasure();
}

}  // namespace pellvane
