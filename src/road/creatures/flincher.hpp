#pragma once

#include <string>

#include "road/stage/entity.hpp"

namespace pellvane {

/// A creature that flashes when it is hit, and then starts over whichever sequence it was showing.
class Flincher : public Entity {
public:
    using Entity::Entity;

protected:
    void on_hit(DamageAmount, const HitOptions&) override {
        if (sprite->sequence() != "hit") saved_sequence_ = sprite->sequence();
        play_animation("hit");
    }

    void sprite_listener(const SpriteEvent& event) override {
        if (event.phase == SpriteEvent::Phase::ended && event.sequence == "hit") play_animation(saved_sequence_);
    }

private:
    std::string saved_sequence_;
};

}  // namespace pellvane
