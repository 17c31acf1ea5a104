/*
 * Refreshes the developers' overlays once a frame and answers their hotkeys. Switches are read
 * anew at each frame and key press, so a change made while the game runs takes effect without a
 * restart. Outlines are rebuilt from nothing each frame, whereas a text is logged once and then
 * remembered.
 */
#include "core/debug/debug_tools.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/debug/aids.hpp"
#include "core/debug/call_counter.hpp"

namespace pellvane {

namespace {

constexpr Color kOutlineColor{0, 1, 0};

}  // namespace

DebugTools::DebugTools(Core& core) : qa_keys(core), positioner(core), core_(core), scope_(core.engine) {
    scope_.listen(core.engine.input.key, [this](const KeyEvent& key) { on_key(key); });
    scope_.each_frame([this] {
        set_call_counting(core_.switches.debug_function_counting);
        draw_outlines();
        // Repeated each frame to catch objects made since the last one; those that have a tag keep
        // it.
        if (core_.switches.debug_enable_profiler) tag_by_kind(core_.engine.display.root());
        if (core_.switches.debug_log_text_width) log_new_texts();
    });
    core.engine.files.on_open = [&core](const std::filesystem::path& file) {
        if (core.switches.debug_enable_profiler) core.log.info("Opening File: " + file.string());
    };
    // The switch opens the panel by itself only here. Turned on later, it merely lets the hotkey
    // do so.
    if (core.switches.debug_enable_profiler) show_profiler();
}

// The counting flag and the file hook do not belong to the scope, so they have to be undone by
// hand.
DebugTools::~DebugTools() {
    set_call_counting(false);
    core_.engine.files.on_open = nullptr;
}

void DebugTools::show_profiler() {
    profiler_ = core_.engine.display.root().add<Profiler>(core_.saves);
}

void DebugTools::on_key(const KeyEvent& key) {
    // Every shortcut here needs Shift, and acts on the press, not on the release.
    if (!key.down || !key.shift) return;
    const Switches& switches = core_.switches;
    if (key.control && key.name == "p" && switches.debug_enable_profiler) profiler_ ? hide_profiler() : show_profiler();
    if (!key.command) return;
    if (key.name == "l") debug_log_object_info(core_.engine);
    if (key.name == "f" && switches.debug_function_counting) write_function_usage();
    if (key.name == "m" && switches.debug_positioning) positioner.toggle_readout();
}

void DebugTools::write_function_usage() {
    const std::string name = dated_file_name("function_usage_");
    const WriteResult result = core_.engine.files.write(Folder::documents, name, function_usage_report());
    if (!result) core_.log.error(result.error);
}

void DebugTools::draw_outlines() {
    // Last frame's lines go before the boxes are gathered, or the wireframe would outline its own
    // lines.
    outlines_.discard();
    const std::vector<Bounds> boxes = boxes_to_outline();
    if (boxes.empty()) return;
    outlines_ = core_.engine.display.root().add_group();
    for (const Bounds& box : boxes) {
        const Ref<Line> line = draw_content_bounds(core_.engine, box);
        line->fill = kOutlineColor;
        // The line was made directly under the root. Moving it into the group lets one discard
        // clear them all.
        outlines_->insert(*line);
    }
}

std::vector<Bounds> DebugTools::boxes_to_outline() const {
    std::vector<Bounds> boxes;
    if (core_.switches.debug_show_safe_zone) {
        const Insets& unsafe = core_.engine.platform.device().safe_area;
        // Insets are measured inwards from each side: on a canvas of 1136 by 640, insets of 44
        // left and right and 21 below give a box from (44, 0) to (1092, 619).
        boxes.push_back({unsafe.left, unsafe.top, core_.env.W - unsafe.right, core_.env.H - unsafe.bottom});
    }
    if (core_.switches.debug_draw_wireframe) {
        for_each_object(core_.engine.display.root(), [&boxes](const DisplayObject& object) {
            if (!object.as_group() && object.shown()) boxes.push_back(object.content_bounds());
        });
    }
    return boxes;
}

void DebugTools::log_new_texts() {
    // Entries whose text is gone are dropped, so the list does not grow for ever. A living text
    // stays listed, so later changes to its wording or size are not logged.
    std::erase_if(logged_texts_, [](const auto& text) { return !text; });
    for_each_object(core_.engine.display.root(), [this](const DisplayObject& object) {
        const auto* text = dynamic_cast<const Text*>(&object);
        if (!text || std::ranges::count(logged_texts_, &object, &Weak<const DisplayObject>::get) > 0) return;
        logged_texts_.emplace_back(&object);
        core_.log.write("TEXT", fmt::format("\"{}\" is {} x {}", text->text(), text->width(), text->height()));
    });
}

}  // namespace pellvane
