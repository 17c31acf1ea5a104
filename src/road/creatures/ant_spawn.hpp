#pragma once

#include "road/stage/entity.hpp"

namespace pellvane {

/// "entity_antspawn". It lies buried for two seconds, bursts out, killing whatever stands on its mound, and then spits
/// acid down its own lane.
class AntSpawn : public Entity {
public:
    using Entity::Entity;

    /// Cuts the wait short, if it is still buried.
    void emerge_now();

    void start_move(Callback go) override;
    bool can_attack() override;
    void attack() override;

private:
    void custom_init() override;
    void sprite_listener(const SpriteEvent& event) override;
    void on_hit(DamageAmount amount, const HitOptions& options) override;
    void spit();

    Handle emerge_timer_;
};

}  // namespace pellvane
