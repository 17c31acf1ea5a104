#pragma once

#include <array>

#include "engine/display/group.hpp"
#include "engine/render/sheet.hpp"

namespace pellvane {

/// Offsets of a picture's corners from where they would be: top left, bottom left, bottom right, top right.
using CornerOffsets = std::array<Point, 4>;

/// A whole picture file, or one frame of a sheet.
class Picture : public DisplayObject {
public:
    Picture(Group& parent, const std::string& path);
    Picture(Group& parent, Frame frame) : DisplayObject(parent), frame_(std::move(frame)) {}

    /// Shows another file, at that file's size.
    void set_image(const std::string& path);
    void set_frame(Frame frame);
    const Frame& frame() const { return frame_; }
    /// The asset path of its file or sheet.
    std::string path() const;
    /// Its file could not be read.
    bool missing() const { return !frame_.texture; }

    Filter effect;
    /// Draws it in perspective between moved corners. Its box does not change.
    CornerOffsets corners{};

    void set_size(Size size) override { stretched_ = size; }
    std::optional<Bounds> extent() const override { return Bounds::around({}, stretched_.value_or(frame_.size)); }
    /// What of its box the picture covers, less its clear margins, in its own coordinates; nothing when it is clear
    /// all over. Until the picture has been drawn once, its whole box.
    std::optional<Bounds> shown_part() const;
    /// The same in horizontal strips, which follow the shape of a picture that is not a rectangle, however small; none
    /// when it is clear all over. Until the picture has been drawn once, its whole box.
    std::vector<Bounds> shown_strips() const;
    void draw(Painter& painter) const override;

private:
    /// A rectangle of the texture's pixels, in its own coordinates.
    Bounds from_texture(const Bounds& pixels) const;

    Frame frame_;
    std::optional<Size> stretched_;
};

/// A group drawn into a still picture of a fixed size, centred on the group's origin, and redrawn only on request.
class Snapshot : public DisplayObject {
public:
    Snapshot(Group& parent, Size size);
    ~Snapshot() override;

    /// What it shows. The group is not in the tree and takes no touches; it is removed with the snapshot.
    Group& group() { return *group_; }
    /// Has it redrawn before it is next shown. It is always drawn the first time.
    void invalidate() { stale_ = true; }

    CornerOffsets corners{};

    std::optional<Bounds> extent() const override { return Bounds::around({}, size_); }
    void draw(Painter& painter) const override;

private:
    void on_removed() override { group_->remove(); }

    Size size_;
    Ref<Group> group_;
    mutable std::shared_ptr<Texture> texture_;
    mutable bool stale_ = true;
};

}  // namespace pellvane
