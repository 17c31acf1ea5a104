/*
 * Works out the design canvas from the screen's shape, and keeps a canvas with the device's facts
 * as constants. The canvas has to be chosen first, as `Environment` takes its size ready-made. The
 * helpers then shift coordinates for a notch and buttons for a mouse, and a separate function logs
 * a summary.
 */
#include "core/environment.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/enum_names.hpp"
#include "engine/base/log.hpp"
#include "engine/display/object.hpp"

namespace pellvane {

namespace {

constexpr double kMaxCanvasHeight = 768;
constexpr double kWidestDesktopRatio = 16.0 / 9;
constexpr double kNotchWidth = 30;
constexpr double kDesktopButtonScale = 0.5;

bool has_notch(const std::string& architecture) {
    return architecture.find("iPhone10,3") != std::string::npos || architecture.find("iPhone10,6") != std::string::npos;
}

// At least 1 whichever way the screen is turned: 1125 by 2436 and 2436 by 1125 both give about
// 2.17. Neither side may be 0.
double aspect_ratio(Size screen) {
    return std::max(screen.width, screen.height) / std::min(screen.width, screen.height);
}

// The value serves as the index, so the names must stay in the order of the enum's values.
std::string_view platform_name(OperatingSystem system) {
    return enum_names("linux", "win", "mac os x", "ios", "android")[static_cast<std::size_t>(system)];
}

}  // namespace

// At 16:9 the height comes to 639 and is kept. At 4:3 it would be 852, so the canvas becomes 1024
// by 768, which has the same ratio.
Size canvas_for_ratio(double ratio) {
    const double height = canvas_width / ratio;
    return height > kMaxCanvasHeight ? Size(kMaxCanvasHeight * ratio, kMaxCanvasHeight) : Size(canvas_width, height);
}

Size canvas_for_screen(Size screen, bool mobile) {
    const double ratio = aspect_ratio(screen);
    return canvas_for_ratio(mobile ? ratio : std::min(ratio, kWidestDesktopRatio));
}

// The centre is computed from the members `W` and `H`, which must stay declared before it to be
// set in time.
Environment::Environment(Size canvas, const DeviceFacts& device)
    : W(canvas.width),
      H(canvas.height),
      XC(W / 2),
      YC(H / 2),
      PLATFORM(device.system),
      MODEL(device.model),
      ON_MOBILE(device.mobile()),
      ON_IPHONEX(has_notch(device.architecture)),
      simulator(device.simulator) {}

// On a canvas 1136 wide, 20 becomes 50 and 1100 becomes 1070. The exact centre counts as the right
// half.
double Environment::ADJUST_IPHONEX(double x) const {
    if (!ON_IPHONEX) return x;
    return x < XC ? x + kNotchWidth : x - kNotchWidth;
}

void Environment::ui_scale(DisplayObject& object) const {
    if (has_mouse()) object.set_scale(kDesktopButtonScale);
}

void Environment::ui_adjustxy(DisplayObject& object, Point at) const {
    if (has_mouse()) object.set_position(at);
}

void print_environment(Log& log, const Environment& env, const DeviceFacts& device) {
    const auto print = [&log](std::string_view label, const auto& value) {
        log.print(fmt::format("{}{}", label, value));
    };
    // Screens report their size upright, so the height is the long side.
    print("Device Pixel Height: ", device.screen.width);
    print("Device Pixel Width: ", device.screen.height);
    print("Device aspect ratio: ", aspect_ratio(device.screen));
    print("Actual Content Width: ", env.W);
    print("Actual Content Height: ", env.H);
    print("Content Scale is: (", fmt::format("{0}, {0})", env.H / device.screen.height));
    print("VERSION ", version);
    print("### platform is ", platform_name(env.PLATFORM));
    print("### model is ", env.MODEL);
    print("### device is ", env.simulator ? "simulator" : "device");
    print("_ON_MOBILE = ", env.ON_MOBILE);
    print("### on iphone x = ", env.ON_IPHONEX);
    print("startup: contentWidth = ", env.W);
    print("startup: contentHeight = ", env.H);
}

}  // namespace pellvane
