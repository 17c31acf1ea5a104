// Times the game's busiest scenes as a player meets them, on the real renderer, each set up by the driver's commands.

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/launch.hpp"
#include "bench/bench.hpp"
#include "drive/driver.hpp"
#include "drive/timings.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/process.hpp"
#include "engine/platform/screen.hpp"

namespace pellvane {
namespace {

constexpr Size kCanvas{1136, 640};
constexpr int kTriesForRain = 30;
/// Orlando, where it rains often.
constexpr int kRainyCity = 14;
/// Stands for opening a road on which it rains.
constexpr std::string_view kRainyRun = "rainy-run";

/// How to reach a scene, and what to do there while it is timed.
struct Setting {
    std::string_view name;
    std::vector<std::string> lines;
    std::string while_timed;  ///< Given the time in ms.
};

const std::vector<Setting>& settings() {
    static const std::vector<Setting> all{
        {"title", {"until scene title", "wait 1500"}, "wait {}"},
        {"road_rain_zone_i",
         {"new-game", "switch debug_invulnerable", "truck armored thompson", std::string(kRainyRun), "wait 6000"},
         "fight {}"},
        {"final_boss",
         {"scene title", "truck armored thompson", R"(scene action_scene {"gas":2,"zone":"J"})", "run-state devilboss",
          "wait 3500"},
         "fight {}"},
        {"town",
         {"scene title", "truck armored thompson", "city 4", "building shop",
          "townsfolk josh zoey firey coodee skelly sientey marzolt_senior josh", R"(scene town {"fromStore":true})",
          "wait 6000"},
         "wait {}"},
        {"kitchen",
         {"give cheese 10", "give asadameat 10",
          R"(scene tacobuilder {"townType": "rain", "customers": ["josh", "zoey", "firey", "skelly"]})",
          "until state.kitchen.ready true"},
         "wait {}"},
        {"map", {"scene worldmap", "wait 3000"}, "wait {}"},
        {"slot_machine", {"scene slotmachine", "wait 1500"}, "wait {}"},
    };
    return all;
}

/// What one scene cost.
struct Costs {
    std::vector<Ms> updates, frames;
    long most_draw_calls = 0;
    double most_mebibytes = 0;
    Ms longest_switch{};

    std::string to_json(std::string_view scene) {
        return fmt::format(
            R"({{"scene":"{}","update_ms_p99":{:.3f},"frame_ms_p99":{:.3f},"draw_calls":{},"rss_mib":{:.1f},"switch_ms":{:.1f}}})",
            scene, percentile(updates, 99).count(), percentile(frames, 99).count(), most_draw_calls, most_mebibytes,
            longest_switch.count());
    }
};

/// Draws after every step of the game that the driver lets pass, and books what the step and the drawing took. A change
/// of scene costs from the moment it is asked for until its first frame is on the screen.
class Meter {
public:
    explicit Meter(Driver& driver) : driver_(driver) {}

    void attach() {
        driver_.pilot().on_step = [this](Ms update) { after_step(update); };
    }
    Costs take() { return std::exchange(costs_, {}); }
    void set_timing(bool timing) { timing_ = timing; }

    /// Runs a line of the driver's, timing a change of scene that it asks for.
    void run(const std::string& line) {
        if (line.starts_with("scene ")) switch_asked_ = Clock::now();
        driver_.run_line(line);
    }

    /// Draws one frame, and tells how long that took to reach the screen.
    Ms draw() {
        Engine& engine = driver_.engine();
        const long calls_before = engine.screen().draw_calls();
        const auto start = Clock::now();
        engine.draw();
        glFinish();
        last_draw_calls_ = engine.screen().draw_calls() - calls_before;
        return Clock::now() - start;
    }

private:
    using Clock = std::chrono::steady_clock;

    void after_step(Ms update) {
        const std::string scene = driver_.pilot().top_scene();
        const Ms frame = update + draw();
        if (scene != last_scene_) costs_.longest_switch = std::max(costs_.longest_switch, frame);
        if (switch_asked_) costs_.longest_switch = std::max<Ms>(costs_.longest_switch, Clock::now() - *switch_asked_);
        switch_asked_.reset();
        last_scene_ = scene;
        if (!timing_) return;
        costs_.updates.push_back(update);
        costs_.frames.push_back(frame);
        costs_.most_draw_calls = std::max(costs_.most_draw_calls, last_draw_calls_);
        costs_.most_mebibytes = std::max(costs_.most_mebibytes, resident_mebibytes());
    }

    Driver& driver_;
    Costs costs_;
    std::string last_scene_;
    std::optional<Clock::time_point> switch_asked_;
    long last_draw_calls_ = 0;
    bool timing_ = false;
};

GameOptions bench_options(const ScratchFolder& saves) {
    EngineOptions engine = engine_options({});
    engine.data_dir = saves.path();
    engine.interactive = true;
    engine.muted = true;
    engine.screen = kCanvas;
    return {.engine = engine};
}

/// Opens zone I's road from a rainy city until the day's weather is rain.
void open_rainy_run(Driver& driver, Meter& meter) {
    for (int attempt = 0; attempt < kTriesForRain; ++attempt) {
        meter.run(fmt::format("city {}", kRainyCity));
        meter.run(R"(scene action_scene {"gas":3,"zone":"I","scene":"rain","dist":80,"cityname":"Orlando"})");
        if (driver.state()["weather"] == "rain") return;
        meter.run("scene title");
    }
    throw DriveError("it never rained");
}

void prepare(Driver& driver) {
    driver.engine().screen().visible_window()->set_vsync(false);
}

}  // namespace

int bench_scenes(int frames) {
    const auto start = std::chrono::steady_clock::now();
    const ScratchFolder saves;
    Driver driver(bench_options(saves), std::cout);
    prepare(driver);
    Meter meter(driver);
    meter.draw();
    fmt::print("{{\"first_frame_ms\":{:.0f}}}\n", Ms(std::chrono::steady_clock::now() - start).count());
    meter.attach();
    const Ms timed = kStep * frames;
    for (const Setting& setting : settings()) {
        for (const std::string& line : setting.lines) {
            line == kRainyRun ? open_rainy_run(driver, meter) : meter.run(line);
        }
        meter.set_timing(true);
        driver.run_line(fmt::format(fmt::runtime(setting.while_timed), timed.count()));
        meter.set_timing(false);
        fmt::print("{}\n", meter.take().to_json(setting.name));
        std::fflush(stdout);
    }
    return driver.engine().log.error_count() == 0 ? 0 : 1;
}

int bench_laps(int laps) {
    const ScratchFolder saves;
    Driver driver(bench_options(saves), std::cout);
    prepare(driver);
    const std::vector<std::string> lap{"scene town {\"fromStore\":true}",
                                       "wait 3000",
                                       R"(scene tacobuilder {"townType":"desert","customers":["josh"]})",
                                       "wait 3000",
                                       "scene shop",
                                       "wait 2000",
                                       "scene worldmap",
                                       "wait 2000",
                                       R"(scene action_scene {"gas":2,"zone":"A"})",
                                       "wait 5000"};
    driver.run_line("new-game");
    for (int round = 1; round <= laps; ++round) {
        for (const std::string& line : lap) driver.run_line(line);
        const Driver::Json state = driver.state();
        fmt::print(R"({{"lap":{},"rss_mib":{:.1f},"objects":{},"tasks":{}}})"
                   "\n",
                   round, resident_mebibytes(), state["objects"].dump(), state["tasks"].dump());
        std::fflush(stdout);
    }
    return driver.engine().log.error_count() == 0 ? 0 : 1;
}

}  // namespace pellvane
