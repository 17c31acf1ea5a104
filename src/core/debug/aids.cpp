/*
 * Turns live state into something that a developer can read or touch: records and the display tree
 * become indented text, boxes become outlines and a label becomes a button. Both printers recurse,
 * one through nested tables and one through groups. The tree dump gathers its text in a single
 * string, which goes back to the caller or into a dated file.
 */
#include "core/debug/aids.hpp"

#include <fmt/format.h>

#include <limits>

#include "core/constants.hpp"
#include "core/local_time.hpp"
#include "engine/engine.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

namespace {

// Gives records and lists one shape, so that the printer needs a single loop. An element's key is
// the number of entries so far plus one, so a list counts from 1 and not from 0.
std::vector<std::pair<std::string, JsonView>> entries_of(JsonView table) {
    auto entries = table.members();
    for (const JsonView element : table.elements()) entries.emplace_back(std::to_string(entries.size() + 1), element);
    return entries;
}

bool is_table(JsonView value) {
    return value.is_record() || value.is_list();
}

// `depth` is the number of levels that may still be opened, this one included. The two indents
// line up with the text of `head`: for the key "ab" at indent 2, "table {" starts after 10
// characters, the closing brace stands at 2 + 2 + 6 = 10, right below it, and the nested entries
// at 2 + 2 + 8 = 12.
void print_entries(Log& log, JsonView table, std::size_t indent, int depth) {
    constexpr std::size_t kEntryIndent = 8;
    constexpr std::size_t kBraceIndent = 6;
    for (const auto& [key, value] : entries_of(table)) {
        const std::string head = fmt::format("{:{}}[{}] => ", "", indent, key);
        if (!is_table(value) || depth <= 1) {
            log.print(head + (is_table(value) ? "table" : JsonDocument(value).dump()));
            continue;
        }
        log.print(head + "table {");
        print_entries(log, value, indent + key.size() + kEntryIndent, depth - 1);
        log.print(std::string(indent + key.size() + kBraceIndent, ' ') + "}");
    }
}

void describe(const DisplayObject& object, std::size_t depth, std::string& text) {
    const auto line = [&](std::string_view label, const std::string& value) {
        text += fmt::format("{}{}: {}\n", std::string(depth, '\t'), label, value.empty() ? "nil" : value);
    };
    const Group* group = object.as_group();
    line("Type", group ? "Group" : "Display Object");
    line("Name", object.name);
    line("Tag", object.tag);
    line("Id", object.id);
    if (!group) return;
    line("Children", std::to_string(group->descendant_count()));
    for (const auto& child : group->children()) describe(*child, depth + 1, text);
}

}  // namespace

void debug_highlight(Log& log, std::string_view label) {
    const std::string rule(68, '=');
    log.print(rule);
    for (const int indent : {12, 16, 20}) log.print(fmt::format("{:{}}DEBUGGING {}", "", indent, label));
    log.print(rule);
}

void print_r(Log& log, JsonView value, std::optional<int> depth) {
    if (!is_table(value)) return log.print("Print Table for non table value: " + JsonDocument(value).dump());
    log.print("table {");
    // Without a depth the largest int stands in, so that in practice every level is opened.
    print_entries(log, value, 2, depth.value_or(std::numeric_limits<int>::max()));
    log.print("}");
}

Ref<Line> draw_content_bounds(Engine& engine, const Bounds& bounds) {
    const auto [left, top, right, bottom] = bounds;
    // Five points for four corners: the first is repeated to close the outline.
    Ref<Line> line = engine.display.root().add_line(
        {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}, {.fill = colors::black});
    line->strokeWidth = 2;
    return line;
}

Ref<Line> draw_content_bounds(const DisplayObject& object) {
    return draw_content_bounds(object.engine(), object.content_bounds());
}

Ref<Group> debug_button(Group& parent, const DebugButtonOptions& options) {
    constexpr double kPlateToText = 1.2;
    constexpr double kCornerRadius = 10;
    constexpr Point kPlateOffset{0, 4};

    Ref<Group> button = parent.add_group({.name = options.text});
    const auto label = button->add_text({.text = options.text, .font = game_font, .fontSize = 30}, {.at = options.at});
    const Size plate{label->width() * kPlateToText, label->height() * kPlateToText};
    // The text is made first because the plate takes its size from it: a label of 100 by 30 gets a
    // plate of 120 by 36. Being added later, the plate would cover the text if it were not sent to
    // the back.
    button->add_rounded_rect(plate, kCornerRadius, {.at = options.at + kPlateOffset, .fill = options.color})->to_back();
    // The options are captured by value, since the button can outlive the caller's copy.
    button->on_tap([options](const TapEvent&) {
        if (options.play_sound) options.play_sound("map-dot");
        if (options.on_tap) options.on_tap();
        return true;
    });
    return button;
}

void for_each_object(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
    visit(object);
    if (const Group* group = object.as_group()) {
        for (const auto& child : group->children()) for_each_object(*child, visit);
    }
}

std::string describe_tree(const DisplayObject& root) {
    std::string text;
    describe(root, 0, text);
    return text;
}

void debug_log_object_info(Engine& engine) {
    const std::string name = dated_file_name("object_log_");
    const WriteResult result = engine.files.write(Folder::documents, name, describe_tree(engine.display.root()));
    if (!result) return engine.log.error(result.error);
    engine.log.info("Successfully logged object hierarchy to " + name);
}

// The time goes no finer than the minute, so two files with the same stem made within one minute
// share a name.
std::string dated_file_name(std::string_view stem) {
    return fmt::format("{}{}.txt", stem, local_time_text("%d.%m.%Y_%H.%M"));
}

}  // namespace pellvane
