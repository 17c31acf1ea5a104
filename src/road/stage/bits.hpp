#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/picture.hpp"
#include "engine/physics/physics.hpp"

namespace pellvane {

class Random;
class Stage;

/// What a thrown bit does when it lands on its lane.
enum class BitTag {
    none,        ///< Stays a body.
    blood_gib,   ///< Stains the road, and settles at its second landing.
    sticky_bit,  ///< Settles without stains.
    bone,        ///< Stays a body.
};

/// The `tag` of a display object that sounds like a piece of the truck when it lands, whether or not it is a bit.
inline constexpr char kTruckDebrisTag[] = "truck_debris";

/// The stage's note on one loose object. It lasts until the object is removed, culled or taken off the list.
struct StageBit {
    Ref<DisplayObject> object;
    Ref<DisplayObject> img;  ///< What shots hit, when that is not the whole object.
    int lane = 0;
    BitTag tag = BitTag::none;
    std::string save;            ///< The picture under which it goes into the stain file.
    bool road_bound = false;     ///< Lies on the road and moves with it.
    bool ignore = false;         ///< Shots pass it by.
    bool stays_in_lane = false;  ///< Settles at its lane's depth instead of on the floor.
    bool squashable = false;     ///< Once it has settled, the truck's wheels run `on_hit`.
    Callback on_hit;             ///< When a shot or a blast finds it.
    Callback on_tap;             ///< When a touch begins near it.
    Callback update;             ///< Every frame.

    // Kept by the stage.
    int bounce_count = 2;
    int resting_frames = 0;
    bool remove_body = false;
    bool listed = true;

    bool live() const { return listed && object.alive(); }
    Bounds box() const { return (img ? img : object)->content_bounds(); }
};

using BitRef = std::shared_ptr<StageBit>;

/// A picture to throw into a lane as a body.
struct Piece {
    std::string image;
    int lane = 0;
    Point at;
    std::optional<Point> velocity;  ///< Px/s; by default up to 300 either way on each axis.
    std::optional<double> spin;     ///< Degrees/s; by default a random tumble.
    BitTag tag = BitTag::sticky_bit;
    double scale = 1;
    bool bouncy = true;  ///< Otherwise it lands dead and slides.
    bool saved = false;  ///< Goes into the stain file once it has settled.
};

/// Everything loose on a stage that is not an entity: gibs, stains, drops, garnish, skid marks. It lands them, lets
/// them settle on the road and removes them when they have left the screen.
class Bits {
public:
    explicit Bits(Stage& stage);

    /// Lists any object: `add({.object = crack, .road_bound = true})`. A road-bound one starts moving with the road.
    BitRef add(StageBit bit);
    /// A still picture in a lane, by default just off the right edge on its baseline. Null for an unknown lane.
    BitRef spawn_bit(const std::string& image, int lane, std::optional<double> x = {}, std::optional<double> y = {});
    /// Null for an unknown lane, which is logged.
    BitRef throw_piece(const Piece& piece);
    /// A picture at the back of the floor that moves with the road and goes into the stain file.
    BitRef lay_stain(const std::string& image, Point at);
    /// Takes it off the list and leaves it on screen. Removing the object takes it off the list too.
    void remove_bit(const DisplayObject& object);

    std::vector<BitRef> get_bits_within_bounds(const Bounds& box, std::optional<int> lane = {}) const;
    /// A copy, oldest first.
    std::vector<BitRef> all() const;

private:
    friend class Stage;

    void update();
    void move_with_road();
    void clear();
    void visit(StageBit& bit);
    BitRef find(const DisplayObject& object) const;
    void on_collision(const CollisionEvent& event);
    void land(DisplayObject& object);
    void sound_debris();
    void settle(StageBit& bit);
    void count_rest(StageBit& bit);
    void squash_under_wheels(StageBit& bit);

    Stage& stage_;
    std::vector<BitRef> bits_;
    Ms next_debris_sound_{0};
};

/// A random vector of whole numbers: up to `reach` either way on each axis, or between two corners.
Point scatter(Random& rnd, double reach);
Point scatter(Random& rnd, Point low, Point high);

/// Runs `on_hit` of each bit that is still there.
void hit_bits(const std::vector<BitRef>& bits);

}  // namespace pellvane
