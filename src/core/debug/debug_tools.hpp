#pragma once

#include <vector>

#include "core/core.hpp"
#include "core/debug/positioner.hpp"
#include "core/debug/profiler.hpp"
#include "core/debug/qa_keys.hpp"

namespace pellvane {

/// The developers' hotkeys and overlays. All but the dump of the display tree sleep until their switch is on;
/// docs/development.md lists them.
class DebugTools {
public:
    explicit DebugTools(Core& core);
    ~DebugTools();

    void show_profiler();
    void hide_profiler() { profiler_.discard(); }

    QaKeys qa_keys;
    Positioner positioner;

private:
    void on_key(const KeyEvent& key);
    void write_function_usage();
    void draw_outlines();
    std::vector<Bounds> boxes_to_outline() const;
    void log_new_texts();

    Core& core_;
    Owned<Profiler> profiler_;
    Owned<Group> outlines_;
    std::vector<Weak<const DisplayObject>> logged_texts_;
    Scope scope_;
};

}  // namespace pellvane
