#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/object.hpp"

class b2Body;

namespace pellvane {

class Physics;

/// Two bodies collide when each one's category is in the other's mask.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;

    friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

enum class BodyType { fixed, dynamic, kinematic };

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    CollisionFilter filter;
    /// A convex polygon of 3 to 8 corners in the object's own coordinates, in either winding. Without it or a radius,
    /// the shape is the object's unscaled box.
    std::vector<Point> shape;
    std::optional<double> radius;
    bool isSensor = false;
};

/// Drives its object's own x, y and rotation, so bodies that should meet need parents that lie on one another. Moving
/// the object by hand or by a tween moves the body. Velocities are px/s and degrees/s.
class Body {
public:
    Body(Physics& physics, DisplayObject& object, b2Body& body);
    Body(const Body&) = delete;
    ~Body();

    BodyType type() const;
    void set_type(BodyType type);
    Point velocity() const;
    void set_velocity(Point velocity);
    double spin() const;
    void set_spin(double degrees_per_second);
    void set_gravity_scale(double scale);
    void set_damping(double linear, double angular);
    void allow_sleep(bool allowed);
    bool awake() const;
    /// An impulse in kg m/s, at a point in the coordinates that the object's x and y are in.
    void apply_impulse(Point impulse, Point at);

private:
    friend class Physics;

    void follow_object();
    void drive_object();

    Physics& physics_;
    DisplayObject& object_;
    b2Body& body_;
    Point last_position_;
    double last_rotation_;
};

struct CollisionEvent {
    enum class Phase { began, ended };
    Phase phase;
    Ref<DisplayObject> object1;
    Ref<DisplayObject> object2;
};

/// The one physics world, at 30 px a metre. It starts out stopped.
class Physics {
public:
    Physics();
    ~Physics();

    /// Also ends a pause. `sleeping` lets bodies at rest stop being simulated.
    void start(bool sleeping = true);
    void pause();
    /// Takes every body away and puts gravity back to (0, 9.8).
    void stop();
    bool running() const;

    /// In m/s².
    void set_gravity(Point gravity);
    Point gravity() const;

    /// The objects with a shape whose box overlaps the region.
    std::vector<Ref<DisplayObject>> query_region(const Bounds& region);
    std::size_t body_count() const;

    /// Sent after the step, so listeners may do anything; not sent if either object has lost its body meanwhile.
    Signal<const CollisionEvent&> collision;
    /// Draws every shape's outline over the canvas.
    bool debug_draw = false;
    /// The outlines of all shapes, in the bodies' coordinates.
    std::vector<std::vector<Point>> outlines() const;

private:
    friend class Body;
    friend class DisplayObject;
    friend class Engine;

    std::unique_ptr<Body> make_body(DisplayObject& object, const BodyOptions& options);
    void step();

    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace pellvane
