/*
 * Swallows what passes over a hole in the road, while the inherited WheelTrap logic handles the
 * truck's wheels. Each update collects entities and loose bits within the picture's bounds on the
 * pit's own lane, then keeps those that fit between the sides of the shaft. A swallowed object
 * first leaves its stage collection, then becomes a child of the shaft, and sinks there for half a
 * second before it is removed. The shaft is created in custom_init, which has to run before the
 * first update.
 */
#include "core/collision.hpp"
#include "core/display/outlined_object.hpp"
#include "engine/engine.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/creatures/wheel_trap.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::creatures {

namespace {

constexpr double kBiteDamageShare = 0.2;

constexpr Size kShaftSize{130, 500};
// With this centre the shaft covers x from -60 to 70 and y from -508 to -8.
constexpr Point kShaftCentre{5, -258};
constexpr Ms kSinkTime = 500ms;
constexpr double kBitFall = 100;

// Only direct children of a group are searched. A loose object that is not a group is left as it
// is.
void stop_glowing(DisplayObject& loose) {
    const Group* group = loose.as_group();
    if (!group) return;
    for (const Ref<DisplayObject>& child : group->children()) {
        if (auto* glow = dynamic_cast<OutlinedObject*>(child.get())) glow->remove_outlined_pulse();
    }
}

/// The hole that a boss leaves in the road. It bites the truck's wheels and, unless its owner sets `no_update`,
/// swallows whatever else comes over it.
class Pit : public WheelTrap {
public:
    using WheelTrap::WheelTrap;

    DamageAmount deal_damage(BlowOptions) override { return kBiteDamageShare; }

    void update() override {
        const Bounds mouth = image->content_bounds();
        for (const Ref<Entity>& entity : stage().entities.get_entities_within_bounds(mouth, lane, this)) {
            // On a road that stands still, the ant boss comes up in its own pits.
            if (entity->airborne || entity->do_remove || entity->custom_behavior) continue;
            const Bounds body = entity->internal_box();
            // The height can be 0 because over_shaft compares x alone.
            if (over_shaft(Bounds::around(body.centre(), {body.width() / 2, 0}))) swallow(*entity);
        }
        for (const BitRef& bit : stage().bits.get_bits_within_bounds(mouth, lane)) {
            // A bit is measured by its full picture, not by a narrowed box as an entity is.
            if (over_shaft(bit->object->content_bounds())) swallow_bit(*bit->object);
        }
    }

private:
    void custom_init() override {
        sprite->show_frame(sprite->frame_count());
        shaft_ = add_container(kShaftSize, {.at = kShaftCentre});
    }
    // Empty on purpose: sprite events and hits have no effect on a pit.
    void sprite_listener(const SpriteEvent&) override {}
    void on_hit(DamageAmount, const HitOptions&) override {}

    bool catches(const Truck&, const DisplayObject& wheel) const override {
        return doesAABBContainPoint(wheel.local_to_content(), internal_box());
    }

    // Both comparisons are strict. Over a shaft from 100 to 230, a box from 110 to 220 counts, but
    // one from 100 to 220 does not.
    bool over_shaft(const Bounds& box) const {
        const Bounds shaft = shaft_->content_bounds();
        return box.xMin > shaft.xMin && box.xMax < shaft.xMax;
    }

    // Tweens go first, since a running one would keep writing positions meant for the old parent.
    // The position is converted through content space before the insert, while parent() is still
    // the old parent, so the object does not jump on screen.
    void take_into_shaft(DisplayObject& object) {
        object.cancel_tweens();
        object.set_position(shaft_->content_to_local(object.parent()->local_to_content(object.position())));
        shaft_->insert(object);
    }

    void swallow(Entity& victim) {
        engine().log.info("Removing Entity: " + victim.name);
        stage().entities.remove_entity(victim);
        victim.knock_airborne();
        // Checked after both calls above, because a victim that is already gone must not be put
        // back on display in the shaft.
        if (victim.removed()) return;
        // No hop, swing or burn of its own may get it out again.
        victim.cancel_timers();
        victim.can_kill = false;
        take_into_shaft(victim);
        // The tween is relative: a victim 80 tall sinks by 80, its own height.
        victim.tween(
            {.y = victim.height(), .delta = true, .time = kSinkTime, .easing = ease::in_quad, .on_complete = [&victim] {
                 victim.cleanup();
             }});
    }

    void swallow_bit(DisplayObject& loose) {
        stage().bits.remove_bit(loose);
        stop_glowing(loose);
        // Velocity and spin have to be read before remove_body. A sideways velocity of 60 gives a
        // drift of 30; a bit without a body sinks straight down and does not turn.
        const Body* body = loose.body();
        const double drift = body ? body->velocity().x / 2 : 0;
        const double turn = body ? body->spin() : 0;
        loose.remove_body();
        take_into_shaft(loose);
        loose.tween(
            {.x = drift, .y = kBitFall, .rotation = turn, .delta = true, .time = kSinkTime, .on_complete = [&loose] {
                 loose.remove();
             }});
    }

    /// The air above the hole: what sinks out of it is no longer drawn.
    Ref<Container> shaft_;
};

}  // namespace

void add_pit(EntityRegistry& registry) {
    EntityDefinition pit = inanimate({.id = "entity_antboss_pit",
                                      .name = "Ant Boss Pit",
                                      .name_id = "#pothole",
                                      .make = make_entity<Pit>,
                                      .animation = {mutant_file("antboss/antboss_atlas.png"),
                                                    {{"emerge", frame_names("antboss_spawning_", 1, 9, 2), 760ms, 1}}},
                                      .health = 100000,
                                      .internal_box = BoxShape{.w = 0.5},
                                      .can_kill = false,
                                      .ignore_truck = true,
                                      .ignore_hammer = true});
    // inanimate() turns no_update on whatever the record says, so it is cleared on the result; the
    // pit swallows things in update().
    pit.no_update = false;
    registry.add(std::move(pit));
}

}  // namespace pellvane::creatures
