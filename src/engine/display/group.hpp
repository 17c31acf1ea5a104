#pragma once

#include <string_view>
#include <vector>

#include "engine/display/object.hpp"

namespace pellvane {

class Circle;
class Container;
class Emitter;
class Line;
class Picture;
class Polygon;
class Rectangle;
class Sprite;
class Text;
struct AnimationRecord;
struct EmitterParams;
struct TextOptions;

/// Holds other objects, back to front. Its box is the live union of theirs, hidden ones included.
///
/// Game objects that are one thing on screen (a button, an entity) derive from it: their constructor takes the parent
/// first, and `parent.add<T>(...)` makes them.
class Group : public DisplayObject {
public:
    explicit Group(Group& parent) : DisplayObject(parent) {}

    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return Ref<T>(new T(*this, std::forward<Args>(args)...));
    }

    Ref<Group> add_group(const Place& place = {});
    Ref<Container> add_container(Size size, const Place& place = {});
    /// A missing picture is logged once and gives an empty one that draws nothing.
    Ref<Picture> add_picture(const std::string& path, const Place& place = {});
    /// One named frame of a record's sheet.
    Ref<Picture> add_frame(const AnimationRecord& record, std::string_view frame, const Place& place = {});
    Ref<Sprite> add_sprite(const AnimationRecord& record, const Place& place = {});
    Ref<Text> add_text(const TextOptions& options, const Place& place = {});
    Ref<Rectangle> add_rect(Size size, const Place& place = {});
    Ref<Rectangle> add_rounded_rect(Size size, double corner_radius, const Place& place = {});
    Ref<Circle> add_circle(double radius, const Place& place = {});
    Ref<Line> add_line(std::vector<Point> points, const Place& place = {});
    Ref<Polygon> add_polygon(std::vector<Point> corners, const Place& place = {});
    Ref<Emitter> add_emitter(const EmitterParams& params, const Place& place = {});

    /// Re-parents `child` to the front, keeping its x and y. Inserting into a removed group removes the child.
    void insert(DisplayObject& child);
    /// The same, at a place counted from 0 at the back.
    void insert(std::size_t index, DisplayObject& child);
    void remove_children();

    /// Copy it before a walk that may add, move or remove children.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    /// The first object below it with that name, depth first; null if there is none.
    Ref<DisplayObject> find(std::string_view wanted_name) const;
    std::size_t descendant_count() const;

    /// Makes the anchor apply to the box of its children.
    bool anchorChildren = false;

    std::optional<Bounds> extent() const override;
    void draw(Painter& painter) const override;
    /// Whether touches at a point in its own coordinates can reach its children.
    virtual bool admits(Point) const { return true; }
    Group* as_group() final { return this; }
    using DisplayObject::as_group;

protected:
    Point anchor_point() const override;

private:
    friend class Display;
    friend class DisplayObject;

    explicit Group(Engine& engine) : DisplayObject(engine) {}

    void detach(const DisplayObject& child);
    bool lies_within(const DisplayObject& ancestor) const;

    std::vector<Ref<DisplayObject>> children_;
};

/// A group that shows, and lets be touched, only what lies inside its rectangle. The rectangle is centred on its origin
/// and is its box. Its anchor moves rectangle and children together; with `anchorChildren` off, only the rectangle.
class Container : public Group {
public:
    Container(Group& parent, Size size);

    void set_size(Size size) override { size_ = size; }
    std::optional<Bounds> extent() const override;
    bool admits(Point local) const override { return extent()->covers(local); }
    void draw(Painter& painter) const override;

private:
    Size size_;
};

}  // namespace pellvane
