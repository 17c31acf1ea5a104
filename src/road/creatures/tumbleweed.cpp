/*
 * Drives a tumbleweed with two motions at once: the stage carries it along the road, while a chain
 * of tweens lifts and lowers it. start_move sets off both, and each finished bounce starts the
 * opposite one. A bounce may also take it to a neighbouring lane, to the lower number when rising
 * and to the higher when falling.
 */
#include "core/core.hpp"
#include "road/creatures/bystander.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane::creatures {

namespace {

constexpr double kBounceHeight = 30;
constexpr Ms kBounceTime = 500ms;
constexpr Ms kLaneHopTime = 1433ms;
constexpr double kRollPerBounce = -70;

/// Bounces along the road and from lane to lane. Its origin is its centre, which it rolls about.
class Tumbleweed : public Bystander {
public:
    using Bystander::Bystander;

    // The callback is left unused, since the weed starts its own motion here.
    void start_move(Callback) override {
        stage().move_with_stage(*this, speed);
        bounce(true);
    }
    /// The wind that drives it does not care what the road does.
    void move(bool) override {}

private:
    // With the origin at the picture's middle, y has to rise by half the height to keep the lower
    // edge on the lane. A picture 60 tall is raised by 30.
    void custom_init() override {
        image->anchorY = 0.5;
        y -= image->height() / 2;
        hit_rect->y = 0;
    }

    void bounce(bool rising) {
        const int step = rising ? -1 : 1;
        // At the edge of the roadway the lane test fails, and the weed bounces in place.
        const bool changes_lane = services.core.rnd(1, 100) >= 50 && stage().is_roadway(lane + step);
        if (changes_lane) stage().entities.change_entity_lane(*this, lane + step);
        // Read after the lane change, so it uses the new lane. With that lane at 400 and a picture
        // 60 tall, a rising hop ends at 340 and a falling one at 370.
        const double in_new_lane = stage().lane(lane).y - image->height() / 2 - (rising ? kBounceHeight : 0);
        const Ms time = changes_lane ? kLaneHopTime : kBounceTime;
        tween({.y = changes_lane ? in_new_lane : y + step * kBounceHeight,
               .time = time,
               .easing = rising ? ease::out_quad : ease::in_quad,
               .on_complete = [this, rising] { bounce(!rising); }});
        // The roll grows with the time: a plain bounce turns the picture by -70, a lane hop by
        // about -201.
        image->tween({.rotation = kRollPerBounce * (time / kBounceTime), .delta = true, .time = time});
    }
};

}  // namespace

void add_tumbleweed(EntityRegistry& registry) {
    EntityDefinition tumbleweed =
        inanimate({.id = "entity_tumbleweed",
                   .name = "Tumbleweed",
                   .name_id = "#tumbleweed",
                   .make = make_entity<Tumbleweed>,
                   .image = roadside_file("tumbleweed/tumbleweed.png"),
                   .speed = 0.05,
                   .min_damage = 0,
                   .max_damage = 0,
                   .hit_box = kGenerousHitBox,
                   .ignore_hammer = true,
                   .unique_gibs = numbered_pictures(roadside_file("tumbleweed/tumbleweed_bit_"), 1, 3),
                   .child_friendly = true,
                   .death_sound = "tumbleweed-hit"});
    // Set on the result because inanimate() clears it.
    tumbleweed.flammable = true;
    registry.add(std::move(tumbleweed));
}

}  // namespace pellvane::creatures
