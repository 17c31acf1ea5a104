#pragma once

#include <chrono>
#include <string>

#include "core/saves/save_files.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

/// A panel at the top left that shows memory, texture memory, the frame rate, the number of display objects and the
/// reads and writes of save files.
class Profiler : public Group {
public:
    Profiler(Group& parent, const SaveFiles& saves);

private:
    using Clock = std::chrono::steady_clock;

    void count_frame();
    void show(const std::string& report);
    std::string report(Ms frame_time) const;

    const SaveFiles& saves_;
    Ref<Rectangle> backing_;
    Ref<Text> text_;
    Clock::time_point window_start_ = Clock::now();
    int frames_in_window_ = 0;
};

/// Tags whatever has no tag, from `object` down, as "group", "sprite", or "image" or "image rect" with its file, which
/// then shows in the dump of the display tree.
void tag_by_kind(DisplayObject& object);

}  // namespace pellvane
