/*
 * Ties the physics interface to Box2D: lengths are converted at its boundary, a b2Body leads back
 * to its Body through its user data, and both contact callbacks go through note.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics.hpp"

namespace pellvane {

inline constexpr double kPixelsPerMetre = 30;

// Narrows to Box2D's floats; 45 px becomes 1.5 m.
inline b2Vec2 to_metres(Point pixels) {
    return {static_cast<float>(pixels.x / kPixelsPerMetre), static_cast<float>(pixels.y / kPixelsPerMetre)};
}

inline Point to_pixels(b2Vec2 metres) {
    return {metres.x * kPixelsPerMetre, metres.y * kPixelsPerMetre};
}

// The cast is unchecked, so the user data must hold a live Body's address.
inline Body& owner_of(b2Body& body) {
    return *reinterpret_cast<Body*>(body.GetUserData().pointer);
}

/// The simulation, and the contacts of its last step.
struct Physics::World final : b2ContactListener {
    enum class State { stopped, running, paused };

    void BeginContact(b2Contact* contact) override { note(CollisionEvent::Phase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(CollisionEvent::Phase::ended, *contact); }
    void note(CollisionEvent::Phase phase, b2Contact& contact);

    b2World simulation{b2Vec2_zero};
    State state = State::stopped;
    std::vector<CollisionEvent> contacts;
};

}  // namespace pellvane
