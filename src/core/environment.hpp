#pragma once

#include <string>

#include "core/constants.hpp"
#include "engine/base/geometry.hpp"
#include "engine/platform/platform.hpp"

namespace pellvane {

class DisplayObject;
class Log;

/// The design canvas for a screen whose long side is `ratio` times its short side: 1136 long, or where that would make
/// it higher than 768, 768 high.
Size canvas_for_ratio(double ratio);

/// The canvas for a screen in pixels. Desktops wider than 16:9 get bars at the sides, because a lower canvas would push
/// controls off the screen.
Size canvas_for_screen(Size screen, bool mobile);

/// Gives the phone's value on every platform: the tutorials' phone texts are the ones in use.
template <class T>
constexpr T mobile_or_desktop(T mobile, const std::type_identity_t<T>& /*desktop*/) {
    return mobile;
}

/// The canvas and the device that the game runs on.
struct Environment {
    Environment(Size canvas, const DeviceFacts& device);

    const double W, H;    ///< The size of the canvas.
    const double XC, YC;  ///< Its centre.
    const OperatingSystem PLATFORM;
    const std::string MODEL;
    const bool ON_MOBILE;
    const bool ON_IPHONEX;
    const bool simulator;  ///< A developer's run: no splash, and a mouse even on a phone profile.

    /// The font of orders and body texts. The string tables change it with the language.
    std::string order_font = original_order_font;

    Size size() const { return {W, H}; }
    Point centre() const { return {XC, YC}; }
    /// On a desktop or in a simulator run.
    bool has_mouse() const { return !ON_MOBILE || simulator; }
    /// The scale at which something `height` high fits the canvas's height: 1 wherever it already fits, so that a
    /// screen drawn for a higher canvas shrinks only on a lower one, such as a wide phone's. A canvas short of it by
    /// less than `fit_tolerance`, as a 16:9 phone's 639 units are of the design's 640, counts as high enough.
    double fit_scale(double height) const { return height > H + fit_tolerance ? H / height : 1; }
    static constexpr double fit_tolerance = 2;
    /// Higher than the design's canvas, as a 4:3 or 5:4 screen's, which shows more above and below a screen than
    /// the design does.
    bool taller_than_drawn() const { return H > canvas_height + fit_tolerance; }

    /// Moves an x coordinate inwards, clear of a notch, on the phones that have one.
    double ADJUST_IPHONEX(double x) const;
    /// Where there is a mouse, shows a corner or menu button at half size...
    void ui_scale(DisplayObject& object) const;
    /// ...and moves it to `at`. On phones both do nothing.
    void ui_adjustxy(DisplayObject& object, Point at) const;
};

/// Writes the facts of the screen and the device to the debug output.
void print_environment(Log& log, const Environment& env, const DeviceFacts& device);

}  // namespace pellvane
