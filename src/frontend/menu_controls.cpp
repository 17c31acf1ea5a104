#include "frontend/menu_controls.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kPhoneInset = 45;
constexpr double kDesktopInset = 28;

Point corner_point(const Environment& env, Corner corner, double inset) {
    return {env.ADJUST_IPHONEX(corner == Corner::bottom_left ? inset : env.W - inset),
            corner == Corner::top_right ? inset : env.H - inset};
}

}  // namespace

Ref<WidgetButton> add_corner_button(Kit& kit, Group& parent, CornerButton button) {
    const Environment& env = kit.core.env;
    const auto made = kit.widgets.button(
        parent,
        {.name = button.name, .gfx = ui_gfx + "menubutton_" + button.name + ".png", .click = std::move(button.click)});
    made->set_position(corner_point(env, button.corner, kPhoneInset));
    env.ui_scale(*made);
    env.ui_adjustxy(*made, corner_point(env, button.corner, kDesktopInset));
    return made;
}

Ref<WidgetButton> add_menu_button(Kit& kit, Group& parent, BarColor color, const std::string& text_id, Callback click,
                                  double font_size) {
    return kit.widgets.button(parent, menu_bar(color, {.name = text_id.substr(1),
                                                       .text = kit.strings.getString(text_id),
                                                       .fontSize = font_size,
                                                       .click = std::move(click)}));
}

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
