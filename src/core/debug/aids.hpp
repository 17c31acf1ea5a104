#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/saves/json.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

// Small things for a developer to call while looking into something.

namespace pellvane {

class Log;

/// A banner that is hard to miss in the debug output.
void debug_highlight(Log& log, std::string_view label);

/// Writes a record to the debug output, an entry to a line; what lies deeper than `depth` is only named.
void print_r(Log& log, JsonView value, std::optional<int> depth = std::nullopt);

/// Outlines a box of the canvas, above all scenes, until the line is removed.
Ref<Line> draw_content_bounds(Engine& engine, const Bounds& bounds);
Ref<Line> draw_content_bounds(const DisplayObject& object);

struct DebugButtonOptions {
    std::string text;
    Point at;
    Callback on_tap;
    std::function<void(std::string_view sound_id)> play_sound;  ///< Sound belongs to the layer above.
    Color color{1, 0.5, 0.5};
};

/// A plain button for the developer menu.
Ref<Group> debug_button(Group& parent, const DebugButtonOptions& options);

/// Calls `visit` with the object and with everything below it, depth first. It must not change the tree.
void for_each_object(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit);

/// The display tree as indented text.
std::string describe_tree(const DisplayObject& root);

/// Writes `describe_tree` of the whole display to a dated file in the documents folder.
void debug_log_object_info(Engine& engine);

/// `stem`, the local date and time, and ".txt".
std::string dated_file_name(std::string_view stem);

}  // namespace pellvane
