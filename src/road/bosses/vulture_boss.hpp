#pragma once

#include "road/bosses/ground_shadow.hpp"
#include "road/bosses/scripted_boss.hpp"
#include "road/stage/attacks.hpp"

namespace pellvane {

inline constexpr char kVultureBossId[] = "entity_vultureboss";

/// Buzzy. He dives over the truck's lane, swoops off dropping egg bombs, and comes round again. Shot down, he hangs in
/// the air for a second, tumbles to the road and bursts into cash.
class VultureBoss : public ScriptedBoss {
public:
    using ScriptedBoss::ScriptedBoss;

    /// A gentle hover of his picture, with his shadow breathing in step.
    void start_bob() { bob(true); }

private:
    void custom_init() override;
    void on_hit(DamageAmount amount, const HitOptions& options) override;
    void on_death(const HitOptions& options) override;

    void present();
    void swoop_attack();
    void swoop_return();
    void dive(Ms delay);
    void hand_over_in_mid_beat();
    Ref<DisplayObject> drop_egg(EggDrop drop);
    void bob(bool up);
    void tumble(Sprite& corpse);
    void spray_gore(Sprite& corpse);

    Weak<GroundShadow> shadow_;
};

}  // namespace pellvane
