#include "engine/display/picture.hpp"

#include "engine/engine.hpp"
#include "engine/render/frame_painter.hpp"
#include "engine/render/texture.hpp"

namespace pellvane {

Picture::Picture(Group& parent, const std::string& path)
    : DisplayObject(parent), frame_(engine().assets.picture(path)) {}

void Picture::set_image(const std::string& path) {
    frame_ = engine().assets.picture(path);
    stretched_.reset();
}

void Picture::set_frame(Frame frame) {
    frame_ = std::move(frame);
}

std::string Picture::path() const {
    return frame_.texture ? frame_.texture->path() : "";
}

void Picture::draw(Painter& painter) const {
    const Bounds box = *extent();
    const bool within_box = effect.index() == 0 && corners == CornerOffsets{};
    if (within_box && !painter.can_see(box)) return;
    FramePainter frame_painter(painter, frame_, box, painter.transform(), fill);
    frame_painter.move_corners(corners);
    frame_painter.draw(effect);
}

Snapshot::Snapshot(Group& parent, Size size)
    : DisplayObject(parent), size_(size), group_(engine().display.make_offstage_group()) {
    if (removed()) group_->remove();
}

Snapshot::~Snapshot() = default;

void Snapshot::draw(Painter& painter) const {
    if (size_.width <= 0 || size_.height <= 0) return;
    const Bounds box = *extent();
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
