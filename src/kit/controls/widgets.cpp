/*
 * Adds controls to a given parent, handing the shared services to those that take them. The
 * checkbox is the exception to plain forwarding, as it can be refused before or after it is built,
 * so its callers must be ready for null.
 */
#include "kit/controls/widgets.hpp"

#include "engine/engine.hpp"

namespace pellvane {

Ref<WidgetButton> Widgets::button(Group& parent, ButtonOptions options) const {
    return parent.add<WidgetButton>(std::move(options));
}

Ref<BackButton> Widgets::back(Group& parent, std::string scene_name, BackOptions options) const {
    return parent.add<BackButton>(core_, sound_, std::move(scene_name), std::move(options));
}

Ref<Slider> Widgets::slider(Group& parent, SliderOptions options) const {
    return parent.add<Slider>(std::move(options));
}

Ref<Checkbox> Widgets::checkbox_button(Group& parent, CheckboxOptions options) const {
    Log& log = parent.engine().log;
    // This has to come before `options` is moved into the checkbox.
    if (options.check.empty()) {
        log.error("No check image provided to checkbox button constructor!");
        return nullptr;
    }
    auto box = parent.add<Checkbox>(std::move(options));
    // A path that is given may still yield no picture, which shows only once the checkbox has been
    // built, so it is taken out again.
    if (box->check->missing()) {
        log.error("Unable to create check button without a check image.");
        box.discard();
    }
    return box;
}

Ref<RadioGroup> Widgets::radio_group(Group& parent, const RadioOptions& options) const {
    return parent.add<RadioGroup>(options);
}

Ref<GridView> Widgets::gridview(Group& parent, const GridOptions& options) const {
    return parent.add<GridView>(options);
}

Ref<ScrollingGridView> Widgets::scrolling_gridview(Group& parent, ScrollViewOptions view, GridOptions cells) const {
    return parent.add<ScrollingGridView>(std::move(view), cells);
}

Ref<GoMarker> Widgets::go(Group& parent) const {
    return parent.add<GoMarker>();
}

Ref<Button> Widgets::press_button(Group& parent, const std::string& picture_path) {
    // The picture becomes a child of `parent` first, and the other overload then wraps it like any
    // existing object.
    return press_button(parent, *parent.add_picture(picture_path));
}

Ref<Button> Widgets::press_button(Group& parent, DisplayObject& picture) {
    // Each button made here gets the same blocker, which is how one listener on it can hold them
    // all.
    return parent.add<Button>(contextInputBlocker, picture);
}

}  // namespace pellvane
