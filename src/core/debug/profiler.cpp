/*
 * Measures the running game and keeps the figures in a panel above the rest of the display. A
 * frame is normally just counted; about twice a second the whole display tree is walked, the text
 * rewritten and the backing fitted to it. The tagging of objects by kind walks a tree too but
 * shares no state with the panel.
 */
#include "core/debug/profiler.hpp"

#include <fmt/format.h>

#include <set>

#include "core/constants.hpp"
#include "core/debug/aids.hpp"
#include "engine/display/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/platform/process.hpp"
#include "engine/render/texture.hpp"

namespace pellvane {

namespace {

constexpr Ms kAveragingWindow = 500ms;
constexpr double kBytesPerMegabyte = 1e6;
constexpr double kBytesPerPixel = 4;
const Place kTopLeft{.anchorX = 0, .anchorY = 0};

struct Census {
    int everything = 0;
    int without_groups = 0;
    double texture_bytes = 0;
};

// Textures go into a set, so one shared by ten pictures counts once. At 4 bytes a pixel, a texture
// of 512 by 512 adds 1,048,576 bytes. Textures that no picture in the tree uses are not seen.
Census take_census(const Group& root) {
    Census census;
    std::set<const Texture*> textures;
    for_each_object(root, [&](const DisplayObject& object) {
        ++census.everything;
        if (!object.as_group()) ++census.without_groups;
        const auto* picture = dynamic_cast<const Picture*>(&object);
        if (picture && !picture->missing()) textures.insert(picture->frame().texture.get());
    });
    for (const Texture* texture : textures) {
        census.texture_bytes += texture->size().width * texture->size().height * kBytesPerPixel;
    }
    return census;
}

std::string kind_of(const DisplayObject& object) {
    if (object.as_group()) return "group";
    if (dynamic_cast<const Sprite*>(&object)) return "sprite";
    const auto* picture = dynamic_cast<const Picture*>(&object);
    if (!picture) return "";
    // A picture drawn at a size other than its frame's is an "image rect". Whatever is no group,
    // sprite or picture has got an empty kind above, and so stays untagged.
    return (picture->extent()->size() == picture->frame().size ? "image " : "image rect ") + picture->path();
}

}  // namespace

void tag_by_kind(DisplayObject& object) {
    if (object.tag.empty()) object.tag = kind_of(object);
    if (const Group* group = object.as_group()) {
        for (const auto& child : group->children()) tag_by_kind(*child);
    }
}

Profiler::Profiler(Group& parent, const SaveFiles& saves)
    : Group(parent),
      saves_(saves),
      backing_(add_rect({}, kTopLeft)),
      text_(add_text({.font = number_font, .fontSize = 18}, kTopLeft)) {
    name = "profiler";
    backing_->fill = Color::grey(0, 0.4);
    // No frame has been timed yet, so `kStep` stands in until the first window is full.
    show(report(kStep));
    each_frame([this] {
        // Objects added to the same parent later would otherwise cover the panel.
        to_front();
        count_frame();
    });
}

void Profiler::count_frame() {
    ++frames_in_window_;
    const Ms elapsed = Clock::now() - window_start_;
    if (elapsed < kAveragingWindow) return;
    // The average over the window: 30 frames in 500 ms make 16.7 ms, shown as "60 (16.7)". The
    // exchange also resets the count, which is at least 1 here because this frame has been added.
    show(report(elapsed / std::exchange(frames_in_window_, 0)));
    window_start_ = Clock::now();
}

void Profiler::show(const std::string& report) {
    text_->set_text(report);
    backing_->set_size(text_->local_bounds().size());
}

std::string Profiler::report(Ms frame_time) const {
    const Census census = take_census(engine().display.root());
    return fmt::format("{:.2f}MB\n{:.2f}MB\n{:.0f} ({:.1f})\n{} ({})\n{} / {}", resident_mebibytes(),
                       census.texture_bytes / kBytesPerMegabyte, 1s / frame_time, frame_time.count(), census.everything,
                       census.without_groups, saves_.reads(), saves_.writes());
}

}  // namespace pellvane
