#pragma once

#include "core/constants.hpp"
#include "core/enum_names.hpp"
#include "engine/display/picture.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

/// The pictures that close the two ends of a stretched face.
struct EndCaps {
    std::string left;
    std::string right;
};

/// A button needs `gfx` or `text`; `threeSlice` needs both.
struct ButtonOptions {
    double x = 0, y = 0;
    std::string name;
    std::optional<std::string> text;
    std::string font = game_font;
    double fontSize = 12;
    double fontx = 0, fonty = 0;
    Color color = colors::white;  ///< Of the label.
    std::string gfx;              ///< The face; without one, a rounded box behind the label.
    std::optional<EndCaps> threeSlice;
    std::optional<Color> bcolor;  ///< Of the face. A rounded box also gets a black outline.
    Callback click;               ///< Runs when any touch ends on the button. With it, every phase is claimed.
    Claimable<TouchEvent>::Listener touch;
};

enum class BarColor { orange, red, green };
constexpr auto names_of(BarColor) {
    return enum_names("orange", "red", "green");
}

/// The standard menu bar: `options` with its face, caps and label offset filled in.
ButtonOptions menu_bar(BarColor color, ButtonOptions options);
inline ButtonOptions orange_bar(ButtonOptions options) {
    return menu_bar(BarColor::orange, std::move(options));
}

/// The button of the menus: a picture or a stretched bar, with an embossed label. It has no pressed look.
class WidgetButton : public Group {
public:
    WidgetButton(Group& parent, ButtonOptions options);

    /// A bar is fitted to the new label.
    void setText(std::string label);
    /// Tints the face and its caps.
    void setFillColor(Color color);

    Ref<Text> text;  ///< Null without a label.
    Ref<DisplayObject> gfx;

private:
    void add_face(const ButtonOptions& options);
    void fit_bar();

    Ref<Picture> left_cap_;
    Ref<Picture> right_cap_;
};

/// A touch listener that claims every phase and calls back when the touch ends.
Claimable<TouchEvent>::Listener on_release(Callback callback);

}  // namespace pellvane
