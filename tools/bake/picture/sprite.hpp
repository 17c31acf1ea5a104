#pragma once

#include <memory>

#include "bake/picture/animation.hpp"
#include "bake/picture/drawing.hpp"

namespace pellvane::bake {

/// What a sprite's <svg> says about all of its frames.
struct Sprite {
    const Node* node = nullptr;
    Canvas canvas;
    int zoom = 0;
    Box baked;  ///< The finished picture, in canvas pixels.
    std::uint8_t alpha = 0;
    bool outlined = true, bleeds = false;
};

/// One picture to paint, and where it goes.
struct Frame {
    Sprite sprite;
    std::shared_ptr<const Animation> animation;
    int index = 0;
    Place place;
    std::string name;  ///< In its sheet, and in messages.
    std::string sheet;
    std::vector<std::string> files;

    bool is_baked() const { return !sheet.empty() || !files.empty(); }
};

/// Every frame of every sprite, in source order, including those that go nowhere. Throws SourceError.
std::vector<Frame> plan_frames(const Drawing& drawing);

}  // namespace pellvane::bake
