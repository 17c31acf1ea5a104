/*
 * Runs a Box2D world for display objects: it builds their bodies, steps them and reports their
 * collisions. In step, bodies first take over moves of their objects, then the simulation
 * advances, then objects take over the result, and only then are the contacts stored by note
 * emitted. Positions and sizes are converted between pixels and metres, while gravity passes
 * through unconverted. Bodies can be made while running or paused, but not while stopped.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/world.hpp"

namespace pellvane {

namespace {

constexpr Point kDefaultGravity{0, 9.8};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kCircleOutlineCorners = 16;
/// Box2D aborts on a polygon that is thinner than its own tolerance, so such shapes are refused first. In pixels.
constexpr double kLeastThickness = 0.5;

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether some three corners make a triangle that is thick enough across its longest side.
bool has_area(const std::vector<Point>& corners) {
    // The cross product over the longest side is the triangle's height on that side. Corners (0,
    // 0), (10, 0) and (5, 0.4) give 4 / 10 = 0.4, which is too thin. Picking a corner twice gives
    // 0, so fewer than three distinct corners never pass.
    for (const Point a : corners) {
        for (const Point b : corners) {
            for (const Point c : corners) {
                const double longest = std::max({(b - a).length(), (c - a).length(), (c - b).length()});
                if (longest > 0 && std::abs(cross(b - a, c - a)) / longest >= kLeastThickness) return true;
            }
        }
    }
    return false;
}

std::vector<Point> corners_of(const Bounds& box) {
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

/// The body sits at the object's x and y, which is `anchor` in the object's own coordinates.
std::unique_ptr<b2Shape> make_shape(const DisplayObject& object, const BodyOptions& options) {
    const Point anchor = object.local_transform().inverse().apply(object.position());
    if (options.radius) {
        // Written as a negation so that a radius that is not a number is refused too.
        if (!(*options.radius >= kLeastThickness)) return nullptr;
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = static_cast<float>(*options.radius / kPixelsPerMetre);
        // The circle is centred on the origin of the object's own coordinates, which lies at minus
        // the anchor as seen from the body.
        circle->m_p = to_metres(-anchor);
        return circle;
    }
    const std::vector<Point> corners = options.shape.empty() ? corners_of(object.local_bounds()) : options.shape;
    // Box2D has a fixed limit on corners. Testing it first also keeps the triple loop in has_area
    // short.
    if (corners.size() > b2_maxPolygonVertices || !has_area(corners)) return nullptr;
    std::vector<b2Vec2> vertices;
    // Box2D wants corners relative to the body: a box from (-20, -10) to (20, 10) with its anchor
    // at (-20, -10) becomes one from (0, 0) to (40, 20), in pixels.
    for (const Point corner : corners) vertices.push_back(to_metres(corner - anchor));
    if (!std::ranges::all_of(vertices, &b2Vec2::IsValid)) return nullptr;
    auto polygon = std::make_unique<b2PolygonShape>();
    // Box2D builds the convex hull of the corners, so a dent in the outline is filled.
    polygon->Set(vertices.data(), static_cast<int>(vertices.size()));
    return polygon;
}

b2FixtureDef make_fixture(const b2Shape& shape, const BodyOptions& options) {
    b2FixtureDef fixture;
    // Only a pointer is kept here, so the shape must live until CreateFixture has copied it.
    fixture.shape = &shape;
    fixture.density = static_cast<float>(options.density);
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    fixture.isSensor = options.isSensor;
    fixture.filter.categoryBits = options.filter.categoryBits;
    fixture.filter.maskBits = options.filter.maskBits;
    return fixture;
}

std::vector<Point> outline_of(const b2Body& body) {
    std::vector<Point> outline;
    // Relies on the one fixture that make_body gives a body; without any, this would follow a null
    // pointer.
    const b2Shape& shape = *body.GetFixtureList()->GetShape();
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        for (int i = 0; i < polygon.m_count; ++i)
            outline.push_back(to_pixels(body.GetWorldPoint(polygon.m_vertices[i])));
        return outline;
    }
    const Point centre = to_pixels(body.GetWorldPoint(static_cast<const b2CircleShape&>(shape).m_p));
    for (int i = 0; i < kCircleOutlineCorners; ++i) {
        // Sixteen corners lie 22.5 degrees apart.
        const double angle = to_radians(360.0 * i / kCircleOutlineCorners);
        outline.push_back(centre + Point{std::cos(angle), std::sin(angle)} * (shape.m_radius * kPixelsPerMetre));
    }
    return outline;
}

}  // namespace

// Bodies cannot be made or destroyed while Box2D is stepping, so the event is only stored here and
// listeners hear of it after the step.
void Physics::World::note(CollisionEvent::Phase phase, b2Contact& contact) {
    // Outside a step, a contact ends only because one of its bodies is being destroyed.
    if (!simulation.IsLocked()) return;
    contacts.push_back({phase, &owner_of(*contact.GetFixtureA()->GetBody()).object_,
                        &owner_of(*contact.GetFixtureB()->GetBody()).object_});
}

Physics::Physics() : world_(std::make_unique<World>()) {
    world_->simulation.SetContactListener(world_.get());
    set_gravity(kDefaultGravity);
}

Physics::~Physics() = default;

void Physics::start(bool sleeping) {
    // Going on after a pause keeps the earlier sleeping setting and ignores the argument.
    if (world_->state != World::State::paused) world_->simulation.SetAllowSleeping(sleeping);
    world_->state = World::State::running;
}

void Physics::pause() {
    // A stopped world must not become paused, since make_body would then accept bodies and start
    // would ignore its argument.
    if (running()) world_->state = World::State::paused;
}

// The first body is fetched anew each round, so the loop ends only because remove_body takes that
// body out of the world. Gravity returns to its default, and a later start begins without bodies.
void Physics::stop() {
    while (b2Body* body = world_->simulation.GetBodyList()) owner_of(*body).object_.remove_body();
    world_->state = World::State::stopped;
    set_gravity(kDefaultGravity);
}

bool Physics::running() const {
    return world_->state == World::State::running;
}

void Physics::set_gravity(Point gravity) {
    world_->simulation.SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

Point Physics::gravity() const {
    return {world_->simulation.GetGravity().x, world_->simulation.GetGravity().y};
}

std::vector<Ref<DisplayObject>> Physics::query_region(const Bounds& region) {
    struct Collector final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2AABB tight;
            fixture->GetShape()->ComputeAABB(&tight, fixture->GetBody()->GetTransform(), 0);
            // Box2D searches with enlarged boxes, so the exact box is compared again. It is still
            // a box: a circle can be found when only the corner of its box touches the region.
            if (b2TestOverlap(tight, box)) found.emplace_back(&owner_of(*fixture->GetBody()).object_);
            // True asks Box2D to go on to the next fixture.
            return true;
        }
        b2AABB box;
        std::vector<Ref<DisplayObject>> found;
    } collector;
    collector.box = {to_metres({region.xMin, region.yMin}), to_metres({region.xMax, region.yMax})};
    world_->simulation.QueryAABB(&collector, collector.box);
    return std::move(collector.found);
}

std::size_t Physics::body_count() const {
    return static_cast<std::size_t>(world_->simulation.GetBodyCount());
}

std::vector<std::vector<Point>> Physics::outlines() const {
    std::vector<std::vector<Point>> all;
    for (b2Body* body = world_->simulation.GetBodyList(); body; body = body->GetNext())
        all.push_back(outline_of(*body));
    return all;
}

std::unique_ptr<Body> Physics::make_body(DisplayObject& object, const BodyOptions& options) {
    b2BodyDef definition;
    definition.position = to_metres(object.position());
    definition.angle = static_cast<float>(to_radians(object.rotation));
    // The refusals here and below come before CreateBody, so a null result leaves nothing behind
    // in the world.
    if (world_->state == World::State::stopped || !definition.position.IsValid()) return nullptr;
    const std::unique_ptr<b2Shape> shape = make_shape(object, options);
    if (!shape) return nullptr;

    b2Body& simulated = *world_->simulation.CreateBody(&definition);
    auto body = std::make_unique<Body>(*this, object, simulated);
    body->set_type(options.type);
    const b2FixtureDef fixture = make_fixture(*shape, options);
    simulated.CreateFixture(&fixture);
    simulated.SetAwake(true);
    return body;
}

void Physics::step() {
    if (!running()) return;
    b2World& simulation = world_->simulation;
    // All bodies take over their objects' moves before the one step that lets them meet.
    for (b2Body* body = simulation.GetBodyList(); body; body = body->GetNext()) owner_of(*body).follow_object();
    simulation.Step(static_cast<float>(to_seconds(kStep)), kVelocityIterations, kPositionIterations);
    for (b2Body* body = simulation.GetBodyList(); body; body = body->GetNext()) owner_of(*body).drive_object();
    // The list is taken out first, so the loop runs over its own copy and the next step starts
    // with an empty one.
    for (const CollisionEvent& event : std::exchange(world_->contacts, {})) {
        // A listener for an earlier event may have removed a body, and later events that involve
        // its object are then dropped.
        if (event.object1->body() && event.object2->body()) collision.emit(event);
    }
}

}  // namespace pellvane
