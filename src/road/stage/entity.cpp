/*
 * Puts an entity together from its definition and moves it, either along the road or about the
 * background. On a stage, build makes the look and runs custom_init; start then sets it walking,
 * and update sends it into another lane once. A wanderer has no stage and instead repeats
 * background_move, each walk starting the next when it ends. Both share the look made by
 * build_look, in which the art faces left at a positive xScale. new_icon draws the same
 * definitions as still pictures.
 */
#include "road/stage/entity.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

// Building an entity, and how it gets about. Its fighting is in entity_combat.cpp.

namespace pellvane {

namespace {

constexpr char kFallbackPicture[] = "_gfx/ui/window_icon.png";
constexpr Ms kTurnTime = 200ms;
// A lane change is two tweens of this length, so it takes 400 ms in all.
constexpr Ms kHalfLaneShift = 200ms;
/// The share of the screen's width at which it picks its lane.
constexpr double kSwerveLine = 0.75;

constexpr Ms kWanderTurnTime = 150ms;
// Multiplied by the speed to give the least distance worth walking: at 0.1 px per ms, 15 px.
constexpr Ms kShortestWander = 150ms;
constexpr int kWanderDraws = 10;

/// Null for a definition that names no picture.
Ref<DisplayObject> add_look(Group& parent, const EntityDefinition& definition) {
    // The first match wins, so a definition with sequences becomes a sprite even if it also names
    // a frame or an image.
    if (!definition.animation.animations.empty()) return parent.add_sprite(definition.animation);
    if (!definition.frame.empty()) return parent.add_frame(definition.animation, definition.frame);
    if (!definition.image.empty()) return parent.add_picture(definition.image);
    return nullptr;
}

Ref<DisplayObject> add_fallback_look(Group& parent) {
    parent.engine().log.print("No image found for entity!");
    return parent.add_picture(kFallbackPicture);
}

}  // namespace

Entity::Entity(Group& parent, const EntitySetup& setup)
    : Group(parent), services(setup.services), definition(setup.definition), stage_(setup.stage) {
    name = definition.name;
    set_position(setup.at);
}

Entity::~Entity() = default;

Ref<Entity> Entity::build(Group& parent, const EntitySetup& setup) {
    const auto make = setup.definition.make ? setup.definition.make : make_entity<Entity>;
    const Ref<Entity> entity = make(parent, setup);
    // Done here and not in the constructor, because customize_entity_group is virtual and a base
    // constructor would not reach the derived version. custom_init comes after it and can count on
    // the image and the boxes.
    entity->build_look();
    if (setup.stage) {
        entity->custom_init();
        // For the object log; wanderers of the background have none.
        entity->DisplayObject::id = setup.definition.id;
    }
    return entity;
}

// The order matters: the image must exist before add_box, which takes its sizes from it. Setting
// anchorY to 1 puts the feet on the group's origin.
void Entity::build_look() {
    image = add_look(*this, definition);
    sprite = dynamic_cast<Sprite*>(image.get());
    if (sprite) listen(sprite->events, [this](const SpriteEvent& event) { sprite_listener(event); });
    if (!image) image = customize_entity_group();
    image->anchorY = 1;
    effects = add_group();
    hit_rect = add_box(definition.hit_box);
    internal_rect = add_box(definition.internal_box);
}

Ref<DisplayObject> Entity::customize_entity_group() {
    return add_fallback_look(*this);
}

// The shape's w and h are shares of the entity's size: a w of 0.5 on an entity 120 px wide gives
// 60 px. The offsets are in pixels, counted from the middle of the picture. The box is invisible
// and only measured; without a shape, hit_box and internal_box use the whole image.
Ref<DisplayObject> Entity::add_box(const std::optional<BoxShape>& shape) {
    if (!shape) return nullptr;
    return add_rect({shape->w * width(), shape->h * height()},
                    {.x = shape->x_off, .y = shape->y_off - image->height() / 2, .alpha = 0});
}

StageTruck& Entity::truck() const {
    return *stage_->truck();
}

Bounds Entity::hit_box() const {
    return (hit_rect ? hit_rect : image)->content_bounds();
}

Bounds Entity::internal_box() const {
    return (internal_rect ? internal_rect : image)->content_bounds();
}

void Entity::play_animation(std::string_view sequence) {
    if (sprite) sprite->play(sequence);
}

void Entity::play_sound(const std::string& sound) const {
    services.kit.sound.play_named(sound);
}

void Entity::start() {
    start_move([this] { move(true); });
}

void Entity::start_move(Callback go) {
    play_animation("move");
    // A kind without that sequence plays the one that it has.
    if (sprite) sprite->play();
    go();
}

void Entity::move(bool) {
    face_left();
    stage().move_with_stage(*this, speed);
}

// A turn still under way is cut short and snapped back, or its tween would go on turning the image
// away. A finished turn is undone with a tween of its own.
void Entity::face_left() {
    if (flipping_.active()) {
        flipping_.cancel();
        image->xScale = 1;
    } else if (image->xScale < 0) {
        image->tween({.xScale = 1, .time = kTurnTime, .easing = ease::in_out_quad});
    }
}

void Entity::flip() {
    // The handle is kept so that face_left can cancel the turn.
    flipping_ = image->tween({.xScale = -image->xScale, .time = kTurnTime, .easing = ease::in_out_quad});
}

void Entity::update() {
    if (has_shifted || airborne || x >= kSwerveLine * services.core.env.W) return;
    // Set before the step is known, so an entity that stays in its lane does not try again. On a
    // screen 1000 px wide this happens once x drops below 750.
    has_shifted = true;
    shift_lane(lane + swerve_step());
}

// Aims for a lane next to the truck's. From lane 4 with the truck in lane 2, the step is -2 / 2 =
// -1; one lane away, it stays. In the truck's own lane, or three or more away, it steps to either
// side at random, or away from the road's edge if one side is no roadway.
int Entity::swerve_step() const {
    const int to_truck = truck().current_lane - lane;
    if (std::abs(to_truck) == 1) return 0;
    if (std::abs(to_truck) == 2) return to_truck / 2;
    if (!stage().is_roadway(lane - 1)) return 1;
    if (!stage().is_roadway(lane + 1)) return -1;
    return services.core.rnd() > 0.5 ? -1 : 1;
}

void Entity::shift_lane(int to_lane) {
    if (to_lane == lane) return;
    const StageLane* target = stage().checked_lane(to_lane);
    if (!target) return;
    engine().log.info(fmt::format("Shifting {} to lane {}", name, to_lane));
    shifting_to = to_lane;
    // The stage's list changes at once, while the picture takes both halves to arrive; shifting_to
    // stays set until then.
    stage().entities.change_entity_lane(*this, to_lane);
    const auto second_half = [this, baseline = target->y] {
        tween({.y = baseline, .time = kHalfLaneShift, .easing = ease::out_quad, .on_complete = [this] {
                   shifting_to.reset();
               }});
    };
    // The first half ends midway, speeding up, and the second slows down into the lane: from y 300
    // to 400 they meet at 350.
    tween({.y = (y + target->y) / 2, .time = kHalfLaneShift, .easing = ease::in_quad, .on_complete = second_half});
}

bool Entity::should_remove() {
    // An entity 80 px wide goes once x is below -80. The first test spares measuring the width
    // while x is not negative.
    return x < 0 && x < -width();
}

void Entity::knock_airborne() {
    play_animation("airborne");
    // While this is set, update changes no lane, attack does nothing and the default on_hit leaves
    // the sequence alone.
    airborne = true;
}

void Entity::background_init() {
    background_move();
    if (!sprite) return;
    // A random first frame keeps wanderers of one kind from moving in step.
    sprite->show_frame(services.core.rnd(sprite->frame_count()));
    sprite->play();
}

void Entity::background_move() {
    // The walking time below is divided by the speed, so zero cannot go on.
    if (speed == 0) return engine().log.error("Cannot move entity in the background with no speed!");
    const double target = pick_wander_target(speed * kShortestWander.count());
    face_wander_target(target);
    // A smaller, more distant wanderer takes longer: 300 px at speed 0.1 and scale 0.5 is 6000 ms.
    tween({.x = target, .time = Ms{std::abs(target - x) / speed / saved_scale}, .on_complete = [this] {
               background_move();
           }});
}

double Entity::pick_wander_target(double least_distance) {
    // Keeps the whole body inside: in an area 400 px wide, a wanderer of 100 px goes at most 150
    // px from the centre.
    const double reach = (wander_area.width() - content_width()) / 2;
    double target = x;
    // The target starts at x, so at least one draw is made. If none of the draws is far enough,
    // the last one is used.
    for (int draw = 0; draw < kWanderDraws && std::abs(target - x) <= least_distance; ++draw) {
        target = wander_area.centre().x + (2 * services.core.rnd() - 1) * reach;
    }
    return target;
}

void Entity::face_wander_target(double target_x) {
    if (target_x < x && xScale < 0) tween({.xScale = saved_scale, .time = kWanderTurnTime});
    if (target_x > x && xScale > 0) tween({.xScale = -saved_scale, .time = kWanderTurnTime});
}

Ref<Group> new_icon(StageServices& services, Group& parent, std::string_view id) {
    const EntityDefinition* definition = services.definitions.find(id);
    // Checked before the group is made, so an unknown id leaves nothing behind in the parent.
    if (!definition) {
        services.engine.log.error(fmt::format("Unable to create new icon. No entity found by id {}.", id));
        return nullptr;
    }
    const Ref<Group> icon = parent.add_group();
    if (definition->custom_icon) {
        definition->custom_icon(services, *icon);
    } else if (!definition->icon_frame.empty()) {
        icon->add_frame(definition->animation, definition->icon_frame);
    } else if (!add_look(*icon, *definition)) {
        add_fallback_look(*icon);
    }
    return icon;
}

}  // namespace pellvane
