/*
 * Ties a display object to a Box2D body and converts pixels and degrees to metres and radians and
 * back. follow_object carries moves made to the object into the body before a step, and
 * drive_object writes the outcome back afterwards. Both keep last_position_ and last_rotation_,
 * the placing last exchanged, which tells the game's moves from the simulation's.
 */
#include "engine/physics/world.hpp"

namespace pellvane {

Body::Body(Physics& physics, DisplayObject& object, b2Body& body)
    : physics_(physics),
      object_(object),
      body_(body),
      last_position_(object.position()),
      last_rotation_(object.rotation) {
    // Box2D holds this address for the life of the body, so a Body must not change its place in
    // memory.
    body_.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

Body::~Body() {
    // Box2D does not allow this during a step, so a Body must not be destroyed from a contact
    // callback.
    physics_.world_->simulation.DestroyBody(&body_);
}

BodyType Body::type() const {
    if (body_.GetType() == b2_staticBody) return BodyType::fixed;
    return body_.GetType() == b2_dynamicBody ? BodyType::dynamic : BodyType::kinematic;
}

void Body::set_type(BodyType type) {
    if (type == BodyType::fixed) return body_.SetType(b2_staticBody);
    body_.SetType(type == BodyType::dynamic ? b2_dynamicBody : b2_kinematicBody);
}

Point Body::velocity() const {
    return to_pixels(body_.GetLinearVelocity());
}

void Body::set_velocity(Point velocity) {
    // A velocity that is infinite or not a number is ignored and the old one stays.
    if (to_metres(velocity).IsValid()) body_.SetLinearVelocity(to_metres(velocity));
}

double Body::spin() const {
    return to_degrees(body_.GetAngularVelocity());
}

void Body::set_spin(double degrees_per_second) {
    body_.SetAngularVelocity(static_cast<float>(to_radians(degrees_per_second)));
}

void Body::set_gravity_scale(double scale) {
    body_.SetGravityScale(static_cast<float>(scale));
}

void Body::set_damping(double linear, double angular) {
    body_.SetLinearDamping(static_cast<float>(linear));
    body_.SetAngularDamping(static_cast<float>(angular));
}

void Body::allow_sleep(bool allowed) {
    body_.SetSleepingAllowed(allowed);
}

bool Body::awake() const {
    return body_.IsAwake();
}

void Body::apply_impulse(Point impulse, Point at) {
    // A move made since the last step has to reach the body first, or the impulse would act on its
    // old place.
    follow_object();
    body_.ApplyLinearImpulse({static_cast<float>(impulse.x), static_cast<float>(impulse.y)}, to_metres(at), true);
}

void Body::follow_object() {
    if (object_.position() == last_position_ && object_.rotation == last_rotation_) return;
    last_position_ = object_.position();
    last_rotation_ = object_.rotation;
    if (!to_metres(last_position_).IsValid() || !std::isfinite(last_rotation_)) return;
    body_.SetTransform(to_metres(last_position_), static_cast<float>(to_radians(last_rotation_)));
    body_.SetAwake(true);
}

void Body::drive_object() {
    // A sleeping or fixed body has not moved, so its object is left alone.
    if (body_.GetType() == b2_staticBody || !body_.IsAwake()) return;
    object_.set_position(last_position_ = to_pixels(body_.GetPosition()));
    object_.rotation = last_rotation_ = to_degrees(body_.GetAngle());
}

}  // namespace pellvane
