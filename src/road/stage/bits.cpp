/*
 * Keeps the list of loose objects on a stage and takes them from throw to rest to removal.
 * Everything enters through `add`. Collision events reach `land`, which marks a bit, and the next
 * `update` settles it, runs its callbacks and erases it once it is no longer live. Taking a bit
 * off the list just clears `listed`; the vector shrinks nowhere but in `update` and `clear`, so a
 * callback can drop bits while the loop runs.
 */
#include "road/stage/bits.hpp"

#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/debug_outline.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr double kDefaultThrow = 300;
constexpr int kFramesToRest = 5;
constexpr Ms kDebrisSoundGap = 500ms;

bool is_lane_collider(const Ref<DisplayObject>& object) {
    return object->tag == kLaneColliderTag;
}

/// The callbacks may hold on to their own bit.
void let_go(StageBit& bit) {
    bit.listed = false;
    bit.on_hit = bit.on_tap = bit.update = nullptr;
}

}  // namespace

Bits::Bits(Stage& stage) : stage_(stage) {
    stage.listen(stage.engine().physics.collision, [this](const CollisionEvent& event) { on_collision(event); });
}

BitRef Bits::add(StageBit bit) {
    const BitRef added = std::make_shared<StageBit>(std::move(bit));
    // The caller still gets a bit to work with, but it is not kept, so no frame will visit it.
    if (stage_.removed()) return added;
    if (added->road_bound) stage_.move_with_stage(*added->object);
    return bits_.emplace_back(added);
}

BitRef Bits::spawn_bit(const std::string& image, int lane, std::optional<double> x, std::optional<double> y) {
    const StageLane* found = stage_.find_lane(lane);
    if (!found) return nullptr;
    const Ref<Group> holder = found->group->add_group({.x = x.value_or(kSpawnX), .y = y.value_or(found->y)});
    return add({.object = holder, .img = holder->add_picture(image), .lane = lane});
}

BitRef Bits::throw_piece(const Piece& piece) {
    const StageLane* lane = stage_.checked_lane(piece.lane);
    if (!lane) return nullptr;
    const BitRef bit = spawn_bit(piece.image, piece.lane, piece.at.x, piece.at.y);
    // Scales the picture inside the holder, while the body below goes on the holder itself.
    bit->img->set_scale(piece.scale);
    bit->tag = piece.tag;
    if (piece.saved) bit->save = piece.image;

    Body* body = bit->object->add_body(
        {.friction = piece.bouncy ? 1.0 : 0.0, .bounce = piece.bouncy ? 0.6 : 0.0, .filter = lane->bit_filter});
    // Without a body the bit stays listed as a still picture.
    if (!body) return bit;
    Random& rnd = stage_.services.core.rnd;
    // The default tumble lies between -120 and 100 degrees/s.
    body->set_spin(piece.spin ? *piece.spin : -100 + rnd(-20, 200));
    body->set_velocity(piece.velocity ? *piece.velocity : scatter(rnd, kDefaultThrow));
    body->allow_sleep(false);
    return bit;
}

BitRef Bits::lay_stain(const std::string& image, Point at) {
    const Ref<Picture> stain = stage_.floor->add_picture(image, {.at = at});
    // A new stain goes beneath the older ones and beneath bits that have settled on the floor.
    stain->to_back();
    return add({.object = stain, .save = image, .road_bound = true});
}

void Bits::remove_bit(const DisplayObject& object) {
    if (const BitRef bit = find(object)) bit->listed = false;
}

BitRef Bits::find(const DisplayObject& object) const {
    const auto found =
        std::ranges::find_if(bits_, [&](const BitRef& bit) { return bit->listed && bit->object == &object; });
    return found == bits_.end() ? nullptr : *found;
}

std::vector<BitRef> Bits::all() const {
    std::vector<BitRef> live;
    std::ranges::copy_if(bits_, std::back_inserter(live), &StageBit::live);
    return live;
}

std::vector<BitRef> Bits::get_bits_within_bounds(const Bounds& box, std::optional<int> lane) const {
    std::vector<BitRef> found;
    std::ranges::copy_if(bits_, std::back_inserter(found), [&](const BitRef& bit) {
        return bit->live() && !bit->ignore && (!lane || bit->lane == *lane) && doAABBsOverlap(bit->box(), box);
    });
    return found;
}

void Bits::move_with_road() {
    for (const BitRef& bit : bits_) {
        if (bit->live() && bit->road_bound) stage_.move_with_stage(*bit->object);
    }
}

void Bits::clear() {
    for (const BitRef& bit : std::exchange(bits_, {})) let_go(*bit);
}

void Bits::update() {
    // From the back, so that what a bit throws waits for the next frame.
    for (std::size_t i = bits_.size(); i-- > 0 && !stage_.removed();) {
        // The copied reference keeps the bit valid when a callback adds others and the vector
        // moves its contents.
        const BitRef bit = bits_[i];
        if (bit->live()) visit(*bit);
        if (bit->live() || stage_.removed()) continue;
        let_go(*bit);
        // Bits added during the visit stand behind this one, so the index still fits.
        bits_.erase(bits_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Bits::visit(StageBit& bit) {
    // Removing the object ends its `live` state, and `update` erases the bit straight after this
    // return.
    if (!doAABBsOverlap(bit.object->content_bounds(), stage_.visual_bounds)) return bit.object->remove();
    if (bit.remove_body) settle(bit);
    if (bit.resting_frames > 0) count_rest(bit);
    if (stage_.services.core.switches.debug_draw_bounds) flash_outline(stage_, bit.box(), colors::white);
    if (bit.update) bit.update();
    if (bit.squashable && bit.road_bound && bit.on_hit) squash_under_wheels(bit);
}

// Runs from the frame's update and not inside the collision event that set the mark. The body goes
// before the road takes over, so that physics and road do not both move the object. If the lane is
// not found, the bit goes to the floor.
void Bits::settle(StageBit& bit) {
    bit.remove_body = false;
    bit.resting_frames = 0;
    bit.road_bound = true;
    bit.object->remove_body();
    stage_.move_with_stage(*bit.object);
    const StageLane* lane = bit.stays_in_lane ? stage_.find_lane(bit.lane) : nullptr;
    (lane ? lane->group : stage_.floor)->insert(*bit.object);
}

void Bits::count_rest(StageBit& bit) {
    const Bounds box = bit.object->content_bounds();
    const Bounds below = Bounds::around({box.centre().x, box.yMax + 1}, {4, 2});
    // Where two strips meet, lying on both counts double.
    const auto strips = std::ranges::count_if(stage_.engine().physics.query_region(below), is_lane_collider);
    // `land` starts the count at 1. On one strip it goes 2, 3, 4, 5, 6 and marks the bit on the
    // fifth frame; on two it goes 3, 5, 7 and marks it on the third. A frame without contact sets
    // it to 0, and counting stops until the next landing.
    bit.resting_frames = strips > 0 ? bit.resting_frames + static_cast<int>(strips) : 0;
    if (bit.resting_frames > kFramesToRest) bit.remove_body = true;
}

void Bits::squash_under_wheels(StageBit& bit) {
    if (!stage_.truck_intact() || bit.lane != stage_.truck()->current_lane) return;
    const auto on_bit = [&](Point contact) { return doesDisplayObjContainPoint(contact, *bit.object); };
    // Runs again on each frame that a wheel is on the bit, for as long as the bit stays listed and
    // keeps its `on_hit`.
    if (std::ranges::any_of(stage_.truck()->wheel_contacts(), on_bit)) bit.on_hit();
}

void Bits::on_collision(const CollisionEvent& event) {
    if (event.phase != CollisionEvent::Phase::began) return;
    if (is_lane_collider(event.object1)) land(*event.object2);
    if (is_lane_collider(event.object2)) land(*event.object1);
}

void Bits::land(DisplayObject& object) {
    // Tested before the lookup, since such an object need not be a listed bit.
    if (object.tag == kTruckDebrisTag) return sound_debris();
    const BitRef bit = find(object);
    if (!bit || (bit->tag != BitTag::blood_gib && bit->tag != BitTag::sticky_bit)) return;
    // From the usual 2, the first landing leaves 1 and the second marks the bit. One that does not
    // bounce again settles through the resting count instead.
    if (--bit->bounce_count <= 0) bit->remove_body = true;
    bit->resting_frames = 1;
    Core& core = stage_.services.core;
    if (bit->tag == BitTag::blood_gib && !core.settings.less_gruesome) {
        lay_stain(kBloodStain, {object.x, object.y + core.rnd(-10, 10)});
    }
}

void Bits::sound_debris() {
    const Ms now = stage_.engine().now();
    // Pieces that land together make one sound: after one at 1000 ms, the next can come at 1500
    // ms.
    if (now < next_debris_sound_) return;
    next_debris_sound_ = now + kDebrisSoundGap;
    const std::string sound = stage_.truck() ? stage_.truck()->stage_traits().debris_sound : "";
    stage_.services.kit.sound.play_named(sound.empty() ? "hit-body" : sound);
}

Point scatter(Random& rnd, double reach) {
    // The range is a square, so a reach of 300 allows a diagonal of about 424.
    return scatter(rnd, {-reach, -reach}, {reach, reach});
}

Point scatter(Random& rnd, Point low, Point high) {
    const int x = rnd(low.x, high.x);
    return {x, rnd(low.y, high.y)};
}

void hit_bits(const std::vector<BitRef>& bits) {
    for (const BitRef& bit : bits) {
        // An earlier `on_hit` in the same list may have removed this bit.
        if (bit->live() && bit->on_hit) bit->on_hit();
    }
}

}  // namespace pellvane
