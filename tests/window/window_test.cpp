// These run under a private Xvfb of 1280 x 1024 with no window manager, and work its pointer and keys with xdotool.

#include <gtest/gtest.h>

#include "engine/platform/screen.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

class RealWindow : public testing::Test {
protected:
    explicit RealWindow(Size window = {640, 320}, DeviceProfile device = DeviceProfile::desktop)
        : engine(options(window, device)) {
        scope.listen(engine.input.tapped, [this](const TapEvent& tap) {
            heard.push_back(fmt::format("tap {:.0f} {:.0f}", tap.position.x, tap.position.y));
            return true;
        });
        scope.listen(engine.input.mouse, [this](const MouseEvent& mouse) {
            if (mouse.scroll != 0) heard.push_back(fmt::format("scroll {}", mouse.scroll));
        });
        scope.listen(engine.input.key, [this](const KeyEvent& key) {
            if (key.down && key.name != "leftshift") heard.push_back((key.shift ? "shift " : "") + key.name);
        });
    }

    /// A phone draws its alerts in the fonts of the baked assets.
    EngineOptions options(Size window, DeviceProfile device) {
        EngineOptions options =
            device == DeviceProfile::desktop ? sandbox.options_with_own_assets() : sandbox.options(device);
        options.interactive = true;
        options.screen = window;
        return options;
    }

    /// Runs the real loop until `done`, or for half a minute.
    void run_until(const std::function<bool()>& done) {
        Scope watch(engine);
        watch.each_frame([&] {
            if (done()) engine.request_exit();
        });
        watch.after(30s, [this] { engine.request_exit(); });
        engine.run();
    }

    /// Acts once the window has had time to appear, and runs until Enter arrives.
    std::vector<std::string> hear(const std::string& actions) {
        scope.after(500ms, [actions] { EXPECT_EQ(std::system(("xdotool " + actions + " key Return").c_str()), 0); });
        run_until([this] { return !heard.empty() && heard.back() == "enter"; });
        return heard;
    }

    Sandbox sandbox;
    Engine engine;
    std::vector<std::string> heard;
    Scope scope{engine};
};

TEST_F(RealWindow, HearsClicksKeysAndTheWheel) {
    // The window is centred, so its corner is at (320, 352).
    EXPECT_EQ(hear("mousemove 420 402 click 1 click 5 key shift+a key Left key Escape"),
              (std::vector<std::string>{"tap 100 50", "scroll 30", "shift a", "left", "escape", "enter"}));
}

TEST_F(RealWindow, FullscreenIsLetterboxedAndClicksFollow) {
    scope.after(100ms, [this] { engine.platform.set_fullscreen(true); });
    EXPECT_EQ(hear("mousemove 200 292 click 1"), (std::vector<std::string>{"tap 100 50", "enter"}));
    EXPECT_EQ(engine.screen().canvas_pixels(), (Size{1280, 640}));
}

TEST_F(RealWindow, LeavingFullscreenBringsTheWindowBack) {
    engine.platform.set_fullscreen(true);
    scope.after(100ms, [this] { engine.platform.set_fullscreen(false); });
    EXPECT_EQ(hear("mousemove 420 402 click 1"), (std::vector<std::string>{"tap 100 50", "enter"}));
}

/// Asks for twice the width of the display.
class OversizedWindow : public RealWindow {
protected:
    OversizedWindow() : RealWindow({2560, 1280}) {}
};

TEST_F(OversizedWindow, IsFittedToTheDisplayInItsOwnShapeAndSaysSo) {
    EXPECT_EQ(engine.screen().visible_window()->size(), (Size{1280, 640}));
    EXPECT_EQ(sandbox.logged(
                  "WARNING: A window of 2560 x 1280 is larger than the screen of 1280 x 1024, so it is 1280 x 640."),
              1);
    // Centred, its corner is at (0, 192); the canvas keeps the size asked for.
    EXPECT_EQ(hear("mousemove 640 512 click 1"), (std::vector<std::string>{"tap 1280 640", "enter"}));
}

/// Wider than the display, and as low as a window may be.
class FlatWindow : public RealWindow {
protected:
    FlatWindow() : RealWindow({8192, kSmallestWindowSide}) {}
};

TEST_F(FlatWindow, KeepsTheSmallestSideWhenFitted) {
    EXPECT_EQ(engine.screen().visible_window()->size(), (Size{1280, kSmallestWindowSide}));
}

class PhoneWindow : public RealWindow {
protected:
    PhoneWindow() : RealWindow({640, 320}, DeviceProfile::android) {}
};

TEST_F(PhoneWindow, DrawsItsAlertInTheWindowWhereThePointerAnswersIt) {
    int answer = -1;
    engine.platform.show_alert(scope, {.title = "Quit?", .message = "Really?", .buttons = {" NO ", " YES "}},
                               [&answer](int button) { answer = button; });
    const Point yes = engine.display.system_layer().find("system-alert-button-2")->content_bounds().centre();
    // The window's corner is at (320, 352). The alert keeps the tap, and the key after it reaches the game.
    EXPECT_EQ(hear(fmt::format("mousemove {:.0f} {:.0f} click 1", 320 + yes.x, 352 + yes.y)),
              (std::vector<std::string>{"enter"}));
    engine.step();
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(engine.display.system_layer().find("system-alert"));
}

}  // namespace
}  // namespace pellvane::test
