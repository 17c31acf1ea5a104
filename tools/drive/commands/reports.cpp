// Ways to look at the game.

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/commands/describe.hpp"
#include "drive/driver.hpp"
#include "kit/audio/channels.hpp"

namespace pellvane {

// Builds the JSON that scripts read to see the game: the visible objects, the engine's state,
// sounds, music, loops and the limiter. Describing an object yields an empty entry when it has no
// name, text or picture, and the tree uses that to leave such objects out. Simple reports go
// through one helper that prints a single line, while the engine and audio figures are merged into
// the shared state object by a state callback.
Driver::Json describe(const DisplayObject& object) {
    Driver::Json entry = Driver::Json::object();
    if (!object.name.empty()) entry["name"] = object.name;
    if (const auto* text = dynamic_cast<const Text*>(&object)) entry["text"] = text->text();
    if (const auto* picture = dynamic_cast<const Picture*>(&object)) {
        entry["picture"] = picture->path();
        if (!picture->frame().name.empty()) entry["frame"] = picture->frame().name;
    }
    // Must come before the bounds are added, since with them no entry would be empty and the tree
    // would list bare groups and shapes too.
    if (entry.empty()) return entry;
    const Bounds box = object.content_bounds();
    // The entry starts as null, and the first push_back turns it into an array. Edges are rounded
    // to whole units, so 10.6 is printed as 11.
    for (const double edge : {box.xMin, box.yMin, box.xMax, box.yMax}) entry["bounds"].push_back(std::lround(edge));
    return entry;
}

namespace {

using Json = Driver::Json;

Json tree(const Pilot& pilot) {
    Json entries = Json::array();
    for (const Sighting& sighting : pilot.visible()) {
        // The entry is declared in the condition so that it can be tested and then moved into the
        // array without a second describe().
        if (Json entry = describe(*sighting.object); !entry.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

// Writes its keys straight into the state object at the top level, beside those of the other state
// callbacks, so a new key must not clash with theirs.
void report_engine(const Engine& engine, Json& state) {
    state["scene"] = engine.scenes.current_name();
    state["overlay"] = engine.scenes.overlay_name();
    state["errors"] = engine.log.error_count();
    state["time"] = std::lround(engine.now().count());
    state["objects"] = engine.display.object_count();
    state["tasks"] = engine.scheduler.task_count();
    state["fullscreen"] = engine.platform.fullscreen();
    state["exit_requested"] = engine.exit_requested();
}

/// The music channels that hold a stream: file, whether it is paused, and volume.
Json report_music(const Audio& audio) {
    Json channels = Json::object();
    // Channels are numbered from 1, and the music ones come first, up to and including
    // kMusicCount. The channel number becomes the JSON key, as a string.
    for (int channel = 1; channel <= channels::kMusicCount; ++channel) {
        if (!audio.active(channel)) continue;
        channels[std::to_string(channel)] = {
            {"file", audio.path_on(channel)}, {"paused", audio.paused(channel)}, {"volume", audio.volume(channel)}};
    }
    return channels;
}

/// The effect channels that play a looping sound: file and volume.
Json report_loops(const Audio& audio) {
    Json channels = Json::object();
    // Starts right after the last music channel, so no channel is listed under both music and
    // loops.
    for (int channel = channels::kMusicCount + 1; channel <= Audio::kChannels; ++channel) {
        if (!audio.looping(channel)) continue;
        channels[std::to_string(channel)] = {{"file", audio.path_on(channel)}, {"volume", audio.volume(channel)}};
    }
    return channels;
}

/// What the master limiter has done so far: for how long, in ms, it turned the mix down at all and by over 3 dB, and
/// how deep it went, in dB.
Json report_limiter(const Audio& audio) {
    const LimiterReport limiter = audio.limiter();
    // Keeps one decimal: 3.14 becomes 31.4, is rounded to 31 and gives 3.1.
    const auto tenths = [](double db) { return std::round(db * 10) / 10; };
    return {{"heard_ms", std::lround(limiter.heard.count())},
            {"limited_ms", std::lround(limiter.limited.count())},
            {"over_3db_ms", std::lround(limiter.over_3db.count())},
            {"deepest_db", tenths(limiter.deepest_db)},
            {"now_db", tenths(limiter.now_db)}};
}

}  // namespace

void add_report_commands(Driver& driver) {
    // Wraps a function that returns JSON as a command that takes no words. The function is copied
    // into the command, since the parameter is gone once this call returns.
    const auto add = [&driver](const char* name, std::function<Json()> report) {
        driver.add_command(name, [&driver, report](Words&) {
            driver.print(report().dump(-1, ' ', false, Json::error_handler_t::replace));
        });
    };
    add("tree", [&driver] { return tree(driver.pilot()); });
    add("state", [&driver] { return driver.state(); });
    // The exchange leaves the list empty, so each "sounds" reports only what was collected since
    // the previous one. "journal" below does not clear anything in this way.
    add("sounds", [&driver] { return Json(std::exchange(driver.sounds(), {})); });
    add("journal", [&driver] { return Json(driver.engine().platform.journal()); });
    driver.add_command("shot FILE", [&driver](Words& words) { driver.shot(words.word()); });
    driver.add_command("help", [&driver](Words&) {
        for (const std::string& usage : driver.usages()) driver.print(usage);
    });
    driver.add_state([&driver](Json& state) {
        report_engine(driver.engine(), state);
        state["music"] = report_music(driver.engine().audio);
        state["loops"] = report_loops(driver.engine().audio);
        state["limiter"] = report_limiter(driver.engine().audio);
    });
}

}  // namespace pellvane
