#pragma once

#include "kit/controls/widget_button.hpp"

namespace pellvane::town {

class Visit;

/// The round buttons along the bottom edge, named "options", "book" and "to-road". They are there whenever the town is
/// idle, except that the road's waits for the pump.
class Controls {
public:
    explicit Controls(Visit& visit);

    /// Shows or hides the buttons as the visit now stands.
    void refresh();
    /// Also for the back key, which works while the buttons are hidden.
    void open_options();
    /// How far the buttons of the bottom left corner reach in from the edge, which is the farther of the two corners.
    double left_corner_reach() const;

private:
    Ref<WidgetButton> add_button(const std::string& name, const std::string& picture, Callback action);
    void open_book();

    Visit& visit_;
    Ref<Group> layer_;
    Ref<WidgetButton> road_;
    Ref<WidgetButton> book_;
};

}  // namespace pellvane::town
