#pragma once

#include "bake/picture/sprite.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

/// A painted frame. One that is cut by its edge keeps its image, so that a preview can show what is wrong.
struct Picture {
    Frame frame;
    Image image;
    std::optional<SourceError> error;
};

std::vector<Picture> paint_frames(const std::vector<Frame>& frames, Workers& workers);

/// The files and sheets that the pictures go to. Throws a SourceError listing every fault among them.
Outputs encode_pictures(const std::vector<Picture>& pictures, Workers& workers);

/// Bakes an .svg source. Throws SourceError.
Outputs bake_pictures(const std::filesystem::path& file, Workers& workers);

}  // namespace pellvane::bake
