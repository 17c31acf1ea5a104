#pragma once

#include "kit/controls/momentum.hpp"
#include "kit/controls/orientation.hpp"
#include "kit/controls/scroll_bar.hpp"

namespace pellvane {

enum class ScrollDirection { up, down, left, right };
enum class ScrollPlace { top, bottom, left, right };

/// A touch on the view, or a fling that has run into a limit.
struct ScrollEvent {
    std::optional<TouchEvent> touch;
    std::optional<ScrollDirection> direction;  ///< The way the finger, or the content, last moved.
    bool limitReached = false;
};

struct ScrollViewOptions {
    std::optional<double> x, y;           ///< Its centre, when both are given...
    double left = 0, top = 0;             ///< ...and otherwise its corner.
    std::optional<double> width, height;  ///< By default the canvas's.
    std::string id = "widget_scrollView";
    std::function<void(const ScrollEvent&)> listener;
    bool hideBackground = false;
    Color backgroundColor = colors::white;
    double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
    bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
    bool isLocked = false;
    double scrollWidth = 0, scrollHeight = 0;  ///< The extent until something is inserted.
    MomentumTuning momentum;
    bool hideScrollBar = false;
    bool autoHideScrollBar = true;
    ScrollBarOptions scrollBarOptions;
};

struct ScrollMove {
    std::optional<double> x, y;
    Ms time = 400ms;  ///< With 0 it is there at once.
    Callback onComplete;
};

/// A window on larger content, which the player drags and flings. Content coordinates start at its top left corner,
/// and the scroll position is where that corner has moved to: 0 at the top, negative further down.
class ScrollView : public Container {
public:
    ScrollView(Group& parent, ScrollViewOptions options);

    /// Adds to the content. This, and the object's removal, stop a fling and have the extent measured in the next step.
    void insert(DisplayObject& object) { insert(content_->children().size(), object); }
    void insert(std::size_t index, DisplayObject& object);
    /// The group that scrolls. What is added to it directly counts from the next `insert` or `remeasure`.
    Group& content() const { return *content_; }
    void remeasure();

    /// Never beyond the content's end; y is positive while the content is pulled down past its top.
    Point getContentPosition() const;
    void scrollToPosition(ScrollMove move);
    void scrollTo(ScrollPlace place, Ms time = 400ms, Callback onComplete = {});

    /// The content's extent, never less than the view's size.
    double scrollWidth() const { return std::max(extent_.width, width()); }
    double scrollHeight() const { return std::max(extent_.height, height()); }
    void setScrollWidth(double scroll_width);
    void setScrollHeight(double scroll_height);
    void setSize(Size size);
    /// Locks or frees one axis, or both.
    void setIsLocked(bool locked, std::optional<Orientation> axis = {});
    /// Goes on, as a scroll, with a touch that began on a control inside it.
    void takeFocus(TouchEvent event);

private:
    struct Drag {
        int id;
        Point previous;
        std::optional<Orientation> axis;
        std::optional<ScrollDirection> direction;
    };

    bool touched_at(const TouchEvent& event);
    void begin_drag(const TouchEvent& event);
    void continue_drag(const TouchEvent& event);
    void end_drag(const TouchEvent& event);
    std::optional<Orientation> axis_for(Point travel) const;
    Momentum& momentum(Orientation axis) { return axis == Orientation::horizontal ? across_ : down_; }
    void stop();
    void step();
    void measure();
    void lay_out();
    void lay_out_bar();
    void tell(const ScrollEvent& event) const;

    ScrollViewOptions options_;
    Ref<DisplayObject> background_;
    Ref<Group> content_;
    Ref<ScrollBar> bar_;
    Size extent_;
    Momentum across_, down_;
    std::optional<Drag> drag_;
    Handle glide_;
    Handle measuring_;
};

}  // namespace pellvane
