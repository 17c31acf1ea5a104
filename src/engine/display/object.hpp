#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.hpp"
#include "engine/display/paint.hpp"
#include "engine/display/ref.hpp"
#include "engine/input/events.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

class Body;
class Group;
class Painter;
class Texture;
struct BodyOptions;

/// Properties to set in one go; those not named stay as they are.
struct Place {
    std::optional<Point> at;  ///< x and y together.
    std::optional<double> x, y;
    std::optional<double> anchorX, anchorY;
    std::optional<double> scale;  ///< Both axes at once.
    std::optional<double> xScale, yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<bool> visible;
    std::optional<Color> fill;
    std::optional<std::string> name;
};

/// A picture whose brightness times alpha says how much of its object shows, centred on a point in the object's own
/// coordinates. Nothing shows outside it.
struct Mask {
    std::shared_ptr<Texture> texture;
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;
};

/// One node of the display tree, and the owner of the timers, tweens and listeners made through it.
///
/// An object is in the tree from its construction until `remove()`, which ends all that it owns. After that it is
/// inert, not dangling: reading, setting and removing it again are harmless. Its memory goes with the last Ref, and
/// never before the end of the step, so a member function may go on after removing its own object.
class DisplayObject : public Owner {
public:
    double x = 0, y = 0;
    double rotation = 0;            ///< Degrees, clockwise.
    double xScale = 1, yScale = 1;  ///< A negative scale mirrors.
    double alpha = 1;
    /// The share of the object's box that lies at (x, y). Groups ignore it unless `anchorChildren` is set.
    double anchorX = 0.5, anchorY = 0.5;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Lets it be touched while hidden or fully transparent.
    /// The colour of a shape or text; the tint of a picture; on a group, a tint over everything in it.
    Color fill = colors::white;
    BlendMode blendMode = BlendMode::normal;
    std::string name;  ///< For tutorials and scripts to find it by.
    std::string tag;
    std::string id;  ///< What it stands for, where it has such a name: an entity's kind, a scroll view's id.
    std::optional<Mask> mask;

    void place(const Place& place);
    Point position() const { return {x, y}; }
    void set_position(Point p) { x = p.x, y = p.y; }
    void translate(Point by) { set_position(position() + by); }
    /// Moves it by that much on the canvas, whatever the scale and rotation of the groups above it.
    void translate_on_canvas(Point by);
    void set_scale(double scale) { xScale = yScale = scale; }
    /// Loads `path` as the mask.
    void set_mask(const std::string& path);

    /// The unscaled box in its own coordinates, which for all but groups start at its centre whatever the anchor.
    Bounds local_bounds() const { return extent().value_or(Bounds{}); }
    double width() const { return local_bounds().width(); }
    double height() const { return local_bounds().height(); }
    /// Stretches a picture, shape or container. Other objects ignore it.
    virtual void set_size(Size) {}
    /// The upright box that it covers on the canvas.
    Bounds content_bounds() const;
    double content_width() const { return content_bounds().width(); }
    double content_height() const { return content_bounds().height(); }
    Point local_to_content(Point local = {}) const;
    Point content_to_local(Point content) const;
    /// From its own coordinates to its parent's, and to the canvas.
    Transform local_transform() const;
    Transform content_transform() const;

    /// Its placing now, and once the tweens that move it and the groups above it have landed: where a layout should
    /// expect what is still sliding or fading in.
    Pose pose() const { return {x, y, rotation, xScale, yScale, alpha}; }
    Pose resting_pose() const;
    Transform resting_content_transform() const;
    Bounds resting_content_bounds() const;
    /// Whether it will be shown once its tweens and those of the groups above it have landed.
    bool rests_shown() const;

    /// Null for the root and once removed.
    Group* parent() const { return parent_; }
    void to_front();
    void to_back();
    /// Visible and not fully transparent, and so are all the groups above it.
    bool shown() const;

    /// Takes it and all below it out of the tree, ends their timers, tweens, listeners, bodies and touch focus
    /// without completions, and sends `finalize`.
    void remove();
    bool removed() const { return removed_; }

    using Owner::tween;
    Handle tween(Tween tween) { return Owner::tween(*this, std::move(tween)); }

    /// Stops time for it and all below it: timers, tweens, frame listeners, sprites and emitters.
    void freeze() { frozen_ = true; }
    void thaw() { frozen_ = false; }
    bool held() const final;

    /// Listeners that last as long as the object; for another owner, `listen` to the signals below instead.
    Handle on_touch(Claimable<TouchEvent>::Listener listener) { return listen(touched(), std::move(listener)); }
    Handle on_tap(Claimable<TapEvent>::Listener listener) { return listen(tapped(), std::move(listener)); }
    Handle on_finalize(Callback listener) { return listen(finalize(), std::move(listener)); }
    /// Claims every touch and tap that reaches it, so that none gets to what lies behind.
    void block_input();

    Claimable<TouchEvent>& touched() { return signals().touched; }
    Claimable<TapEvent>& tapped() { return signals().tapped; }
    Signal<>& finalize() { return signals().finalize; }
    bool hears_touches() const { return signals_ && signals_->touched.has_listeners(); }
    bool hears_taps() const { return signals_ && signals_->tapped.has_listeners(); }

    /// Gives it a physics body in place of any it had; see physics/physics.hpp. Null if it has been removed, the world
    /// is stopped or the shape is degenerate.
    Body* add_body(const BodyOptions& options);
    /// Null without one. Ask each time instead of keeping the pointer.
    Body* body() const { return body_.get(); }
    void remove_body();

    /// Its box in its own coordinates; nothing for what takes no room (an empty group, an emitter).
    virtual std::optional<Bounds> extent() const = 0;
    /// Whether a point in its own coordinates lies on it.
    virtual bool covers(Point local) const;
    /// Draws it in its own coordinates; the painter has applied its transform, alpha, blend mode and mask.
    virtual void draw(Painter& painter) const = 0;
    virtual Group* as_group() { return nullptr; }
    const Group* as_group() const { return const_cast<DisplayObject*>(this)->as_group(); }

protected:
    /// Joins the front of `parent`. If that has been removed, the new object starts out removed too.
    explicit DisplayObject(Group& parent);
    ~DisplayObject() override;

    /// Runs once, at removal, when the object and all below it are already marked removed but still hang together.
    virtual void on_removed() {}
    /// The point of its own coordinates that lies at (x, y).
    virtual Point anchor_point() const;
    /// From its own coordinates to its parent's, were it placed so.
    Transform transform_at(const Pose& pose) const;

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend class Display;
    friend class Group;

    struct Signals {
        Claimable<TouchEvent> touched;
        Claimable<TapEvent> tapped;
        Signal<> finalize;
    };

    explicit DisplayObject(Engine& engine);

    Signals& signals();
    void mark_removed();
    void take_down();
    void retain() const { ++references_; }
    void let_go() const;
    std::weak_ptr<void> life() const;

    Group* parent_ = nullptr;
    std::unique_ptr<Signals> signals_;
    std::unique_ptr<Body> body_;
    mutable std::shared_ptr<void> life_;
    mutable int references_ = 0;
    bool removed_ = false;
    bool frozen_ = false;
    bool counted_ = false;
};

}  // namespace pellvane
