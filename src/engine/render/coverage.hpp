#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace pellvane {

/// A rectangle of a picture that is worth drawing.
struct Patch {
    Bounds area;
    bool opaque = false;
};

/// What shows of one frame, in its texture's pixels.
struct Silhouette {
    Patch whole;               ///< The tight box around it.
    std::vector<Patch> bands;  ///< The same pixels in horizontal strips; none if nothing shows.
};

/// A coarse map of where a picture is clear and where it is opaque. Filling pixels is what drawing costs, above all
/// without a graphics card, so clear parts are skipped and opaque ones are not blended.
class Coverage {
public:
    explicit Coverage(const Bitmap& bitmap);

    const Silhouette& silhouette(const Bounds& source);
    /// What shows of a part, in strips of the bands' height however small the part: a finer outline than the
    /// silhouette keeps for a small picture, for telling what lies in its clear corners.
    std::vector<Bounds> strips(const Bounds& source) const;

private:
    struct Cell {
        std::uint8_t any_alpha = 0;     ///< All its alphas or-ed together.
        std::uint8_t all_alpha = 0xff;  ///< And and-ed.
    };

    Silhouette trace(const Bounds& source) const;
    std::optional<Patch> tighten(const Bounds& area) const;

    Size size_;
    int columns_;
    std::vector<Cell> cells_;
    std::unordered_map<std::uint64_t, Silhouette> traced_;
};

}  // namespace pellvane
