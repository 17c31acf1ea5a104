#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/display/sprite.hpp"
#include "road/stage/behavior_runner.hpp"
#include "road/stage/damage.hpp"
#include "road/stage/entity_definition.hpp"
#include "road/stage/health_bar.hpp"

namespace pellvane {

class Stage;
class StageTruck;

struct EntitySetup {
    StageServices& services;
    const EntityDefinition& definition;
    Stage* stage = nullptr;  ///< Null for a wanderer of the background.
    Point at;
};

/// Anything on the road that can be shot or run into. Its origin is where its feet touch the lane, and its art faces
/// left. By default it walks at the truck, swerves into the lane beside it, stops and strikes.
///
/// A kind with behaviour of its own derives from it, inherits the constructor (`using Entity::Entity;`), sets itself up
/// in `custom_init` and overrides what differs. Its timers and tweens (`after`, `every`, `tween`) stand still while the
/// stage is paused and end at its removal.
class Entity : public Group {
public:
    Entity(Group& parent, const EntitySetup& setup);
    ~Entity() override;

    /// Builds an entity of the definition's class, complete with its look; on a stage, also runs `custom_init`.
    static Ref<Entity> build(Group& parent, const EntitySetup& setup);

    StageServices& services;
    const EntityDefinition& definition;
    const std::string& id() const { return definition.id; }
    /// Wanderers have no stage.
    Stage& stage() const { return *stage_; }
    /// The player's truck. It is there in every call from the stage but `cleanup`; elsewhere ask `stage().truck()`.
    StageTruck& truck() const;

    // These start as in the definition.
    int health = definition.health;
    int max_health = definition.health;
    double speed = definition.speed;
    int min_damage = definition.min_damage;
    int max_damage = definition.max_damage;
    double drop_chance = definition.drop_chance;
    bool tracked = definition.tracked;
    bool show_health = definition.show_health;
    bool can_kill = definition.can_kill;
    bool flammable = definition.flammable;
    bool grounded = definition.grounded;
    bool impassable = definition.impassable;
    bool ignore_truck = definition.ignore_truck;
    bool ignore_hammer = definition.ignore_hammer;
    bool no_update = definition.no_update;

    int lane = 0;  ///< 0 until it is placed.
    bool airborne = false;
    bool ignore_scoop = false;
    bool custom_behavior = false;  ///< The stage neither rams it, culls it nor has it attack.
    bool dead = false;             ///< An `on_death` that clears it keeps the entity on the stage.
    bool do_remove = false;        ///< Leaves the stage's list unbooked, and stays on screen.
    bool burning = false;

    // The melee cycle.
    bool attacking = false;
    bool has_attacked = false;
    bool stopped_to_attack = false;
    bool has_flipped = false;
    bool has_shifted = false;
    std::optional<double> default_speed;  ///< Its speed before it stopped to attack.
    std::optional<int> lane_to_attack;
    std::optional<int> shifting_to;

    Ref<DisplayObject> image;
    Ref<Sprite> sprite;  ///< The same as `image`; null unless it is animated.
    Ref<Group> effects;
    Ref<DisplayObject> hit_rect;  ///< Null unless the definition shapes the box.
    Ref<DisplayObject> internal_rect;
    Ref<HealthBar> health_bar;  ///< A small one is made at the first hit, unless one was set before.
    std::optional<Point> custom_health_pos;
    BehaviorRunner behaviors{*this};

    // For whoever owns this one entity.
    Signal<> dying;                      ///< Sent just before `on_death`.
    Callback death_override;             ///< Runs in place of `on_death`.
    Callback death_notify;               ///< For a scripted death to call when it is over.
    std::function<bool()> removal_test;  ///< Asked in place of `should_remove`.

    /// Does nothing without a sprite or such a sequence.
    void play_animation(std::string_view sequence);
    /// Plays a sound field of a definition; nothing for an empty one.
    void play_sound(const std::string& sound) const;
    virtual Bounds hit_box() const;
    virtual Bounds internal_box() const;

    /// Starts a newly placed entity: `start_move`, then `move(true)`.
    void start();
    /// Must call `go`, now or later, or else start a motion of its own.
    virtual void start_move(Callback go);
    /// Rides the road at its own speed. Called again, with `first` false, whenever the road's speed changes.
    virtual void move(bool first = false);
    /// Every frame while it lives, unless `no_update`. By default it changes lane once as it nears the truck.
    virtual void update();
    virtual bool should_remove();
    virtual void shift_lane(int to_lane);
    virtual void flip();
    virtual void knock_airborne();
    /// The stage holds all timers, tweens and sprites by itself; these are for anything else, such as sounds.
    virtual void pause() {}
    virtual void resume() {}
    /// Called by the stage when it drops the entity, and at its shutdown. Removes the entity.
    virtual void cleanup() { remove(); }

    virtual bool can_attack();
    virtual void attack();
    virtual DamageAmount deal_damage(BlowOptions options = {});

    /// Gives true only for the hit that kills.
    virtual bool take_damage(DamageAmount amount, const HitOptions& options = {});
    /// Hits within 10 ms of each other rise as one number.
    void accumulate_damage(Point at, int amount);
    void display_health();

    // As a wanderer of the background.
    double saved_scale = 1;  ///< Its size for its depth, and the volume of its sounds.
    Bounds wander_area;      ///< In its parent's coordinates.
    virtual void background_init();
    virtual void background_move();

protected:
    /// Builds the look of a kind whose definition names no picture, inside the entity, and gives it.
    virtual Ref<DisplayObject> customize_entity_group();
    virtual void custom_init() {}
    virtual void sprite_listener(const SpriteEvent& event);
    /// After the damage and before the death test. A share has been turned into hit points.
    virtual void on_hit(DamageAmount amount, const HitOptions& options);
    virtual void on_death(const HitOptions& options);

    // The steps of the melee cycle, for kinds that time their blows differently.
    /// A blow at the lane that the truck was in when the swing began.
    void strike();
    /// Waits for the next swing, or walks on.
    void finish_swing();
    /// Goes back from "hit" to "attack" or "move".
    void recover_from_hit();
    void resume_walking();
    /// Whether it walks on once the truck is out of reach: by default everywhere but in a town.
    virtual bool walks_on() const;

    /// A point of the wander area, if it can find one further than `least_distance` away.
    double pick_wander_target(double least_distance);
    void face_wander_target(double target_x);

private:
    void build_look();
    Ref<DisplayObject> add_box(const std::optional<BoxShape>& shape);
    void face_left();
    int swerve_step() const;
    void turn_to_truck_behind();
    void await_next_swing();
    void play_hit_sound();
    void catch_fire();
    bool die(const HitOptions& options);

    Ref<Stage> stage_;
    Handle flipping_;
    Handle attack_timer_;
    Handle number_timer_;
    int running_total_ = 0;
    Ms next_hit_sound_{0};
};

template <std::derived_from<Entity> Kind>
Ref<Entity> make_entity(Group& parent, const EntitySetup& setup) {
    return parent.add<Kind>(setup);
}

/// The entity as its own class; null if it is of another.
template <std::derived_from<Entity> Kind>
Ref<Kind> entity_cast(const Ref<Entity>& entity) {
    return dynamic_cast<Kind*>(entity.get());
}

/// A still picture of that kind of entity, centred on the group's origin. An unknown id is logged and gives null.
Ref<Group> new_icon(StageServices& services, Group& parent, std::string_view id);

}  // namespace pellvane
