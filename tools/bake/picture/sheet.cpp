/*
 * Collects frames, cuts each to its extent and packs them all into one image. pack() has arrange()
 * choose the spots, then pastes each frame at its spot and describes it in JSON. Spots are indexed
 * like entries_, whatever order the shelves were filled in, which keeps image and atlas in step.
 */
#include "bake/picture/sheet.hpp"

#include <fmt/format.h>

#include <numeric>

namespace pellvane::bake {
namespace {

/// Clear pixels around every frame, so that filtering never picks up a neighbour.
constexpr int gap = 2;

}  // namespace

bool Sheet::has(const std::string& name) const {
    return std::ranges::count(entries_, name, &Entry::name) > 0;
}

void Sheet::add(std::string name, const Image& frame) {
    const Box extent = frame.extent();
    // A frame with an empty extent keeps one pixel, so it still gets a spot and an atlas entry.
    entries_.push_back({std::move(name), frame.cropped(extent.empty() ? Box::pixel(0, 0) : extent), frame.box()});
}

/// Aims at a square sheet.
int Sheet::shelf_width() const {
    double area = 0;
    int widest = 0;
    for (const Entry& entry : entries_) {
        const Box box = entry.trimmed.box().grown(gap);
        area += box.width() * box.height();
        widest = std::max(widest, box.width());
    }
    // Never less than the widest frame with its gaps, so a frame that starts a shelf fits on it.
    // Four 12x12 frames count as 16x16 each, 1024 in all, and give a width of 32.
    return std::max(widest, snap(std::sqrt(area)));
}

/// Fills shelves from left to right, tallest frames first.
std::vector<Box> Sheet::arrange() const {
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so frames of equal height stay in the order they were added.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return entries_[i].trimmed.box().height(); });
    const int width = shelf_width();
    std::vector<Box> spots(entries_.size());
    Offset next{gap, gap};
    int bottom = 0;
    for (const std::size_t i : order) {
        const Box box = entries_[i].trimmed.box();
        // Neighbours share one gap. In a width of 32, 12-pixel frames start at 2 and 16; a third
        // would reach 44 with its gap, so it opens a shelf at y = 16.
        if (next.x + box.width() + gap > width) next = {gap, bottom + gap};
        spots[i] = Box{0, 0, box.width(), box.height()}.moved(next);
        next.x = spots[i].right + gap;
        bottom = std::max(bottom, spots[i].bottom);
    }
    return spots;
}

std::string Sheet::describe(const Entry& entry, const Box& spot) {
    return fmt::format(R"(  {{"name": {:?}, "x": {}, "y": {}, "width": {}, "height": {}, )"
                       R"("sourceX": {}, "sourceY": {}, "sourceWidth": {}, "sourceHeight": {}}})",
                       entry.name, spot.left, spot.top, spot.width(), spot.height(), entry.trimmed.box().left,
                       entry.trimmed.box().top, entry.untrimmed.width(), entry.untrimmed.height());
}

Sheet::Packed Sheet::pack() const {
    const std::vector<Box> spots = arrange();
    Box whole;
    for (const Box& spot : spots) whole = whole.joined(spot.grown(gap));
    Image image(whole);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Moves a copy, because describe() still needs the entry's box as the place in the
        // untrimmed frame.
        Image frame = entries_[i].trimmed;
        frame.move({spots[i].left - frame.box().left, spots[i].top - frame.box().top});
        image.paste(frame);
        lines.push_back(describe(entries_[i], spots[i]));
    }
    return {std::move(image),
            fmt::format("{{\"frames\": [\n{}\n], \"sheetContentWidth\": {}, \"sheetContentHeight\": {}}}\n",
                        fmt::join(lines, ",\n"), whole.width(), whole.height())};
}

}  // namespace pellvane::bake
