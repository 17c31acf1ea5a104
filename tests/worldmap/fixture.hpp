#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "drive/pilot.hpp"
#include "frontend/new_game.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {

inline constexpr int kPhoenix = 2;
inline constexpr int kTucson = 3;
inline constexpr int kAlbuquerque = 8;
inline constexpr int kAtlanta = 15;
inline constexpr int kLasVegas = 41;

/// A game in which every scene that the map leads to is blank. A test fails if the game logs an error.
class OnTheMap : public BootedGame {
protected:
    ~OnTheMap() override { EXPECT_EQ(engine().log.error_count(), 0) << testing::PrintToString(sandbox.lines); }

    void new_game(bool tutorials = false, Difficulty difficulty = Difficulty::normal) {
        blank_other_scenes();
        core().settings.ftue_on = tutorials;
        core().settings.difficulty = difficulty;
        new_game_setup(world());
        show(scene_id::worldmap);
    }

    /// Starts the game over as that device, on a screen of that size.
    void boot_as(DeviceProfile device, Size screen) {
        game.reset();
        EngineOptions options = sandbox.options(device);
        options.screen = screen;
        game.emplace(GameOptions{.engine = options, .open_first_scene = false});
    }

    /// On each shape, shows the map in every city that it can be shown in, in English and in Irish, whose names and
    /// facts are the longest.
    void in_every_city(std::initializer_list<std::pair<DeviceProfile, Size>> shapes,
                       const std::function<void()>& look) {
        for (const auto& [device, screen] : shapes) {
            boot_as(device, screen);
            new_game();
            for (const std::string_view language : {"en", "ga"}) {
                game->kit.strings.setLanguage(language);
                for (const CityRecord& city : world().get_data()) {
                    if (city.destroyed || city.index == winnipeg_city) continue;
                    world().set_city(city.index);
                    show(scene_id::worldmap);
                    SCOPED_TRACE(testing::Message() << city.name << " in " << language << " on " << screen.width);
                    look();
                }
            }
        }
    }

    void restart_and_continue() {
        restart();
        blank_other_scenes();
        inv().read();
        world().gamestate = GameState::continue_game;
        show(scene_id::worldmap);
    }

    /// Also waits for what fades and slides in.
    void show(const char* scene) {
        engine().scenes.go_to(scene);
        wait(1s);
    }

    /// From the map to the map, by way of the road and the town.
    void travel_to(int city) {
        click_sign(city);
        pilot().wait_until([&] { return world().location() == city; }, "the arrival", 5s);
        show(scene_id::town);
        show(scene_id::worldmap);
    }

    void click_sign(int city) { pilot().click_name("sign-" + std::to_string(city)); }
    bool shows(const std::string& name) { return pilot().find_name(name).has_value(); }
    bool reads(const std::string& text) { return pilot().find_text(text).has_value(); }
    std::string text(const char* id, int entry) { return game->kit.strings.getindex(id, entry); }
    const std::string& scene() { return pilot().top_scene(); }
    Point offset() { return find("map")->parent()->position(); }
    void wait(Ms time) { engine().advance(time); }
    Pilot pilot() { return Pilot(engine()); }
    Inventory& inv() { return core().inv; }
    WorldmapServices& map() { return game->worldmap; }

    TripParams trip;

private:
    struct Blank : Scene {
        Blank(Group& view, TripParams& noted) : Scene(view), last_trip(noted) {}
        void will_show(const SceneParams& given) override {
            if (const auto* handed = given.find<TripParams>()) last_trip = *handed;
        }

        TripParams& last_trip;
    };

    void blank_other_scenes() {
        for (const char* name : {scene_id::town, scene_id::title, scene_id::action_scene, scene_id::options}) {
            engine().scenes.add(name, [this](Group& view) { return std::make_unique<Blank>(view, trip); });
        }
    }
};

}  // namespace pellvane::test
