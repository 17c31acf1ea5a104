#pragma once

#include "road/bosses/scripted_boss.hpp"
#include "road/stage/attacks.hpp"

namespace pellvane {

inline constexpr char kDevilSonId[] = "entity_devilsonboss";

/// The last boss. It hatches, crows, and then stands and takes turns with an eye laser and dark matter, neither of
/// which can be dodged: the truck has to outshoot it.
class DevilSon : public ScriptedBoss {
public:
    using ScriptedBoss::ScriptedBoss;

    /// Of its picture once it has hatched.
    static constexpr double kScale = 1.5;

    /// What its laser shakes.
    Weak<DisplayObject> view;

    Point get_eye_position() const { return position() + eye(); }
    /// Winds down the laser or the dark matter, if one is under way.
    void stop_active_projectile();

    Bounds hit_box() const override;
    void pause() override;
    void resume() override;

private:
    void custom_init() override;
    void on_death(const HitOptions& options) override;

    void lie_in_egg();
    void crack(int shakes);
    void hatch(DisplayObject& egg);
    void charge_laser();
    void fire_laser();
    void end_laser();
    void pour_dark_matter();
    /// A share of one damage roll.
    int roll_part(int parts);

    Point eye() const;
    Ref<Group> add_glow(double radius, double ring_width, const Place& place);
    void charge_eyes();
    void eye_energy();

    Ref<LastingAttack> active_projectile_;
};

}  // namespace pellvane
