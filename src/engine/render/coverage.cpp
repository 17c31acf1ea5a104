/*
 * Works out which parts of a picture need drawing and which of those can go without blending. The
 * constructor condenses the alpha channel into cells of 2 by 2 pixels, and all later questions are
 * answered from these cells alone. A silhouette is traced once for each source rectangle and then
 * kept.
 */
#include "engine/render/coverage.hpp"

namespace pellvane {

namespace {

constexpr int kCell = 2;
constexpr double kBandHeight = 16;
/// Below this many pixels, breaking the batch to stop blending costs more than it saves.
constexpr double kLargeArea = 160 * 160;

// Rounds up, so that an odd last row or column has a cell: 5 pixels take 3.
int cells_over(double pixels) {
    return static_cast<int>(std::ceil(pixels / kCell));
}

// Grows the last band instead of adding one when both have the same opacity and sides and touch.
void append(std::vector<Patch>& bands, const Patch& band) {
    Patch* above = bands.empty() ? nullptr : &bands.back();
    if (above && above->opaque == band.opaque && above->area.xMin == band.area.xMin &&
        above->area.xMax == band.area.xMax && above->area.yMax == band.area.yMin) {
        above->area.yMax = band.area.yMax;
    } else {
        bands.push_back(band);
    }
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap)
    : size_(bitmap.width, bitmap.height),
      columns_(cells_over(bitmap.width)),
      cells_(static_cast<std::size_t>(columns_) * cells_over(bitmap.height)) {
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* pixels = &bitmap.at(0, y);
        Cell* row = &cells_[static_cast<std::size_t>(y / kCell) * columns_];
        for (int x = 0; x < bitmap.width; ++x) {
            // The OR is non-zero once any pixel shows; the AND loses a bit for good at the first
            // alpha below 255.
            row[x / kCell].any_alpha |= pixels[x].a;
            row[x / kCell].all_alpha &= pixels[x].a;
        }
    }
}

const Silhouette& Coverage::silhouette(const Bounds& source) {
    std::uint64_t key = 0;
    for (const double edge : {source.xMin, source.yMin, source.xMax, source.yMax}) {
        // Sixteen bits to an edge, with fractions dropped, so sources that differ only by a
        // fraction share a silhouette.
        key = key << 16 | static_cast<std::uint16_t>(static_cast<int>(edge));
    }
    const auto found = traced_.find(key);
    if (found != traced_.end()) return found->second;
    // Cutting the source to the bitmap keeps tighten within the cells.
    return traced_[key] = trace(source.overlap({0, 0, size_.width, size_.height}));
}

Silhouette Coverage::trace(const Bounds& source) const {
    const std::optional<Patch> whole = tighten(source);
    if (!whole) return {};
    const Bounds& box = whole->area;
    // A box of 100 by 200 is 20000 pixels, under the 25600 limit, and stays in one piece.
    if (box.width() * box.height() < kLargeArea) return {{box}, {{box}}};
    Silhouette silhouette{*whole};
    for (double top = box.yMin; top < box.yMax; top += kBandHeight) {
        const auto band = tighten({box.xMin, top, box.xMax, std::min(top + kBandHeight, box.yMax)});
        if (band) append(silhouette.bands, *band);
    }
    // The bands do not overlap, so they can be grouped to switch blending only once.
    std::ranges::stable_partition(silhouette.bands, &Patch::opaque);
    return silhouette;
}

// The source is not cut to the bitmap here, so it must lie within it. Bands with nothing visible
// are left out.
std::vector<Bounds> Coverage::strips(const Bounds& source) const {
    std::vector<Bounds> strips;
    for (double top = source.yMin; top < source.yMax; top += kBandHeight) {
        const auto band = tighten({source.xMin, top, source.xMax, std::min(top + kBandHeight, source.yMax)});
        if (band) strips.push_back(band->area);
    }
    return strips;
}

// Shrinks an area to its visible cells, or gives nothing if it is wholly transparent. In a row 10
// pixels wide where only cells 1 and 2 show, the run is 2 to 6.
std::optional<Patch> Coverage::tighten(const Bounds& area) const {
    const int first = static_cast<int>(area.xMin) / kCell, end = cells_over(area.xMax);
    std::optional<Bounds> box;
    std::uint8_t all_alpha = 0xff;
    for (int y = static_cast<int>(area.yMin) / kCell; y < cells_over(area.yMax); ++y) {
        const Cell* row = &cells_[static_cast<std::size_t>(y) * columns_];
        int left = first, right = end;
        while (left < right && !row[left].any_alpha) ++left;
        while (left < right && !row[right - 1].any_alpha) --right;
        // Covers the full width, not just the visible run, so an area with a transparent margin is
        // never called opaque.
        for (int x = first; x < end && all_alpha == 0xff; ++x) all_alpha &= row[x].all_alpha;
        if (left >= right) continue;
        const Bounds run{1.0 * left * kCell, 1.0 * y * kCell, 1.0 * right * kCell, (y + 1.0) * kCell};
        box = box ? box->united(run) : run;
    }
    if (!box) return std::nullopt;
    // Cells can stick out of an area with odd edges; the overlap trims that off.
    return Patch{box->overlap(area), all_alpha == 0xff};
}

}  // namespace pellvane
