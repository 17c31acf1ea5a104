/*
 * Makes children, keeps their back-to-front order, and answers searches, counts and boxes by
 * recursing through the tree. The `add_...` methods construct through `add`, whose object joins
 * this group in its own constructor, and then apply the `Place`. `insert` and `detach` move
 * existing children; a child's `parent_` and its entry in `children_` have to change together.
 */
#include "engine/display/group.hpp"

#include "engine/engine.hpp"

namespace pellvane {

namespace {

// The object is placed once it is already in the group. If the group has been removed, the caller
// still gets a non-null object, already marked removed.
template <class T>
Ref<T> placed(Ref<T> object, const Place& place) {
    object->place(place);
    return object;
}

}  // namespace

Ref<Group> Group::add_group(const Place& place) {
    return placed(add<Group>(), place);
}

Ref<Container> Group::add_container(Size size, const Place& place) {
    return placed(add<Container>(size), place);
}

Ref<Picture> Group::add_picture(const std::string& path, const Place& place) {
    return placed(add<Picture>(path), place);
}

Ref<Picture> Group::add_frame(const AnimationRecord& record, std::string_view frame, const Place& place) {
    return placed(add<Picture>(engine().assets.frame(record.image, frame)), place);
}

Ref<Sprite> Group::add_sprite(const AnimationRecord& record, const Place& place) {
    return placed(add<Sprite>(record), place);
}

Ref<Text> Group::add_text(const TextOptions& options, const Place& place) {
    return placed(add<Text>(options), place);
}

Ref<Rectangle> Group::add_rect(Size size, const Place& place) {
    return placed(add<Rectangle>(size), place);
}

Ref<Rectangle> Group::add_rounded_rect(Size size, double corner_radius, const Place& place) {
    return placed(add<Rectangle>(size, corner_radius), place);
}

Ref<Circle> Group::add_circle(double radius, const Place& place) {
    return placed(add<Circle>(radius), place);
}

Ref<Line> Group::add_line(std::vector<Point> points, const Place& place) {
    return placed(add<Line>(std::move(points)), place);
}

Ref<Polygon> Group::add_polygon(std::vector<Point> corners, const Place& place) {
    return placed(add<Polygon>(std::move(corners)), place);
}

Ref<Emitter> Group::add_emitter(const EmitterParams& params, const Place& place) {
    return placed(add<Emitter>(params), place);
}

void Group::insert(DisplayObject& child) {
    insert(children_.size(), child);
}

void Group::insert(std::size_t index, DisplayObject& child) {
    if (child.removed()) return;
    if (removed()) return child.remove();
    if (lies_within(child)) return engine().log.error("A group cannot be inserted into itself.");
    // Detaching erases the old parent's Ref, so this one keeps the child alive until it is in its
    // new list.
    Ref<DisplayObject> moved(&child);
    if (child.parent_) child.parent_->detach(child);
    child.parent_ = this;
    // The index is clamped after the detach, so it counts the siblings without the child. In [A,
    // B, C], inserting A at 3 leaves [B, C], clamps to 2 and gives [B, C, A].
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(moved));
}

void Group::remove_children() {
    // Each `remove` erases the child from `children_`, so the loop walks a copy.
    for (const Ref<DisplayObject>& child : std::vector(children_)) child->remove();
}

Ref<DisplayObject> Group::find(std::string_view wanted_name) const {
    for (const Ref<DisplayObject>& child : children_) {
        // An object's own name is tested before its descendants', and those before its next
        // sibling's.
        if (child->name == wanted_name) return child;
        const Group* group = child->as_group();
        if (Ref<DisplayObject> found = group ? group->find(wanted_name) : nullptr) return found;
    }
    return nullptr;
}

std::size_t Group::descendant_count() const {
    std::size_t count = children_.size();
    for (const Ref<DisplayObject>& child : children_) {
        if (const Group* group = child->as_group()) count += group->descendant_count();
    }
    return count;
}

std::optional<Bounds> Group::extent() const {
    std::optional<Bounds> all;
    for (const Ref<DisplayObject>& child : children_) {
        const std::optional<Bounds> own = child->extent();
        if (!own) continue;
        const Bounds box = child->local_transform().apply(*own);
        all = all ? all->united(box) : box;
    }
    return all;
}

Point Group::anchor_point() const {
    // With the flag off, the group's own origin lies at (x, y), wherever its children are.
    return anchorChildren ? DisplayObject::anchor_point() : Point{};
}

// Leaves the child's `parent_` as it is; the caller sets it.
void Group::detach(const DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
    if (found != children_.end()) children_.erase(found);
}

bool Group::lies_within(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent() && parent()->lies_within(ancestor));
}

Container::Container(Group& parent, Size size) : Group(parent), size_(size) {
    anchorChildren = true;
}

std::optional<Bounds> Container::extent() const {
    if (anchorChildren) return Bounds::around({}, size_);
    // Here the anchor shifts the rectangle and not the children: at width 100 and `anchorX` 0 the
    // centre is 50, so it runs from 0 to 100.
    return Bounds::around({(0.5 - anchorX) * size_.width, (0.5 - anchorY) * size_.height}, size_);
}

}  // namespace pellvane
