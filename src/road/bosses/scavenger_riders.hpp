#pragma once

#include "road/stage/entity.hpp"
#include "road/stage/services.hpp"

namespace pellvane {

inline constexpr char kBomberId[] = "entity_bomber";
inline constexpr char kChainsawRiderId[] = "entity_chainsaw";

/// One of the scrap gang. He stands inside the vehicle's chassis, so his x and y are not the stage's.
class Rider : public Entity {
public:
    using Entity::Entity;

    /// Starts the attacks that he makes of his own accord, if any.
    virtual void begin_attacks() {}
    void stop_attacks() { throw_timer_.cancel(); }

    void move(bool first) override;
    bool take_damage(DamageAmount amount, const HitOptions& options = {}) override;

protected:
    void sprite_listener(const SpriteEvent& event) override;
    void on_hit(DamageAmount amount, const HitOptions& options) override;
    void on_death(const HitOptions& options) override;

    Handle throw_timer_;
};

/// Lobs dynamite at the truck's lane, at a pace of his own.
class Bomber : public Rider {
public:
    using Rider::Rider;

    void begin_attacks() override;
    void attack() override;

private:
    void sprite_listener(const SpriteEvent& event) override;
    void release_dynamite();
};

/// All show: he can throw himself at the truck, but nobody ever tells him to.
class ChainsawRider : public Rider {
public:
    using Rider::Rider;

    void attack() override;

private:
    void custom_init() override;
    void sprite_listener(const SpriteEvent& event) override;
    void crouch();
    void leap();
    void land();
};

}  // namespace pellvane
