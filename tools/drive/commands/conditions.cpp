// `until`, `expect` and `if`, and the conditions that they share.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"
#include "engine/platform/profiles.hpp"

namespace pellvane {

namespace {

using Json = Driver::Json;

constexpr std::string_view kStatePrefix = "state.";

// A test that may be asked many times, as `until` does, and that looks at the game afresh each
// time. Its functions hold references to the driver and its parts, so it must not outlive them.
struct Condition {
    std::function<bool()> holds;
    /// What there is instead, for the complaint.
    std::function<std::string()> found = [] { return std::string(); };
};

struct Comparison {
    std::string_view sign;
    bool (*holds)(const Json&, const Json&);
};

// The first entry is the one used when no sign is given. The four orderings are false unless the
// actual value is a number, so a path that leads nowhere is neither below nor above anything.
constexpr std::array<Comparison, 6> kComparisons{{
    {"==", [](const Json& a, const Json& b) { return a == b; }},
    {"!=", [](const Json& a, const Json& b) { return a != b; }},
    {"<", [](const Json& a, const Json& b) { return a.is_number() && a < b; }},
    {"<=", [](const Json& a, const Json& b) { return a.is_number() && a <= b; }},
    {">", [](const Json& a, const Json& b) { return a.is_number() && a > b; }},
    {">=", [](const Json& a, const Json& b) { return a.is_number() && a >= b; }},
}};

/// Null where the path leads nowhere.
Json follow(const Json& value, std::string_view path) {
    if (path.empty()) return value;
    const std::string step(path.substr(0, path.find('.')));
    // The last step has no dot after it, so removing one character more than its length would
    // overrun the path. Of "kitchen.ready" the first round removes 8 characters and leaves
    // "ready".
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (value.is_object() && value.contains(step)) return follow(value[step], path);
    // An object's own key of this name has been followed already. The size is that of the JSON
    // library: the number of elements or members, 0 for null and 1 for a plain value. Any path
    // after it is ignored.
    if (step == "length") return value.size();
    if (!value.is_array()) return nullptr;
    const auto index = static_cast<std::size_t>(Words(step).whole());
    return index < value.size() ? follow(value[index], path) : Json();
}

// Without a sign the values must be equal, so `state.kitchen.ready true` means the same as
// `state.kitchen.ready == true`.
Comparison read_comparison(Words& words) {
    const auto given = std::ranges::find_if(kComparisons, [&](const Comparison& one) { return words.take(one.sign); });
    return given == kComparisons.end() ? kComparisons.front() : *given;
}

Condition read_state_condition(const std::string& path, Words& words, const Driver& driver) {
    const Comparison comparison = read_comparison(words);
    const std::string text = words.word();
    // With exceptions turned off, a word that is not JSON gives a discarded value instead of
    // throwing, and can still be compared as text.
    const Json parsed = Json::parse(text, nullptr, false);
    const auto value = [&driver, path] { return follow(driver.state(), path); };
    // Copies the parsed word and the comparison, since these locals are gone when the condition is
    // asked. The state itself is fetched anew on each call.
    const auto holds = [=] {
        const Json actual = value();
        // Where the state holds a string, the word is taken as written: 5 then matches "5".
        // Elsewhere its parsed form counts, so 5 is a number and true a boolean.
        return comparison.holds(actual, actual.is_string() || parsed.is_discarded() ? Json(text) : parsed);
    };
    return {holds, [value] { return "it is " + value().dump(); }};
}

// The list is held by reference, so that lines added while `until` waits are seen. It must outlive
// the condition.
Condition mention_in(const std::vector<std::string>& lines, const std::string& wanted) {
    const auto mentions = [wanted](const std::string& line) { return line.find(wanted) != std::string::npos; };
    return {[&lines, mentions] { return std::ranges::any_of(lines, mentions); },
            [&lines] { return "there are " + Json(lines).dump(); }};
}

// The frame's name must match in full, while the path need only contain `wanted`.
Condition picture_on_screen(const Pilot& pilot, const std::string& wanted) {
    const auto matches = [wanted](const Sighting& sighting) {
        const auto* picture = dynamic_cast<const Picture*>(sighting.object.get());
        return picture && (picture->frame().name == wanted || picture->path().find(wanted) != std::string::npos);
    };
    return {[&pilot, matches] { return std::ranges::any_of(pilot.visible(), matches); }};
}

/// Each object of that name on screen is shown whole: neither the canvas nor a clipping container cuts it.
Condition whole_on_screen(const Pilot& pilot, const std::string& wanted) {
    // Gathers what shows of each object of that name whose visible area differs from its full
    // bounds.
    const auto cut = [&pilot, wanted] {
        std::vector<Bounds> found;
        for (const Sighting& sighting : pilot.visible()) {
            if (sighting.object->name == wanted && sighting.area != sighting.object->content_bounds()) {
                found.push_back(sighting.area);
            }
        }
        return found;
    };
    const auto describe = [](const Bounds& box) {
        return fmt::format("({:g}, {:g}, {:g}, {:g})", box.xMin, box.yMin, box.xMax, box.yMax);
    };
    // The name is looked up as well, because an object that is not on screen has no cut boxes
    // either and would pass as whole.
    return {[&pilot, wanted, cut] { return pilot.find_name(wanted) && cut().empty(); },
            [cut, describe] {
                std::string parts;
                for (const Bounds& box : cut()) parts += (parts.empty() ? "" : ", ") + describe(box);
                return parts.empty() ? "it is not on screen" : "only this much of it shows: " + parts;
            }};
}

/// The frontmost objects of those names are both on screen, and their boxes do not overlap.
Condition apart_on_screen(const Pilot& pilot, const std::string& first, const std::string& second) {
    // One function serves as both test and complaint: an empty string means that the condition
    // holds.
    const auto complaint = [&pilot, first, second]() -> std::string {
        const auto one = pilot.find_name(first), other = pilot.find_name(second);
        if (!one || !other) return "not both are on screen";
        const Bounds shared = one->area.overlap(other->area);
        // Boxes that merely touch count as apart, since the part they share has no width or no
        // height.
        if (shared.width() <= 0 || shared.height() <= 0) return "";
        return fmt::format("they share ({:g}, {:g}, {:g}, {:g})", shared.xMin, shared.yMin, shared.xMax, shared.yMax);
    };
    return {[complaint] { return complaint().empty(); }, complaint};
}

// Either the current scene or the overlay above it will do.
Condition scene_on_screen(const Scenes& scenes, const std::string& wanted) {
    return {[&scenes, wanted] { return scenes.current_name() == wanted || scenes.overlay_name() == wanted; },
            [&scenes] { return "the scene is " + scenes.current_name(); }};
}

Condition device_is(const Platform& platform, const std::string& wanted) {
    const auto name = [&platform] { return std::string(model_of(platform.device().profile).name); };
    // Checked while the line is read, so that a misspelt device fails at once instead of leaving
    // `until` to wait for a name that cannot come.
    if (std::ranges::none_of(kProfileModels, [&](const ProfileModel& model) { return model.name == wanted; })) {
        throw DriveError("there is no device \"" + wanted + "\"");
    }
    return {[name, wanted] { return name() == wanted; }, [name] { return "it is " + name(); }};
}

Condition read_condition(Words& words, Driver& driver) {
    const std::string kind = words.word();
    if (kind == "no" || kind == "not") {
        // Reads the rest as a condition of its own, so negations may be stacked. What was found is
        // reported unchanged, as it describes the game and not the test.
        const Condition opposite = read_condition(words, driver);
        return {[opposite] { return !opposite.holds(); }, opposite.found};
    }
    // This must come before the next word is taken, because a state condition may have a sign
    // ahead of its value.
    if (kind.starts_with(kStatePrefix)) return read_state_condition(kind.substr(kStatePrefix.size()), words, driver);
    const std::string wanted = words.word();
    const Pilot& pilot = driver.pilot();
    if (kind == "scene") return scene_on_screen(driver.engine().scenes, wanted);
    if (kind == "text") return {[&pilot, wanted] { return pilot.find_text(wanted).has_value(); }};
    if (kind == "name") return {[&pilot, wanted] { return pilot.find_name(wanted).has_value(); }};
    if (kind == "picture") return picture_on_screen(pilot, wanted);
    if (kind == "whole") return whole_on_screen(pilot, wanted);
    if (kind == "apart") return apart_on_screen(pilot, wanted, words.word());
    if (kind == "sound") return mention_in(driver.sounds(), wanted);
    if (kind == "journal") return mention_in(driver.engine().platform.journal(), wanted);
    if (kind == "device") return device_is(driver.engine().platform, wanted);
    throw DriveError("there is no condition \"" + kind + "\"");
}

void expect(const Condition& condition) {
    if (condition.holds()) return;
    const std::string found = condition.found();
    throw DriveError(found.empty() ? "not so" : "not so: " + found);
}

}  // namespace

void add_condition_commands(Driver& driver) {
    driver.add_command("expect CONDITION", [&driver](Words& words) { expect(read_condition(words, driver)); });
    driver.add_command("until CONDITION [within MS]", [&driver](Words& words) {
        const Condition condition = read_condition(words, driver);
        // The limit is read after the condition has taken its own words; without `within`, the
        // pilot's usual patience applies.
        driver.pilot().wait_until(condition.holds, "it", words.take("within") ? Ms{words.number()} : Pilot::kPatience);
    });
    driver.add_command("if CONDITION then COMMAND", [&driver](Words& words) {
        const Condition condition = read_condition(words, driver);
        // Tested before the condition is asked, so a malformed line fails even when its condition
        // does not hold.
        if (!words.take("then") || words.done()) throw DriveError("\"then\" and a command must follow the condition");
        // The command is kept as text and run as a line of its own, so it may be another `if`: `if
        // scene town then if name sign then stop`.
        const std::string command = words.rest();
        if (condition.holds()) driver.run_line(command);
    });
    driver.add_command("stop", [&driver](Words&) { driver.stop(); });
}

}  // namespace pellvane
