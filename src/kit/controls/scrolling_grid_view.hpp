#pragma once

#include "kit/controls/grid_view.hpp"
#include "kit/controls/scroll_view.hpp"

namespace pellvane {

/// A grid in a view that scrolls up and down. The grid is as wide as the view, whatever its own options say.
class ScrollingGridView : public ScrollView {
public:
    ScrollingGridView(Group& parent, ScrollViewOptions view, GridOptions cells);

    void add_element(DisplayObject& object);
    void insert_spacing(double space) { grid_->insert_spacing(space); }
    void clear();

private:
    Ref<GridView> grid_;
};

}  // namespace pellvane
