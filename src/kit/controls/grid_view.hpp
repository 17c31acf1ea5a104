#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

struct GridOptions {
    double width = 0;
    double column_spacing = 100;
    double row_spacing = 100;
};

/// Places elements in rows, left to right, with the columns centred in its width. Its origin is its top left corner.
class GridView : public Group {
public:
    GridView(Group& parent, const GridOptions& options);

    void add_element(DisplayObject& object);
    /// Everything placed from now on lies that much lower.
    void insert_spacing(double space);
    /// Removes the elements and goes back to the first cell.
    void clear();

    const int column_count;
    /// The column and the row of the next cell, from 1.
    int idx = 1, idy = 1;
    double accumulated_spacing = 0;

private:
    GridOptions options_;
    std::vector<Ref<DisplayObject>> icons_;
};

}  // namespace pellvane
