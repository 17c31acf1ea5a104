/*
 * Paints planned frames and encodes them into output files and sprite sheets. `bake_pictures` runs
 * the whole path: plan, drop what is not baked, paint in the workers, encode in the workers. A
 * frame's fault travels inside its Picture instead of stopping the painting, and `encode_pictures`
 * throws all the faults together before it encodes anything.
 */
#include "bake/picture/pictures.hpp"

#include <fmt/format.h>

#include "bake/picture/painter.hpp"
#include "bake/picture/sheet.hpp"

namespace pellvane::bake {
namespace {

/// The edges at which the body leaves no room for its outline.
std::vector<std::string_view> cut_edges(const Box& body, const Canvas& canvas) {
    std::vector<std::string_view> edges;
    if (body.empty()) return edges;
    // The outline needs one free pixel on each side. On a canvas 16 wide, a body whose right is 15
    // ends in column 14 and fits, while a right of 16 is cut. A wrapping canvas has no left or
    // right edge to be cut by.
    if (!canvas.wraps && body.left < 1) edges.push_back("left");
    if (body.top < 1) edges.push_back("top");
    if (!canvas.wraps && body.right >= canvas.width) edges.push_back("right");
    if (body.bottom >= canvas.height) edges.push_back("bottom");
    return edges;
}

std::optional<SourceError> check_fit(const Frame& frame, const Layer& layer) {
    if (!frame.sprite.outlined || frame.sprite.bleeds) return std::nullopt;
    const auto edges = cut_edges(layer.extent(), frame.sprite.canvas);
    if (edges.empty()) return std::nullopt;
    return frame.place.error(fmt::format("\"{}\" is cut by its frame ({})", frame.name, fmt::join(edges, ", ")));
}

Picture paint_frame(const Frame& frame) {
    const Sprite& sprite = frame.sprite;
    try {
        Layer layer = Painter(sprite.canvas, *frame.animation, frame.index).paint(*sprite.node);
        // Must run before `outline`, which paints around the body and would change the extent
        // being checked.
        auto error = check_fit(frame, layer);
        if (sprite.outlined) layer.outline();
        return {frame, enlarge(layer.image(sprite.alpha), sprite.zoom, sprite.baked), std::move(error)};
    } catch (const SourceError& error) {
        // A blank image stands in, so the other frames are still painted and their faults found.
        return {frame, Image(sprite.baked), error};
    }
}

std::string encode(const std::string& file, const Image& image) {
    if (file.ends_with(".jpg")) return encode_jpeg(image);
    if (file.ends_with(".svg")) return encode_svg(image);
    // Any other ending gives a PNG.
    return encode_png(image);
}

Outputs encode_files(const Picture& picture) {
    Outputs outputs;
    for (const std::string& file : picture.frame.files)
        outputs.push_back({file, encode(file, picture.image), picture.frame.place.line});
    return outputs;
}

Outputs encode_sheet(const std::vector<const Picture*>& pictures) {
    Sheet sheet;
    for (const Picture* picture : pictures) {
        const Frame& frame = picture->frame;
        // The name is the frame's key in the sheet, so it may be used once only.
        if (sheet.has(frame.name))
            throw frame.place.error(fmt::format("the sheet already has a frame \"{}\"", frame.name));
        sheet.add(frame.name, picture->image);
    }
    // `group_by_sheet` makes no empty groups, so there is a first picture. All of them share its
    // sheet path.
    const Frame& first = pictures.front()->frame;
    const Sheet::Packed packed = sheet.pack();
    return {{first.sheet, encode_png(packed.image), first.place.line},
            {std::filesystem::path(first.sheet).replace_extension(".json"), packed.atlas, first.place.line}};
}

// The groups point into `pictures`, which must stay in place until they are encoded. The map puts
// the sheets in order of path.
std::vector<std::vector<const Picture*>> group_by_sheet(const std::vector<Picture>& pictures) {
    std::map<std::string, std::vector<const Picture*>> by_path;
    for (const Picture& picture : pictures)
        if (!picture.frame.sheet.empty()) by_path[picture.frame.sheet].push_back(&picture);
    std::vector<std::vector<const Picture*>> sheets;
    for (auto& [path, members] : by_path) sheets.push_back(std::move(members));
    return sheets;
}

void throw_faults(const std::vector<Picture>& pictures) {
    std::vector<SourceError> errors;
    for (const Picture& picture : pictures)
        if (picture.error) errors.push_back(*picture.error);
    if (!errors.empty()) throw SourceError(errors);
}

}  // namespace

std::vector<Picture> paint_frames(const std::vector<Frame>& frames, Workers& workers) {
    return workers.map(frames, paint_frame);
}

Outputs encode_pictures(const std::vector<Picture>& pictures, Workers& workers) {
    throw_faults(pictures);
    Outputs outputs;
    // Both maps finish before the loop starts. The batches are taken by value because the elements
    // of an initializer list are const and could not be moved from.
    for (auto batches : {workers.map(pictures, encode_files), workers.map(group_by_sheet(pictures), encode_sheet)})
        for (Outputs& batch : batches) std::ranges::move(batch, std::back_inserter(outputs));
    return outputs;
}

Outputs bake_pictures(const std::filesystem::path& file, Workers& workers) {
    const Drawing drawing(file);
    std::vector<Frame> frames = plan_frames(drawing);
    // Dropped before painting, so no work goes into them and their faults are not reported.
    std::erase_if(frames, [](const Frame& frame) { return !frame.is_baked(); });
    return encode_pictures(paint_frames(frames, workers), workers);
}

}  // namespace pellvane::bake
