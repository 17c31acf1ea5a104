#pragma once

#include "kit/controls/back_button.hpp"
#include "kit/controls/button.hpp"
#include "kit/controls/checkbox.hpp"
#include "kit/controls/go_marker.hpp"
#include "kit/controls/grid_view.hpp"
#include "kit/controls/radio_group.hpp"
#include "kit/controls/scrolling_grid_view.hpp"
#include "kit/controls/slider.hpp"

namespace pellvane {

/// Makes the standard controls, each at the front of `parent`.
class Widgets {
public:
    Widgets(Core& core, SoundPlayer& sound) : core_(core), sound_(sound) {}

    Ref<WidgetButton> button(Group& parent, ButtonOptions options) const;
    Ref<BackButton> back(Group& parent, std::string scene_name, BackOptions options = {}) const;
    Ref<Slider> slider(Group& parent, SliderOptions options) const;
    /// Null, with an ERROR, without a check picture.
    Ref<Checkbox> checkbox_button(Group& parent, CheckboxOptions options) const;
    Ref<RadioGroup> radio_group(Group& parent, const RadioOptions& options) const;
    Ref<GridView> gridview(Group& parent, const GridOptions& options) const;
    Ref<ScrollingGridView> scrolling_gridview(Group& parent, ScrollViewOptions view, GridOptions cells = {}) const;
    Ref<GoMarker> go(Group& parent) const;

    /// A `Button` around a picture file, or around an object, which it takes in.
    Ref<Button> press_button(Group& parent, const std::string& picture_path);
    Ref<Button> press_button(Group& parent, DisplayObject& picture);
    /// `scope.listen(widgets.contextInputBlocker, [this] { return dragging_; })` holds every `Button` meanwhile.
    InputBlocker contextInputBlocker;

private:
    Core& core_;
    SoundPlayer& sound_;
};

}  // namespace pellvane
