/*
 * Carries an object through its life: joining a parent, being placed and mapped to the canvas,
 * then removal in two passes. Transforms are computed on demand up the parent chain, and the
 * resting variants do the same with the pose that the scheduler reports. Lifetime rests on
 * `references_`: the parent's list and the display's graveyard each hold a Ref, so removal and the
 * freeing of memory are separate events.
 */
#include "engine/display/object.hpp"

#include "engine/engine.hpp"

namespace pellvane {

namespace {

template <class T>
void assign(T& property, const std::optional<T>& value) {
    if (value) property = *value;
}

}  // namespace

DisplayObject::DisplayObject(Engine& engine) : Owner(engine) {}

DisplayObject::DisplayObject(Group& parent) : Owner(parent.engine()) {
    // Groups made through the `Engine` constructor are not counted, which is why the destructor
    // checks `counted_`.
    ++engine().display.object_count_;
    counted_ = true;
    if (parent.removed()) {
        removed_ = true;
        close();
        // With no parent to hold it, the graveyard's Ref keeps the new object alive.
        engine().display.bury(*this);
    } else {
        parent_ = &parent;
        parent.children_.emplace_back(this);
    }
}

DisplayObject::~DisplayObject() {
    if (counted_) --engine().display.object_count_;
}

// Single values are applied last and win over the joint ones: `at` (10, 20) with `x` 5 ends at (5,
// 20).
void DisplayObject::place(const Place& place) {
    if (place.at) set_position(*place.at);
    if (place.scale) set_scale(*place.scale);
    assign(x, place.x);
    assign(y, place.y);
    assign(anchorX, place.anchorX);
    assign(anchorY, place.anchorY);
    assign(xScale, place.xScale);
    assign(yScale, place.yScale);
    assign(rotation, place.rotation);
    assign(alpha, place.alpha);
    assign(isVisible, place.visible);
    assign(fill, place.fill);
    assign(name, place.name);
}

void DisplayObject::set_mask(const std::string& path) {
    // A load that gives no texture thus leaves no mask, not the old one.
    mask.reset();
    if (auto texture = engine().assets.picture(path).texture) mask = Mask{.texture = std::move(texture)};
}

Bounds DisplayObject::content_bounds() const {
    return content_transform().apply(local_bounds());
}

Point DisplayObject::local_to_content(Point local) const {
    return content_transform().apply(local);
}

void DisplayObject::translate_on_canvas(Point by) {
    if (!parent_) return translate(by);
    // Under an unrotated parent scaled by 2, a shift of 10 on the canvas becomes 5 here.
    set_position(parent_->content_to_local(parent_->local_to_content(position()) + by));
}

Point DisplayObject::content_to_local(Point content) const {
    return content_transform().inverse().apply(content);
}

Transform DisplayObject::transform_at(const Pose& pose) const {
    Transform map{.a = pose.xScale, .d = pose.yScale};
    if (pose.rotation != 0) {
        const double cos = std::cos(to_radians(pose.rotation));
        const double sin = std::sin(to_radians(pose.rotation));
        map = {cos * pose.xScale, sin * pose.xScale, -sin * pose.yScale, cos * pose.yScale};
    }
    // The anchor point must land on (x, y). For an unrotated box from -50 to 50, `anchorX` 0,
    // scale 2 and x 200, the shift is 200 + 100 = 300 and the box covers 200 to 400.
    const Point shift = Point{pose.x, pose.y} - map.apply(anchor_point());
    map.tx = shift.x;
    map.ty = shift.y;
    return map;
}

Transform DisplayObject::local_transform() const {
    return transform_at(pose());
}

Transform DisplayObject::content_transform() const {
    return parent_ ? parent_->content_transform() * local_transform() : local_transform();
}

Pose DisplayObject::resting_pose() const {
    return engine().scheduler.resting(*this, pose());
}

Transform DisplayObject::resting_content_transform() const {
    const Transform local = transform_at(resting_pose());
    return parent_ ? parent_->resting_content_transform() * local : local;
}

Bounds DisplayObject::resting_content_bounds() const {
    return resting_content_transform().apply(local_bounds());
}

Point DisplayObject::anchor_point() const {
    const Bounds box = local_bounds();
    return {box.xMin + anchorX * box.width(), box.yMin + anchorY * box.height()};
}

bool DisplayObject::covers(Point local) const {
    const std::optional<Bounds> box = extent();
    return box && box->covers(local);
}

void DisplayObject::to_front() {
    if (parent_ && parent_->children_.back() != this) parent_->insert(*this);
}

void DisplayObject::to_back() {
    if (parent_) parent_->insert(0, *this);
}

bool DisplayObject::shown() const {
    return !removed_ && isVisible && alpha > 0 && (!parent_ || parent_->shown());
}

bool DisplayObject::rests_shown() const {
    return !removed_ && isVisible && resting_pose().alpha > 0 && (!parent_ || parent_->rests_shown());
}

bool DisplayObject::held() const {
    return frozen_ || (parent_ && parent_->held());
}

void DisplayObject::block_input() {
    on_touch([](const TouchEvent&) { return true; });
    on_tap([](const TapEvent&) { return true; });
}

Body* DisplayObject::add_body(const BodyOptions& options) {
    body_.reset();
    if (!removed_) body_ = engine().physics.make_body(*this, options);
    return body();
}

void DisplayObject::remove_body() {
    body_.reset();
}

void DisplayObject::remove() {
    if (removed_) return;
    // Everything is marked before any callback runs, so that no callback can rescue or re-enter a part of the branch.
    mark_removed();
    if (parent_) parent_->detach(*this);
    parent_ = nullptr;
    take_down();
}

void DisplayObject::mark_removed() {
    removed_ = true;
    life_.reset();
    // The graveyard's Ref lets `remove` go on with this object after `detach` has dropped the
    // parent's.
    engine().display.bury(*this);
    if (const Group* group = as_group()) {
        for (const Ref<DisplayObject>& child : group->children_) child->mark_removed();
    }
}

// The order matters: `on_removed` and `finalize` run while the children are still attached, so a
// parent is told before its children. `signals_` can go only after the emit.
void DisplayObject::take_down() {
    on_removed();
    if (signals_) signals_->finalize.emit();
    if (Group* group = as_group()) {
        for (const Ref<DisplayObject>& child : std::exchange(group->children_, {})) child->take_down();
    }
    close();
    signals_.reset();
    body_.reset();
    parent_ = nullptr;
}

DisplayObject::Signals& DisplayObject::signals() {
    if (!signals_) signals_ = std::make_unique<Signals>();
    return *signals_;
}

void DisplayObject::let_go() const {
    // Nothing may touch the object after this; the last Ref is gone.
    if (--references_ == 0) delete this;
}

std::weak_ptr<void> DisplayObject::life() const {
    // The token is made on first request. `mark_removed` drops it, so weak pointers to it expire
    // at removal even while Refs keep the memory.
    if (!life_ && !removed_) life_ = std::make_shared<bool>();
    return life_;
}

}  // namespace pellvane
