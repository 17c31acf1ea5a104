#pragma once

#include "drive/pilot.hpp"
#include "kit/audio/sound_table.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {

/// Stands in for a scene that the front end leads to, and notes what it is told.
struct ProbeScene : Scene {
    using Scene::Scene;
    void will_show(const SceneParams& handed) override { params = handed, ++shows; }
    void pause() override { paused = true; }
    void resume() override { paused = false; }

    SceneParams params;
    int shows = 0;
    bool paused = false;
};

/// The game with the real front end, played by a pilot, and probes for the town, the map and the road.
class FrontendTest : public BootedGame {
protected:
    FrontendTest() { prepare(); }
    void TearDown() override { EXPECT_EQ(sandbox.logged("ERROR"), 0); }

    void reboot(DeviceProfile device = DeviceProfile::desktop, std::optional<Size> screen = {}) {
        ears_.reset();
        restart(device, screen);
        prepare();
    }

    void open(const char* scene) {
        engine().scenes.go_to(scene);
        wait(100ms);
    }

    /// A game that has reached the map, and so can be continued.
    void save_a_game() {
        world().init();
        world().newgame();
    }

    void wait(Ms time) { pilot->wait(time); }
    void press(const std::string& name, Ms then = 400ms) {
        pilot->click_name(name);
        wait(then);
    }
    void escape(Ms then = 400ms) {
        pilot->key("escape");
        wait(then);
    }

    bool shows(const std::string& name) const { return count_shown(name) > 0; }
    long count_shown(const std::string& name) const {
        return std::ranges::count(pilot->visible(), name, [](const Sighting& seen) { return seen.object->name; });
    }
    /// How often a sound has started since `heard` was last cleared.
    long times_heard(const std::string& id) const { return std::ranges::count(heard, audio_files().at(id).path()); }
    const std::string& scene() const { return pilot->top_scene(); }
    ProbeScene& probe(const char* name) { return dynamic_cast<ProbeScene&>(*engine().scenes.find(name)); }
    Settings& settings() { return core().settings; }

    std::optional<Pilot> pilot;
    std::vector<std::string> heard;

private:
    void prepare() {
        pilot.emplace(engine());
        ears_.emplace(engine()).listen(engine().audio.started,
                                       [this](const std::string& path) { heard.push_back(path); });
        for (const char* name : {scene_id::town, scene_id::worldmap, scene_id::action_scene}) {
            engine().scenes.add(name, [](Group& view) { return std::make_unique<ProbeScene>(view); });
        }
    }

    std::optional<Scope> ears_;
};

}  // namespace pellvane::test
