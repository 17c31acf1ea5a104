#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/weapons.hpp"
#include "engine/display/group.hpp"
#include "road/stage/damage.hpp"

namespace pellvane {

class Stage;

/// A blow or a shot at the truck. It lands where it was aimed, and hurts only if the truck is then in its lane.
struct EnemyAttack {
    Point from;
    Point to;
    int lane = 0;
    std::string source;                       ///< The killer that the death screen names.
    std::optional<DamageRange> damage;        ///< By default that of the kind of attack.
    std::function<DamageAmount()> do_damage;  ///< In place of a roll; must not rely on the attacker still existing.
};

struct EggDrop {
    bool stay = false;  ///< Falls straight down the screen instead of moving with the road.
    Ms time = 1000ms;
    bool drop_sound = true;
};

/// An effect that stays until it is stopped. Its boss deals the damage.
class LastingAttack : public Group {
public:
    explicit LastingAttack(Group& parent) : Group(parent) {}

    /// Winds it down; it then removes itself.
    virtual void on_stop() = 0;
};

/// Each of these launches at once and gives what flies, which removes itself; null, and logged, for an unknown lane.
namespace attacks {

/// The name of whatever flies. It lies in the group of the lane that it is aimed at.
inline constexpr char kShotName[] = "enemy-shot";

/// Tells the player that an attack has missed.
void show_dodged(Stage& stage, Point at);

/// Lands at once.
void create_melee(Stage& stage, const EnemyAttack& attack);
Ref<DisplayObject> create_dynamite(Stage& stage, const EnemyAttack& attack);
/// In a high arc.
Ref<DisplayObject> create_fireball(Stage& stage, const EnemyAttack& attack);
/// Straight and harmless, taking `factor` ms a px.
Ref<DisplayObject> create_strafe_fireball(Stage& stage, const EnemyAttack& attack, double factor = 1);
Ref<DisplayObject> create_line_fireball(Stage& stage, const EnemyAttack& attack);
/// Falls straight down and hatches a devil chick at `to`.
Ref<DisplayObject> create_devilson_egg(Stage& stage, const EnemyAttack& attack);
/// Falls to the height of `to` and blasts creatures and truck alike.
Ref<DisplayObject> create_eggbomb(Stage& stage, const EnemyAttack& attack, EggDrop drop = {});
/// Harmless itself: `on_process_hit` runs if it finds the truck, even when the attacker has gone meanwhile.
Ref<DisplayObject> create_stream_acidball(Stage& stage, const EnemyAttack& attack, bool big, Callback on_process_hit);
/// Flies level.
Ref<DisplayObject> create_acidball(Stage& stage, const EnemyAttack& attack);
Ref<LastingAttack> create_eye_laser(Stage& stage, Point from);
Ref<LastingAttack> create_darkmatter(Stage& stage, Point from);

}  // namespace attacks

}  // namespace pellvane
