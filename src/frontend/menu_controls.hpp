#pragma once

// The controls that the title and the options have in common.

#include "core/display/texts.hpp"
#include "kit/controls/checkbox.hpp"
#include "kit/controls/widget_button.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::frontend {

inline constexpr double kMenuFontSize = 55;
inline constexpr double kLabelFontSize = 38;

enum class Corner { bottom_left, bottom_right, top_right };

struct CornerButton {
    Corner corner = Corner::bottom_left;
    std::string name;  ///< Also names its picture: "cog" shows "menubutton_cog.png".
    Callback click;
};

/// A round button in a corner of the screen, at half size where there is a mouse.
Ref<WidgetButton> add_corner_button(Kit& kit, Group& parent, CornerButton button);

/// A bar button named after its text's id, without the "#".
Ref<WidgetButton> add_menu_button(Kit& kit, Group& parent, BarColor color, const std::string& text_id, Callback click,
                                  double font_size = kMenuFontSize);

/// The options with the pictures of the ordinary tick box.
CheckboxOptions tick_box(CheckboxOptions options = {});

/// The label of a tick box, held by the middle of its left edge.
Ref<ShadowedText> add_label(Group& parent, const std::string& text, Point at, double wrap_width = 0);

}  // namespace pellvane::frontend
