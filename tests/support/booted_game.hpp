#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {

/// The whole game on an empty screen, for tests that link the app.
class BootedGame : public ::testing::Test {
protected:
    BootedGame() { restart(); }

    /// Ends the game without saving anything, and starts another on the same save folder.
    /// The screen is in pixels, the profile's own by default.
    void restart(DeviceProfile device = DeviceProfile::desktop, std::optional<Size> screen = {}) {
        game.reset();
        EngineOptions engine = sandbox.options(device);
        engine.screen = screen;
        game.emplace(GameOptions{.engine = std::move(engine), .open_first_scene = false});
    }

    Engine& engine() { return game->engine; }
    Core& core() { return game->core; }
    Progress& progress() { return game->progress; }
    World& world() { return game->world; }

    Ref<DisplayObject> find(std::string_view name) { return engine().display.root().find(name); }
    void click_on(std::string_view name) {
        const auto object = find(name);
        ASSERT_TRUE(object) << name;
        click(engine(), object->content_bounds().centre());
    }

    /// How many lines of the platform's journal begin so.
    int told(std::string_view start) {
        const auto begins_so = [start](const std::string& line) { return line.starts_with(start); };
        return static_cast<int>(std::ranges::count_if(engine().platform.journal(), begins_so));
    }

    Sandbox sandbox;
    std::optional<Game> game;
};

}  // namespace pellvane::test
