/*
 * Fills a grid cell by cell: idx and idy point at the next free cell, and add_element() moves them
 * on.
 */
#include "kit/controls/grid_view.hpp"

#include "engine/engine.hpp"

namespace pellvane {

GridView::GridView(Group& parent, const GridOptions& options)
    : Group(parent),
      column_count(std::max(1, static_cast<int>(options.width / options.column_spacing))),
      options_(options) {}

void GridView::add_element(DisplayObject& object) {
    // With a width of 350 and columns 100 apart, three columns fit and first_x is (350 - 200) / 2
    // = 75, so elements stand at an x of 75, 175 and 275.
    const double first_x = (options_.width - options_.column_spacing * (column_count - 1)) / 2;
    insert(object);
    object.x = first_x + (idx - 1) * options_.column_spacing;
    object.y = accumulated_spacing + (idy - 0.5) * options_.row_spacing;
    icons_.emplace_back(&object);
    if (++idx > column_count) {
        idx = 1;
        ++idy;
    }
}

void GridView::insert_spacing(double space) {
    if (space < 0) return engine().log.error("Inserting negative space is not supported");
    accumulated_spacing += space;
}

void GridView::clear() {
    for (const auto& icon : std::exchange(icons_, {})) icon->remove();
    idx = idy = 1;
}

}  // namespace pellvane
