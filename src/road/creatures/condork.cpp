/*
 * Flies a bird over its lane and has it let go of an egg once it is above the truck. On the road
 * its y is its height on screen, and a shadow kept in the stage's floor layer marks the lane it
 * belongs to. That shadow is a separate object with its own upkeep: update moves it, bob scales
 * it, and it goes with the bird on removal or passes to the falling body on death.
 */
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::creatures {

namespace {

constexpr char kShadow[] = "flyer_shadow.png";
constexpr Point kShadowOffset{7, -11};

constexpr double kFlyingHeight = 200;
constexpr double kBobHeight = 10;
constexpr Ms kBobTime = 1000ms;
constexpr Ms kFallTime = 1000ms;

// How far over the truck it is when it lets go of its egg.
constexpr double kPastFront = 20;
constexpr double kPastBack = 50;

constexpr double kWanderHeight = 150;
constexpr double kWanderSpeed = 0.07;

/// Flies high over its lane and drops one egg on the truck, and another when it is shot down. Its origin is its centre.
class Condork : public Entity {
public:
    using Entity::Entity;

    void start_move(Callback go) override {
        play_animation("move");
        update();
        bob(true);
        go();
    }

    void update() override {
        if (shadow_) shadow_->set_position(Point{x, stage().lane(lane).y} + kShadowOffset);
    }

    bool can_attack() override {
        const Truck* player = truck_of(stage());
        if (has_attacked || !player) return false;
        // Positive speed means flying left, so the bird is over the truck once its x has dropped
        // past the front: with the front at 300 it lets go below 280. Flying the other way with
        // the back at 100, it lets go above 150.
        return speed > 0 ? x < player->get_front().x - kPastFront : x > player->get_back() + kPastBack;
    }

    void attack() override {
        drop_egg(0);
        has_attacked = true;
    }

    void cleanup() override {
        engine().log.print("Cleaning up " + name);
        Entity::cleanup();
    }

    void background_init() override {
        // Here the entity stays at ground level and just its picture is raised, so the shadow can
        // be a child at the origin and needs no moving of its own.
        image->place({.y = -kWanderHeight, .anchorY = 0.5});
        speed = kWanderSpeed;
        add_picture(mutant_file(kShadow));
        Entity::background_init();
    }

private:
    void custom_init() override {
        play_sound("vulture-attack");
        ignore_truck = airborne = true;
        image->anchorY = 0.5;
        hit_rect->y = 0;
        y = kFlyingHeight;
        shadow_ = stage().floor->add_picture(mutant_file(kShadow));
        custom_health_pos = Point{image->content_width() / 2, -0.6 * image->content_height()};
    }

    void on_removed() override { shadow_.discard(); }

    void bob(bool up) {
        // The moves are relative, so up and down must be equal or the bird would drift; it swings
        // between 200 and 190.
        tween({.y = up ? -kBobHeight : kBobHeight,
               .delta = true,
               .time = kBobTime,
               .easing = ease::in_out_sine,
               .on_complete = [this, up] { bob(!up); }});
        // drop_body takes the shadow away while the bobbing may still be running.
        if (!shadow_) return;
        tween(*shadow_,
              {.xScale = up ? 0.8 : 1.1, .yScale = up ? 0.9 : 1.0, .time = kBobTime, .easing = ease::in_out_sine});
    }

    /// The egg falls straight down; `dodged_x` is only where a miss is announced.
    void drop_egg(double dodged_x) {
        if (!stage().truck()) return;
        // The truck's lane at the moment of release is used, not the bird's own.
        const int truck_lane = truck().current_lane;
        attacks::create_eggbomb(stage(), {.from = position(),
                                          .to = {dodged_x, stage().lane(truck_lane).y},
                                          .lane = truck_lane,
                                          .source = definition.name_id,
                                          .damage = DamageRange{min_damage, max_damage}});
    }

    void on_hit(DamageAmount, const HitOptions&) override {
        services.kit.sound.meat_shot();
        play_animation("hit");
    }

    void on_death(const HitOptions&) override {
        play_sound("vulture-death");
        drop_body();
        drop_egg(x);
    }

    /// The body outlives the entity: it takes over the shadow, and keeps the entity in memory for its burst.
    void drop_body() {
        const StageLane& below = stage().lane(lane);
        const Ref<Sprite> body = below.group->add_sprite(definition.animation, {.at = position(), .xScale = xScale});
        body->set_sequence("hit");
        // The exchange leaves shadow_ null, so on_removed no longer takes the shadow away; it now
        // goes when the body does.
        body->on_finalize([shadow = std::exchange(shadow_, nullptr)]() mutable { shadow.discard(); });
        // The Ref keeps the bird alive until landing. The body is held by plain reference, because
        // a Ref to it stored in its own tween would keep it alive through itself.
        const auto burst = [bird = Ref(this), &body = *body] {
            spawn_bit_explosion(*bird, body.position());
            body.remove();
        };
        body->tween({.y = below.y, .time = kFallTime, .easing = ease::in_quint, .on_complete = burst});
        body->tween({.x = services.core.rnd(20, 180), .delta = true, .time = 750ms, .easing = ease::in_quad});
        body->tween({.rotation = services.core.rnd(270, 540), .time = kFallTime});
    }

    Ref<Picture> shadow_;
};

}  // namespace

void add_condork(EntityRegistry& registry) {
    // No attack sequence is listed, since attack drops the egg without an animation.
    registry.add(
        mutant({.id = "entity_vulturebomb",
                .name = "Condork",
                .name_id = "#condork",
                .make = make_entity<Condork>,
                .animation = {mutant_file("vulturebomb/vulture_atlas.png"),
                              {{"move", frame_names("vulture_", 1, 7, 2), 1000ms}, hit_sequence("vulture_hit")}},
                .health = 350,
                .speed = 0.03,
                .min_damage = 40,
                .max_damage = 80,
                .hit_box = BoxShape{.w = 0.9, .h = 0.75},
                .ignore_hammer = true,
                .death_bits = {meat_drop("condorkmeat")},
                .unique_gibs = numbered_pictures(mutant_file("vulturebomb/vulture_piece_"), 1, 4),
                .background_sound = "vulture-attack"}));
}

}  // namespace pellvane::creatures
