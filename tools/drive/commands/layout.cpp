// Checking the layout of a screen.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/commands/describe.hpp"
#include "drive/driver.hpp"
#include "drive/layout.hpp"

namespace pellvane {

namespace {

using Json = Driver::Json;

// Checks the screen for layout faults, on request or at every shot, and prints each fault as one
// line of JSON. The command, the shot listener and the verdict share one LayoutWatch: the command
// checks at once or arms the listener, both add to the fault count, and the verdict throws if that
// count is not zero.
Json edges(const Bounds& box) {
    return {std::lround(box.xMin), std::lround(box.yMin), std::lround(box.xMax), std::lround(box.yMax)};
}

/// The names of the groups that hold it, outermost first, for finding it in the code.
std::string path_of(const DisplayObject& object) {
    std::string path;
    for (const Group* group = object.parent(); group; group = group->parent()) {
        // Walks from the inside out and puts each name in front, skipping unnamed groups: "row"
        // inside "panel" first gives "row", then "panel/row".
        if (!group->name.empty()) path = group->name + (path.empty() ? "" : "/") + path;
    }
    return path;
}

Json describe_fault(const LayoutFault& fault, const std::string& where, const std::string& scene) {
    Json objects = Json::array();
    for (const LayoutPart& part : fault.parts) {
        Json object = describe(*part.object);
        // Replaces the bounds that describe() may have set with those of the whole part, and
        // supplies them for objects that describe() leaves empty.
        object["bounds"] = edges(part.whole());
        if (const std::string path = path_of(*part.object); !path.empty()) object["in"] = path;
        objects.push_back(std::move(object));
    }
    const bool cut = fault.kind == LayoutFault::Kind::cut;
    const bool tap = fault.kind == LayoutFault::Kind::unreachable;
    // The key of the last entry tells how to read the area: "shows" for a cut object, "tapped" for
    // an unreachable one, "shared" for the other kinds.
    return {{"layout", name_of(fault.kind)},
            {"at", where},
            {"scene", scene},
            {"objects", objects},
            {cut   ? "shows"
             : tap ? "tapped"
                   : "shared",
             edges(fault.area)}};
}

/// What the layout commands share: whether every shot is checked, and how many faults have been found.
struct LayoutWatch {
    Driver& driver;
    bool every_shot = false;
    int faults = 0;

    // The label is the shot's file name, or the engine time when the command asked for the check.
    void check(const std::string& where) {
        for (const LayoutFault& fault : LayoutCheck(driver.pilot()).faults()) {
            // An indent of -1 keeps the JSON on one line, and the replace handler swaps invalid
            // UTF-8 for a substitute character where dump() would otherwise throw.
            driver.print(describe_fault(fault, where, driver.pilot().top_scene())
                             .dump(-1, ' ', false, Json::error_handler_t::replace));
            ++faults;
        }
    }

    void judge() const {
        if (faults) throw DriveError(fmt::format("the layout has {} fault{}", faults, faults == 1 ? "" : "s"));
    }
};

}  // namespace

void add_layout_commands(Driver& driver) {
    // Shared ownership, because the three lambdas outlive this function and must see the same flag
    // and count.
    const auto watch = std::make_shared<LayoutWatch>(LayoutWatch{driver});
    driver.add_command("layout [every-shot]", [watch](Words& words) {
        // This form only sets the flag; the first check then happens at the next shot.
        if (words.take("every-shot"))
            watch->every_shot = true;
        else
            watch->check(fmt::format("{} ms", std::lround(watch->driver.engine().now().count())));
    });
    driver.add_shot_listener([watch](const std::string& file) {
        if (watch->every_shot) watch->check(file);
    });
    driver.add_verdict([watch] { watch->judge(); });
}

}  // namespace pellvane
