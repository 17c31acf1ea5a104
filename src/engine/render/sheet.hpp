#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.hpp"

namespace pellvane {

class Texture;

/// A rectangle of a texture, and where it lies in the picture that it was trimmed from.
struct Frame {
    std::shared_ptr<Texture> texture;  ///< Null for a picture that could not be read.
    Bounds source;                     ///< In the texture's pixels.
    Point offset;                      ///< Of `source` from the untrimmed top left corner.
    Size size;                         ///< Untrimmed: what the frame measures and is shown at.
    std::string name;                  ///< Empty for a whole picture.
};

/// One picture cut into named frames by the atlas that was baked beside it.
class Sheet {
public:
    using Frames = std::map<std::string, Frame, std::less<>>;

    explicit Sheet(Frames frames) : frames_(std::move(frames)) {}

    /// Null for a name that the sheet lacks.
    const Frame* find(std::string_view name) const {
        const auto found = frames_.find(name);
        return found == frames_.end() ? nullptr : &found->second;
    }
    const Frames& frames() const { return frames_; }

private:
    Frames frames_;
};

}  // namespace pellvane
