/*
 * Draws a frame into a centred box, and carries the parts that the texture reports as not clear
 * from its pixels into that box. Both draw methods pass frame, box and transform to a
 * FramePainter, which must be given the moved corners before it draws. A snapshot first paints its
 * group into a texture, which later draws reuse until it is stale.
 */
#include "engine/display/picture.hpp"

#include "engine/engine.hpp"
#include "engine/render/frame_painter.hpp"
#include "engine/render/texture.hpp"

namespace pellvane {

Picture::Picture(Group& parent, const std::string& path)
    : DisplayObject(parent), frame_(engine().assets.picture(path)) {}

void Picture::set_image(const std::string& path) {
    frame_ = engine().assets.picture(path);
    // Drops a size set earlier; set_frame keeps it, so a stretched sprite stays stretched from
    // frame to frame.
    stretched_.reset();
}

void Picture::set_frame(Frame frame) {
    frame_ = std::move(frame);
}

std::string Picture::path() const {
    return frame_.texture ? frame_.texture->path() : "";
}

std::optional<Bounds> Picture::shown_part() const {
    // from_texture divides by the frame's size, so an empty frame must leave here.
    if (!frame_.texture || frame_.size.width <= 0 || frame_.size.height <= 0) return *extent();
    const Silhouette& silhouette = frame_.texture->silhouette(frame_.source);
    if (silhouette.bands.empty()) return std::nullopt;
    return from_texture(silhouette.whole.area);
}

std::vector<Bounds> Picture::shown_strips() const {
    if (!frame_.texture || frame_.size.width <= 0 || frame_.size.height <= 0) return {*extent()};
    std::vector<Bounds> strips;
    for (const Bounds& strip : frame_.texture->strips(frame_.source)) strips.push_back(from_texture(strip));
    return strips;
}

// From the texture's pixels to the box, through the untrimmed frame.
Bounds Picture::from_texture(const Bounds& pixels) const {
    // With source corner (100, 50), offset (10, 5), frame size 200 x 100 and a box of 400 x 200,
    // the untrimmed corner is (90, 45) and the scale 2, so pixel (100, 50) lands on (-180, -90).
    const Bounds box = *extent();
    const Point corner = Point{frame_.source.xMin, frame_.source.yMin} - frame_.offset;
    const Point scale{box.width() / frame_.size.width, box.height() / frame_.size.height};
    return Bounds{box.xMin + (pixels.xMin - corner.x) * scale.x, box.yMin + (pixels.yMin - corner.y) * scale.y,
                  box.xMin + (pixels.xMax - corner.x) * scale.x, box.yMin + (pixels.yMax - corner.y) * scale.y};
}

void Picture::draw(Painter& painter) const {
    const Bounds box = *extent();
    // An effect or a moved corner can paint outside the box, so the box decides visibility only
    // without them.
    const bool within_box = effect.index() == 0 && corners == CornerOffsets{};
    if (within_box && !painter.can_see(box)) return;
    FramePainter frame_painter(painter, frame_, box, painter.transform(), fill);
    frame_painter.move_corners(corners);
    frame_painter.draw(effect);
}

Snapshot::Snapshot(Group& parent, Size size)
    : DisplayObject(parent), size_(size), group_(engine().display.make_offstage_group()) {
    // A removal during the base constructor cannot reach this class's on_removed, so the group is
    // removed here.
    if (removed()) group_->remove();
}

Snapshot::~Snapshot() = default;

void Snapshot::draw(Painter& painter) const {
    if (size_.width <= 0 || size_.height <= 0) return;
    const Bounds box = *extent();
    // The flag is cleared before painting, so an invalidate() made while the group is painted
    // holds for the next draw.
    if (std::exchange(stale_, false)) {
        const Bounds pixels{0, 0, size_.width * painter.resolution(), size_.height * painter.resolution()};
        texture_ = std::make_shared<Texture>(
            painter.paint_image(pixels.size(), stretch(box, pixels), [this](Painter& inner) { inner.paint(*group_); }));
    }
    const Frame frame = whole_frame(texture_);
    FramePainter frame_painter(painter, frame, box, painter.transform(), fill);
    frame_painter.move_corners(corners);
    frame_painter.draw();
}

}  // namespace pellvane
