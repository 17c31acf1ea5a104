#pragma once

#include <functional>

#include "engine/display/group.hpp"
#include "engine/platform/platform.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

/// How a system draws its alerts. Lengths are in canvas units.
struct AlertLook {
    /// Title and message centred, and the buttons filling the foot of the panel between hairlines; otherwise the
    /// texts are ranged left and the buttons are words at the bottom right.
    bool centred = false;
    double width = 0;
    double padding = 0;     ///< Around the texts.
    double title_gap = 0;   ///< Between the title and the message.
    double corner = 0;      ///< Of the panel.
    double title_size = 0;  ///< The texts' font sizes.
    double message_size = 0;
    double button_size = 0;
    double button_height = 0;
    double button_padding = 0;  ///< On either side of a label.
    Color scrim;                ///< Over the game, behind the panel.
    Color surface;
    Color title;
    Color message;
    Color button;
    Color pressed;  ///< Behind a button while it is held.
    Color divider;
};

/// The look of the alerts of the device's system.
const AlertLook& alert_look(OperatingSystem system);

/// A native alert drawn by the platform in the game's window: a dimmed screen, and a panel with the title, the
/// message and the buttons. While it is up it takes every touch and key press. A tap on a button, or the back key or
/// escape, which count as the first, tells `chosen` once; the owner of the alert then removes it.
class SystemAlert : public Group {
public:
    SystemAlert(Group& layer, const NativeAlert& alert, const AlertLook& look, const AlertFonts& fonts,
                std::function<void(int button)> chosen);

private:
    double add_content(const NativeAlert& alert, double top);
    double add_word_buttons(const std::vector<std::string>& labels, double top);
    double add_wide_buttons(const std::vector<std::string>& labels, double top);
    Ref<Text> add_label(const std::string& label);
    void add_button(int index, Text& label, const Bounds& area);
    void add_divider(Point from, Point to);
    void fit_and_centre();
    bool hear_key(const KeyEvent& key);

    const AlertLook& look_;
    AlertFonts fonts_;
    std::function<void(int)> chosen_;
    Ref<Group> panel_;
    bool answered_ = false;
};

}  // namespace pellvane
