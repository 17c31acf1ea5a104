#pragma once

#include <optional>

#include "core/weapons.hpp"
#include "engine/display/sprite.hpp"

namespace pellvane {

class Stage;
class StageTruck;
struct StageServices;

struct GunShot {
    ProjectileKind kind = ProjectileKind::bullet;
    Point from;
    Point to;
    std::optional<DamageRange> damage;  ///< By default that of the kind of shot.
};

namespace projectile {

/// One pull of the trigger. Bullets and pellets hit at once; shells fly first.
void fire(Stage& stage, const GunShot& shot);
/// Launches a rocket, which hurts every entity on the stage when it lands, and gives its sprite.
Ref<Sprite> create_missile(Stage& stage, Point from, Point to);

}  // namespace projectile

/// The streak of a bullet, for one frame.
void draw_tracer(Stage& stage, Group& layer, Point from, Point to);
void spawn_bullet_impact(Stage& stage, Point at);

/// An explosion in the foreground that stands on the point, rides the road and removes itself.
Ref<Sprite> spawn_explosion(Stage& stage, Point at, double scale = 1);

/// The flamethrower's flame, held by its left edge and lit from the start. It burns what it covers in the truck's lane
/// and uses up the propane.
class Flame : public Sprite {
public:
    Flame(Group& parent, StageServices& services);

    /// Lets it die down; it then removes itself.
    void stop();

private:
    void begin_burn();
    void burn();
    void use_propane(StageTruck& truck);

    StageServices& services_;
    Handle hit_timer_;
};

/// The hammer on the truck's front, held by the foot of its handle.
class Hammer : public Picture {
public:
    Hammer(Group& parent, StageServices& services, bool in_town);

    /// Swings, and kills what stands just ahead of the truck in that lane. `on_done` runs at the blow.
    void on_fire(int lane, Callback on_done = {});
    bool hammering() const { return hammering_; }

private:
    void smash(int lane);

    StageServices& services_;
    bool hammering_ = false;
};

}  // namespace pellvane
