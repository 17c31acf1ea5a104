/*
 * Carries out the leap, the killing and the death effects that creatures call with themselves as
 * the argument. `leap_at` and `splash_pus` go on after they return, through tweens that finish in
 * a callback, so what those callbacks hold has to last until then.
 */
#include "road/creatures/moves.hpp"

#include "core/core.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr int kLeapSegments = 10;
constexpr Ms kLeapTime = 400ms;
constexpr Point kTakeOffHandle{0, -200};
constexpr Point kDescentHandle{75, -175};
constexpr Point kDodgedOffset{0, -20};

constexpr char kPus[] = "_gfx/effects/blowout_pus.png";
constexpr Ms kSplashTime = 100ms;
// Above the lane's baseline.
constexpr double kSplashHeight = 45;
constexpr double kPuddleHeight = 15;

}  // namespace

void leap_at(Entity& creature, Point target, std::function<void(bool on_truck)> on_landing) {
    creature.has_attacked = creature.airborne = creature.ignore_truck = true;
    creature.cancel_tweens();
    creature.stage().entities.change_entity_lane(creature, creature.truck().current_lane);

    // The target is fixed at take-off and does not follow the truck, so the lanes are compared on
    // landing; a truck that is gone counts as dodged. The flags are cleared before the callback so
    // that a creature that missed can move on at once, and stay set after a hit. The creature is
    // held by reference and must outlast the 400 ms flight.
    const auto land = [&creature, on_landing] {
        const StageTruck* truck = creature.stage().truck();
        const bool on_truck = truck && truck->current_lane == creature.lane;
        if (!on_truck) {
            creature.airborne = creature.ignore_truck = false;
            attacks::show_dodged(creature.stage(), creature.position() + kDodgedOffset);
        }
        on_landing(on_truck);
    };
    const Point from = creature.position();
    creature.services.core.transition_curve(
        creature, generate_curve(kLeapSegments, {from, from + kTakeOffHandle, target + kDescentHandle, target}),
        {.time = kLeapTime, .on_complete = land});
}

void kill_all_on(const Entity& burrower) {
    const EntityList& entities = burrower.stage().entities;
    for (const Ref<Entity>& victim :
         entities.get_entities_within_bounds(burrower.content_bounds(), burrower.lane, &burrower)) {
        victim->take_damage(DamageAmount::max());
    }
}

void burst_from_picture(const Entity& entity) {
    // `y` is the baseline, so half the picture's height is taken off to reach its middle.
    spawn_bit_explosion(entity, {entity.x, entity.y - entity.image->content_height() / 2});
}

void splash_pus(const Entity& entity, double scale) {
    Stage& stage = entity.stage();
    const Ref<Picture> pus =
        stage.floor->add_picture(kPus, {.x = entity.x, .y = entity.y - kSplashHeight, .scale = 0.1});
    // Carries the puddle along with the road while it spreads: at a stage speed of 0.2 that is 20
    // units to the left in 100 ms. After that the stage's bits take over.
    pus->tween({.x = entity.x - stage.current_speed() * kSplashTime.count(),
                .y = entity.y - kPuddleHeight,
                .scale = scale,
                .time = kSplashTime,
                .easing = ease::out_sine,
                .on_complete = [&stage, &pus = *pus] { stage.bits.add({.object = &pus, .road_bound = true}); }});
}

void explode_in_lane(const Entity& entity, double scale) {
    Stage& stage = entity.stage();
    const StageLane* lane = stage.find_lane(entity.lane);
    if (!lane) return;
    const Ref<Sprite> explosion = add_explosion(*lane->group, {.at = entity.position(), .scale = scale});
    make_single_shot(*explosion);
    stage.move_with_stage(*explosion);
}

}  // namespace pellvane
