/*
 * Draws a phone-like alert out of ordinary display objects and reports the chosen button once. The
 * constructor lays a scrim over the canvas, stacks title, message and buttons in a panel, puts a
 * background of the resulting height behind them, and then scales and centres the whole. The look
 * decides between a row of words and wide buttons. Taps and closing keys share one flag, so
 * whichever comes first gives the only answer.
 */
#include "engine/platform/system_alert.hpp"

#include "engine/engine.hpp"

namespace pellvane {

namespace {

/// Canvas units to a point of the phone's own layout, near enough on the 1136-wide canvas of each profile.
constexpr double kPoint = 1.4;
/// The least space left between the panel and the canvas's edges.
constexpr double kMargin = 24;
constexpr Ms kFadeIn = 150ms;
/// Between two buttons of words.
constexpr double kWordGap = 8;

// `centred` also chooses the button layout and the label font. The divider's alpha of 0 means that
// no lines are drawn.
constexpr AlertLook kWordButtons{.centred = false,
                                 .width = 400 * kPoint,
                                 .padding = 24 * kPoint,
                                 .title_gap = 14 * kPoint,
                                 .corner = 4 * kPoint,
                                 .title_size = 20 * kPoint,
                                 .message_size = 16 * kPoint,
                                 .button_size = 15 * kPoint,
                                 .button_height = 36 * kPoint,
                                 .button_padding = 10 * kPoint,
                                 .scrim = Color::grey(0, 0.32),
                                 .surface = colors::white,
                                 .title = Color::grey(0.13),
                                 .message = Color::grey(0.38),
                                 .button = Color::bytes(0, 121, 107),
                                 .pressed = Color::bytes(0, 121, 107, 0.14),
                                 .divider = Color::grey(0, 0)};

// The panel is 270 * 1.4 = 378 units wide, so each of two paired buttons gets 189.
constexpr AlertLook kWideButtons{.centred = true,
                                 .width = 270 * kPoint,
                                 .padding = 18 * kPoint,
                                 .title_gap = 6 * kPoint,
                                 .corner = 14 * kPoint,
                                 .title_size = 17 * kPoint,
                                 .message_size = 14 * kPoint,
                                 .button_size = 17 * kPoint,
                                 .button_height = 44 * kPoint,
                                 .button_padding = 8 * kPoint,
                                 .scrim = Color::grey(0, 0.4),
                                 .surface = Color::grey(0.95),
                                 .title = colors::black,
                                 .message = Color::grey(0.15),
                                 .button = Color::bytes(0, 122, 255),
                                 .pressed = Color::grey(0.82),
                                 .divider = Color::grey(0.76)};

Place top_left(Color fill) {
    return {.anchorX = 0, .anchorY = 0, .fill = fill};
}

}  // namespace

// Android, Linux and Windows share the look with word buttons.
const AlertLook& alert_look(OperatingSystem system) {
    return system == OperatingSystem::ios || system == OperatingSystem::macos ? kWideButtons : kWordButtons;
}

SystemAlert::SystemAlert(Group& layer, const NativeAlert& alert, const AlertLook& look, const AlertFonts& fonts,
                         std::function<void(int)> chosen)
    : Group(layer), look_(look), fonts_(fonts), chosen_(std::move(chosen)) {
    name = "system-alert";
    const Size canvas = engine().display.canvas();
    const auto scrim = add_rect(canvas, top_left(look.scrim));
    // The scrim claims touches and taps outside the panel, so they neither reach the game below
    // nor close the alert.
    scrim->on_touch([](const TouchEvent&) { return true; });
    scrim->on_tap([](const TapEvent&) { return true; });
    panel_ = add_group({.name = "system-alert-panel"});
    const double height = add_content(alert, look.padding);
    // The height is known only once the content is laid out, so the background is added after it
    // and sent behind.
    panel_->add_rounded_rect({look.width, height}, look.corner, top_left(look.surface))->to_back();
    // Must follow the background, which is part of the bounds that are measured.
    fit_and_centre();
    listen(engine().input.system_keys, [this](const KeyEvent& key) { return hear_key(key); });
    // It takes input from the start, while it fades in.
    isHitTestable = true;
    alpha = 0;
    tween({.alpha = 1, .time = kFadeIn});
}

/// The title, the message and the buttons, from `top` down; gives the height of it all.
double SystemAlert::add_content(const NativeAlert& alert, double top) {
    const double width = look_.width - 2 * look_.padding;
    const Align align = look_.centred ? Align::center : Align::left;
    double y = top;
    const auto add = [&](const std::string& text, const std::string& font, double size, Color colour, const char* id) {
        // An empty title or message takes no space, not even its gap.
        if (text.empty()) return;
        const auto shown =
            panel_->add_text({.text = text, .font = font, .fontSize = size, .width = width, .align = align},
                             {.x = look_.padding, .y = y, .anchorX = 0, .anchorY = 0, .fill = colour, .name = id});
        y += shown->height() + look_.title_gap;
    };
    add(alert.title, fonts_.bold, look_.title_size, look_.title, "system-alert-title");
    add(alert.message, fonts_.regular, look_.message_size, look_.message, "system-alert-message");
    // Swaps the gap after the last text for a full padding. With word buttons, a message that ends
    // at 100 leaves y at 119.6, and this makes it 133.6, which is 33.6 below the text.
    y += look_.padding - look_.title_gap;
    // An alert without buttons could not be tapped away, so it gets one, which answers 0.
    const std::vector<std::string> labels = alert.buttons.empty() ? std::vector<std::string>{"OK"} : alert.buttons;
    return look_.centred ? add_wide_buttons(labels, y) : add_word_buttons(labels, y);
}

/// Words at the bottom right, side by side or, when they are too wide for that, one above another.
double SystemAlert::add_word_buttons(const std::vector<std::string>& labels, double top) {
    std::vector<Ref<Text>> words;
    // Starts one gap short, because the loop adds a gap for each word but only those between words
    // count. Words of 60 and 40 with a padding of 14 make 88 + 8 + 68 = 164.
    double row = -kWordGap;
    for (const std::string& label : labels) {
        words.push_back(add_label(label));
        row += words.back()->width() + 2 * look_.button_padding + kWordGap;
    }
    const double right = look_.width - look_.padding / 2;
    // The row may come within half a padding of either edge: 560 - 33.6 = 526.4 units.
    const bool stacked = row > look_.width - look_.padding;
    double x = right - row, y = top - look_.padding / 2;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const double width = words[index]->width() + 2 * look_.button_padding;
        // Stacked buttons keep their own widths and line up at the right.
        if (stacked) x = right - width;
        add_button(static_cast<int>(index), *words[index], {x, y, x + width, y + look_.button_height});
        if (stacked) y += look_.button_height;
        if (!stacked) x += width + kWordGap;
    }
    // When stacked, y has already moved past the last button; a row still has its height to add.
    return (stacked ? y : y + look_.button_height) + look_.padding / 3;
}

/// Two side by side, or else each across the whole panel, parted by hairlines.
double SystemAlert::add_wide_buttons(const std::vector<std::string>& labels, double top) {
    // Only exactly two labels share a row; one label, or three and more, take a full row each.
    const bool paired = labels.size() == 2;
    const double width = paired ? look_.width / 2 : look_.width;
    double y = top;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const double x = paired ? width * static_cast<double>(index) : 0;
        // A pair needs one line above the row, while stacked buttons have one above each.
        if (!paired || index == 0) add_divider({0, y}, {look_.width, y});
        if (paired && index == 1) add_divider({x, y}, {x, y + look_.button_height});
        add_button(static_cast<int>(index), *add_label(labels[index]), {x, y, x + width, y + look_.button_height});
        if (!paired) y += look_.button_height;
    }
    return paired ? y + look_.button_height : y;
}

// The label gets no position yet, as its width is needed first; `add_button` places it.
Ref<Text> SystemAlert::add_label(const std::string& label) {
    return panel_->add_text(
        {.text = label, .font = look_.centred ? fonts_.regular : fonts_.bold, .fontSize = look_.button_size},
        {.fill = look_.button});
}

/// A label too wide for its button is made smaller.
void SystemAlert::add_button(int index, Text& label, const Bounds& area) {
    // Invisible until pressed, so it has to be made hit-testable below to take input at an alpha
    // of 0.
    const auto face = panel_->add_rect(area.size(), {.at = area.centre(), .alpha = 0, .fill = look_.pressed});
    // Names count from 1 while answers count from 0: "system-alert-button-1" answers 0.
    face->name = "system-alert-button-" + std::to_string(index + 1);
    face->isHitTestable = true;
    // The label was added before the face, which would otherwise cover it while pressed.
    label.to_front();
    label.set_position(area.centre());
    const double room = area.width() - 2 * look_.button_padding;
    // A wide button of 189 units has 189 - 22.4 = 166.6 for its label, so a label of 200 is scaled
    // to 0.833.
    if (label.width() > room) label.set_scale(room / label.width());
    face->on_touch([face = face.get()](const TouchEvent& touch) {
        face->alpha = touch.over() ? 0 : 1;
        return true;
    });
    face->on_tap([this, index](const TapEvent&) {
        // The flag is set before the call, so a second tap or a closing key cannot answer again.
        if (!std::exchange(answered_, true)) chosen_(index);
        return true;
    });
}

void SystemAlert::add_divider(Point from, Point to) {
    if (look_.divider.a > 0) panel_->add_line({from, to}, {.fill = look_.divider});
}

/// In the middle of the canvas, and smaller where a long message would run off it.
void SystemAlert::fit_and_centre() {
    const Size canvas = engine().display.canvas();
    const Bounds panel = panel_->local_bounds();
    // On a canvas of 1136 x 640 a panel of 560 x 740 has a height of 592 to fit in, so it is
    // scaled by 0.8 to 448 x 592 and placed at 344, 24.
    const double scale =
        std::min({1.0, (canvas.width - 2 * kMargin) / panel.width(), (canvas.height - 2 * kMargin) / panel.height()});
    panel_->set_scale(scale);
    panel_->set_position({(canvas.width - panel.width() * scale) / 2, (canvas.height - panel.height() * scale) / 2});
}

/// Keeps every key press from the game. Other keys' releases pass, so that no key that the game saw go down stays down.
bool SystemAlert::hear_key(const KeyEvent& key) {
    const bool closing = key.name == "escape" || key.name == "back";
    // Closes on release and answers as the first button would. The flag is tested last, so other
    // keys leave it alone.
    if (closing && !key.down && !std::exchange(answered_, true)) chosen_(0);
    // Both the press and the release of a closing key are kept from the game.
    return key.down || closing;
}

}  // namespace pellvane
