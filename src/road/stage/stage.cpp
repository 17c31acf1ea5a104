/*
 * Runs the play field: it keeps the lanes and the truck, moves things with the road and pauses
 * them together. Lanes must be added before their colliders or the truck, which are refused with a
 * logged error if the lane is missing. Carried objects move by long tweens rather than by steps,
 * so a change of speed has to renew those tweens. The frame update drives bits, entities and
 * truck, in that order, and does nothing during a pause. The speed itself is kept through a pause,
 * although `current_speed` then reports 0.
 */
#include "road/stage/stage.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"

namespace pellvane {

namespace {

constexpr double kRoadTravel = 1.5 * kSpawnX;
constexpr double kStoppedRoadFactor = 3;
constexpr double kGroundHeight = 410;

constexpr double kColliderLeft = -1200;
constexpr double kColliderRight = 1336;
constexpr double kColliderThickness = 10;
constexpr double kColliderFriction = 0.75;

constexpr double kTipWidth = 300;
/// Keeps the whole bubble on screen, however far the truck has been knocked back.
constexpr double kTipLeftmostX = kTipWidth / 2 + 25;
/// From the edge of a tip's text to the run's corner button, which a long text's taller bubble would otherwise cover.
/// The bubble's own edge takes half of it.
constexpr double kTipButtonGap = 20;

}  // namespace

// The four layers are made in the order in which the header declares them, and later ones are
// drawn above earlier ones. Changing that order in the header would change what covers what.
Stage::Stage(Group& parent, StageServices& of_services)
    : Group(parent),
      services(of_services),
      floor(add_group()),
      lane_group(add_group()),
      foreground(add_group()),
      loot_layer(add_group()),
      visual_bounds{.xMin = -100, .yMin = -300, .xMax = kSpawnX, .yMax = services.core.env.H},
      ground_bounds{.xMin = 0,
                    .yMin = services.core.env.H - kGroundHeight,
                    .xMax = services.core.env.W,
                    .yMax = services.core.env.H} {
    name = "stage";
    services.core.inv.ensure<Statistics>();
}

void Stage::on_removed() {
    bits.clear();
    entities.clear();
    // The tip hangs on the display root, not on the stage, so it would otherwise stay on screen
    // after the stage is gone.
    message_group_.discard();
    // Drops the run's callbacks too, with whatever they hold.
    run = {};
}

// Gives the count after adding, so the first lane is number 1. The lanes lie in a deque, where
// adding at the end leaves pointers from `find_lane` valid.
int Stage::add_lane(double baseline, bool is_roadway, CollisionFilter bit_filter) {
    lanes_.push_back(
        {.y = baseline, .is_roadway = is_roadway, .group = lane_group->add_group(), .bit_filter = bit_filter});
    return lane_count();
}

// The upper edge lies on the lane's baseline, so thrown things come to rest where feet and wheels
// stand. It reaches well past both sides of the screen.
void Stage::add_lane_collider(int number, CollisionFilter filter) {
    const StageLane* found = find_lane(number);
    if (!found) return engine().log.error(fmt::format("Lane {} is not a valid lane index", number));
    const double top = found->y;
    const double bottom = top + kColliderThickness;
    const Ref<Group> collider = found->group->add_group();
    collider->tag = kLaneColliderTag;
    collider->add_body(
        {.type = BodyType::fixed,
         .friction = kColliderFriction,
         .filter = filter,
         .shape = {{kColliderLeft, top}, {kColliderRight, top}, {kColliderRight, bottom}, {kColliderLeft, bottom}}});
}

const StageLane* Stage::find_lane(int number) const {
    return number >= 1 && number <= lane_count() ? &lane(number) : nullptr;
}

const StageLane* Stage::checked_lane(int number) const {
    const StageLane* found = find_lane(number);
    if (!found) engine().log.error(fmt::format("Invalid lane index. {} was not found within the stage.", number));
    return found;
}

bool Stage::is_roadway(int number) const {
    const StageLane* found = find_lane(number);
    return found && found->is_roadway;
}

// A road that stands still or is paused refuses quietly, before the lane is looked at. A missing
// lane is logged and also gives false.
bool Stage::can_change_lanes(int number) const {
    if (current_speed() == 0) return false;
    if (!find_lane(number)) engine().log.warning(fmt::format("Lane {} is not a valid lane index.", number));
    return is_roadway(number);
}

void Stage::add_truck(StageTruck& truck, int lane_number) {
    const StageLane* found = find_lane(lane_number);
    if (!found) {
        return engine().log.error(
            fmt::format("Unable to add truck to stage, {} is not a valid lane index.", lane_number));
    }
    // Set only after the lane is found, so a failed call leaves any earlier truck in place. The
    // weak body is what tells `truck` whether the plain pointer may still be used.
    truck_ = &truck;
    truck_body_ = &truck.whole();
    truck.whole().y = found->y;
    found->group->insert(truck.whole());
    truck.current_lane = lane_number;
}

// Running tweens were timed for the old speed, so entities that are alive and the bits must start
// theirs again.
void Stage::set_speed(double speed) {
    speed_ = speed;
    for (const Ref<Entity>& entity : entities.all()) {
        if (entity.alive()) entity->move();
    }
    bits.move_with_road();
}

void Stage::move_with_stage(DisplayObject& object, double own_speed) {
    // Comes before the test for zero, so that an object with nothing to carry it halts instead of
    // keeping its old movement.
    object.cancel_tweens(kRoadMovement);
    // During a pause this is the speed that the road will resume at: the tween is held until then.
    const double total = speed_ == 0 ? own_speed * kStoppedRoadFactor : speed_ + own_speed;
    // Zero would also make the time below a division by zero.
    if (total == 0) return;
    // The distance is fixed at 1.5 * 1536 = 2304 px and the speed sets the time: at 0.5 px per ms
    // it takes 4608 ms. A negative total, from an own speed to the right that beats the road,
    // moves the object right.
    object.tween({.x = -kRoadTravel * sign(total),
                  .delta = true,
                  .time = Ms{kRoadTravel / std::abs(total)},
                  .tag = kRoadMovement});
}

void Stage::update() {
    if (paused_ || removed()) return;
    bits.update();
    entities.update();
    if (truck()) truck_->update();
}

void Stage::pause() {
    // A second pause changes nothing, and so one `resume` ends them all.
    if (std::exchange(paused_, true)) return;
    engine().log.info("Do stage pause");
    engine().physics.pause();
    for (const Ref<Group>& layer : {floor, lane_group, foreground}) layer->freeze();
    for (const Ref<Entity>& entity : entities.all()) entity->pause();
}

void Stage::resume() {
    // The flag is cleared even if the stage has been removed, but then physics and layers are left
    // alone.
    if (!std::exchange(paused_, false) || removed()) return;
    engine().log.info(fmt::format("Resuming the stage {}", speed_));
    engine().physics.start(false);
    for (const Ref<Group>& layer : {floor, lane_group, foreground}) layer->thaw();
    for (const Ref<Entity>& entity : entities.all()) entity->resume();
}

void Stage::report_step_action(std::string_view action) const {
    // A copy: the tutorial's last step clears the hook.
    if (const auto listener = run.doStepAction) listener(action);
}

void Stage::show_tip(std::string_view text_id) {
    if (!truck()) return;
    // Made on first use and again if it has been removed.
    if (!message_group_.alive()) message_group_ = engine().display.root().add_group({.name = "stage-tip"});
    const Group& body = truck_->whole();
    const double beside_button = run.corner_button ? run.corner_button->xMax + kTipButtonGap + kTipWidth / 2 : 0;
    // The rightmost of three centres wins: the truck's middle, the leftmost place that fits, 175
    // px plus the safe area, and the place beside the button. A button ending at x 160 asks for
    // 160 + 20 + 150 = 330.
    const double tip_x = std::max(
        {body.x + body.content_width() / 2, kTipLeftmostX + engine().platform.device().safe_area.left, beside_button});
    services.kit.ui.dialog(*message_group_, {.speechText = services.kit.strings.getString(text_id),
                                             .position = {tip_x, services.core.env.H - 90},
                                             .width = kTipWidth,
                                             .height = 150,
                                             .fontSize = 35,
                                             .notail = true,
                                             .dismissible = true,
                                             .customReadTime = 6s});
}

}  // namespace pellvane
