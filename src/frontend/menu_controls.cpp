/*
 * Builds menu buttons, tick boxes and labels by filling in the options of the general controls
 * with the menus' own pictures, font and sizes.
 */
#include "frontend/menu_controls.hpp"

#include "core/core.hpp"
#include "kit/controls/corner.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

Ref<WidgetButton> add_corner_button(Kit& kit, Group& parent, CornerButton button) {
    const Environment& env = kit.core.env;
    const auto made = kit.widgets.button(
        parent,
        {.name = button.name, .gfx = ui_gfx + "menubutton_" + button.name + ".png", .click = std::move(button.click)});
    place_in_corner(*made, env, button.corner == Corner::bottom_left ? BottomCorner::left : BottomCorner::right);
    // The button was placed at the bottom right, as BottomCorner has no top; mirroring its y moves
    // it up. On a screen 640 high, a y of 600 becomes 40.
    if (button.corner == Corner::top_right) made->y = env.H - made->y;
    return made;
}

Ref<WidgetButton> add_menu_button(Kit& kit, Group& parent, BarColor color, const std::string& text_id, Callback click,
                                  double font_size) {
    // The first character is dropped whatever it is, and substr(1) throws on an empty string, so
    // `text_id` must not be empty.
    return kit.widgets.button(parent, menu_bar(color, {.name = text_id.substr(1),
                                                       .text = kit.strings.getString(text_id),
                                                       .fontSize = font_size,
                                                       .click = std::move(click)}));
}

// Replaces `back` and `check` even if the caller has set them; the other options pass through.
CheckboxOptions tick_box(CheckboxOptions options) {
    options.back = ui_gfx + "menubutton_checkbox_off.png";
    options.check = ui_gfx + "menubutton_checkbox_on.png";
    return options;
}

Ref<ShadowedText> add_label(Group& parent, const std::string& text, Point at, double wrap_width) {
    return create_shadowed_text(parent,
                                {.text = text, .font = game_font, .fontSize = kLabelFontSize, .width = wrap_width},
                                {.at = at, .anchorX = 0});
}

}  // namespace pellvane::frontend
