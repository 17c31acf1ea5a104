/*
 * Builds a button from an optional label and a face, which is a plain picture, a bar with two end
 * caps or a rounded box. The label is made first because the box and the bar take their size from
 * it, and it is brought to the front once the face exists. A later change of text refits a bar
 * only.
 */
#include "kit/controls/widget_button.hpp"

#include "engine/display/shapes.hpp"

namespace pellvane {
namespace {

constexpr double kFaceToLabel = 1.2;
constexpr double kCornerRadius = 10;
constexpr double kBoxDrop = 3;
constexpr double kOutlineWidth = 7;
constexpr Emboss kEmboss{.highlight = colors::black, .shadow = {1, 0.5, 0}};

}  // namespace

// Replaces the caller's `gfx`, `threeSlice` and `fonty` and passes the rest through. For red, the
// face is the stem with "menubutton_red" followed by "_center.png", and the caps differ only in
// that ending.
ButtonOptions menu_bar(BarColor color, ButtonOptions options) {
    const std::string stem = ui_gfx + "menubutton_" + std::string(name_of(color));
    options.gfx = stem + "_center.png";
    options.threeSlice = {stem + "_left.png", stem + "_right.png"};
    options.fonty = -4;
    return options;
}

Claimable<TouchEvent>::Listener on_release(Callback callback) {
    return [callback = std::move(callback)](const TouchEvent& event) {
        if (event.ended()) callback();
        return true;
    };
}

WidgetButton::WidgetButton(Group& parent, ButtonOptions options) : Group(parent) {
    place({.x = options.x, .y = options.y, .name = options.name});
    if (options.text) {
        text = add_text({.text = *options.text,
                         .font = options.font,
                         .fontSize = options.fontSize,
                         .align = Align::center,
                         .emboss = kEmboss},
                        {.x = options.fontx, .y = options.fonty, .fill = options.color});
    }
    add_face(options);
    if (text) text->to_front();
    // When both are given, both listeners are registered, the one for `click` first.
    if (options.click) on_touch(on_release(std::move(options.click)));
    if (options.touch) on_touch(std::move(options.touch));
}

// Needs `text` to be settled already: it decides the size of the box and whether the caps are made
// at all.
void WidgetButton::add_face(const ButtonOptions& options) {
    if (options.gfx.empty()) {
        const Size size = text ? Size{kFaceToLabel * text->width(), text->height()} : Size{};
        const auto box = add_rounded_rect(size, kCornerRadius, {.y = kBoxDrop});
        if (options.bcolor) box->set_stroke(colors::black, kOutlineWidth);
        gfx = box;
    } else {
        gfx = add_picture(options.gfx);
    }
    gfx->fill = options.bcolor.value_or(colors::white);
    if (!options.threeSlice || !text) return;
    // Each cap is anchored at its inner edge, so placing it at the bar's end makes the two meet
    // without overlapping, whatever the cap's width.
    left_cap_ = add_picture(options.threeSlice->left, {.anchorX = 1});
    right_cap_ = add_picture(options.threeSlice->right, {.anchorX = 0});
    fit_bar();
}

void WidgetButton::fit_bar() {
    // A label 100 wide gives a bar of 120, with the caps at -60 and 60. The height stays as it
    // was.
    const double bar_width = kFaceToLabel * text->width();
    gfx->set_size({bar_width, gfx->height()});
    left_cap_->x = -bar_width / 2;
    right_cap_->x = bar_width / 2;
}

void WidgetButton::setText(std::string label) {
    if (!text) return;
    text->set_text(std::move(label));
    if (left_cap_) fit_bar();
}

void WidgetButton::setFillColor(Color color) {
    gfx->fill = color;
    // The caps are made together, so the left one's presence stands for both.
    if (left_cap_) left_cap_->fill = right_cap_->fill = color;
}

}  // namespace pellvane
