/*
 * Ties a vehicle's body, wheels, gun, upgrades, health and wreck into one display group that a
 * stage can drive, hit and query. A swerve first looks for something impassable in the target
 * lane, then either costs health or glides the truck into that lane's group; a knock pushes it
 * back and a second tween brings it home. Damage goes to the vitals, and death hides the body and
 * bursts the wreck, whose pieces then answer for the front, the hitbox and the target. The free
 * functions at the end build the saved truck or a still picture of one.
 */
#include "road/truck/truck.hpp"

#include <algorithm>
#include <cmath>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/stage/debug_outline.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/front_tools.hpp"
#include "road/truck/hud_controller.hpp"

namespace pellvane {

namespace {

// One unit of gas lasts about 30 s (1 / 0.033).
constexpr double kGasPerSecond = 0.033;
constexpr int kFirstLane = 2;

constexpr Ms kLaneChangeTime = 500ms;
/// The tyres go on marking that long in the new lane, and leave a streak along it that a swerve down shows.
constexpr Ms kSkidRunOut = 300ms;
// How far above the target lane's baseline the search for blockers reaches.
constexpr double kBlockerHeight = 60;
constexpr double kSwerveDamage = 0.1;  ///< Of the maximum health.

constexpr double kKnockback = 30;
constexpr Ms kKnockbackTime = 250ms;
constexpr double kReturnSpeed = 20;  ///< Px/s.

constexpr Point kWreckGravity{0, 12};
constexpr char kBurningSound[] = "gameover-burning";

constexpr Point kWheelContact{0, 25};
constexpr Point kFanIntake{53, 25};

}  // namespace

Truck::Truck(Group& parent, StageServices& of_services, const TruckData& of_data, const TruckOptions& options)
    : Group(parent),
      services(of_services),
      core(of_services.core),
      data(of_data),
      kind(options.kind),
      in_town(options.in_town) {
    can_fire_gun = true;
    gun.init_weapon(options.weapon);
    for (const std::string& part : options.parts) upgrades.add_upgrade(part);
    if (in_town) hatch = look.chassis_group->add<TruckHatch>(look.to_whole_pixels(data.shutter_pos), look.art.shutter);
    decals.refresh_decals();
    if (kind == TruckKind::player && !options.still) {
        // The refresh reads the saved weapon, which belongs to the player, so another kind of
        // truck that listened would swap its own gun for the player's.
        core.messages.add_message<msg::WeaponRefresh>(*this,
                                                      [this] { gun.init_weapon(get_current_truck_weapon(core)); });
    }
}

void Truck::init_stats() {
    // A lane set beforehand is kept; 0 stands for none chosen yet.
    if (current_lane == 0) current_lane = kFirstLane;
    current_speed = 1;
    stats.max_fuel = data.gas;
    stats.fuel_consumption_rate = kGasPerSecond;
    // Comes last, so that a hook called while old damage is replayed finds the speed and fuel
    // stats already set.
    vitals.init();
}

void Truck::init_hud(TruckHudController& controller) {
    hud_controller_ = &controller;
    controller.init(*this);
}

void Truck::init_physics(Group& group) {
    colliders_.emplace(*this, group);
}

void Truck::on_removed() {
    // The pointer is cleared before the call, so nothing that runs during the shutdown reaches the
    // controller through this truck.
    if (hud_controller_) std::exchange(hud_controller_, nullptr)->shutdown();
    // The sound starts in initiate_death, so only a wreck has it to stop.
    if (destroyed) services.kit.sound.stop(kBurningSound);
    colliders_.reset();
    // A hook may hold a Ref to this truck.
    on_death = next_stage = nullptr;
    start_turbo = nullptr;
}

void Truck::update() {
    Stage* road = stage();
    if (destroyed || !road) return;
    if (upgrades.hammer()) work_hammer(*this, *road);
    if (upgrades.has(kMonsterScoop)) work_scoop(*this, *road);
}

void Truck::pause() {
    gun.end_shot();
    freeze();
}

// Driving.

void Truck::drive(int direction) {
    if (destroyed) return;
    look.start_bounce();
    wheels.turn(direction);
    upgrades.set_puff(direction != 0);
    // Reversing leaves the exhaust as it was; a direction of 0 switches it off.
    if (direction >= 0) look.set_exhaust(direction > 0);
    current_speed = 1;
}

// Has no check for a wreck, unlike drive, because switch_everything_off calls it after `destroyed`
// has been set.
void Truck::stop() {
    look.stop_bounce();
    wheels.turn(0);
    upgrades.set_puff(false);
    look.set_exhaust(false);
    current_speed = 0;
}

bool Truck::shift_lane(int step, Callback on_done) {
    Stage* road = stage();
    const int target = current_lane + step;
    // A lane that the stage does not have refuses the move, which is what holds the truck at the
    // outermost lanes.
    if (no_lane_changes || destroyed || empty || !road || !road->find_lane(target)) return false;
    // Reported before the search for blockers, so a swerve that ends in a crash is reported as
    // well.
    road->report_step_action("do_lane_change");
    if (crashes_into_lane(*road, target)) return false;
    glide_to_lane(road->lane(target), std::move(on_done));
    // Changes as the glide starts, not when it ends, so a second swerve in mid-glide counts from
    // the new lane: two quick moves down from lane 2 aim at 3 and then 4.
    current_lane = target;
    return true;
}

bool Truck::crashes_into_lane(Stage& road, int lane) {
    const double baseline = road.lane(lane).y;
    // The box is as long as the truck and lies beside it: for a baseline at y 200 it spans y 140
    // to 200.
    const Bounds beside{get_back(), baseline - kBlockerHeight, get_front().x, baseline};
    if (core.switches.debug_draw_bounds) flash_outline(road, beside, {1, 0, 0}, 1500ms);

    const auto entities = road.entities.get_entities_within_bounds(beside, lane);
    const auto blocker = std::ranges::find_if(entities, [](const Ref<Entity>& entity) { return entity->impassable; });
    if (blocker == entities.end()) return false;
    take_damage(kSwerveDamage, (*blocker)->definition.name_id);
    core.shake_display(3);
    // True makes shift_lane give up the move, so the truck pays with health and stays in its old
    // lane.
    return true;
}

void Truck::glide_to_lane(const StageLane& lane, Callback on_done) {
    if (can_skid) skid.start({.image = kSwerveMark});
    services.kit.sound.play("change-lanes");
    // Joins the new lane's group before the glide, so it belongs to that lane all the way across.
    lane.group->insert(0, *this);
    // Drops a glide still under way, so that two tweens do not pull at y together.
    lane_transition_.cancel();
    const auto arrive = [this, on_done = std::move(on_done)] {
        // `can_skid` is read again here, since it may have changed during the half second of the
        // glide.
        if (can_skid) skid.run_out(kSkidRunOut);
        if (on_done) on_done();
    };
    lane_transition_ =
        tween({.y = lane.y, .time = kLaneChangeTime, .easing = ease::in_out_quad, .on_complete = arrive});
}

void Truck::apply_hit_knockback() {
    const bool rolling = stage() && stage()->current_speed() > 0;
    // A truck whose x is already half its width or more below 0 is pushed no further, which limits
    // how far repeated hits drive it back: at a width of 120 that is from x -60 on. A stage that
    // is not rolling gives no knock either.
    if (ending || no_knockback || destroyed || !rolling || x <= -content_width() / 2) return;
    cancel_knockback();
    // The push is relative, so hits add up: a second one at x -30 aims for -60. Push and return
    // share one handle, so cancel_knockback ends whichever is running.
    truck_movement_ = tween(
        {.x = -kKnockback, .delta = true, .time = kKnockbackTime, .easing = ease::out_quad, .on_complete = [this] {
             transition_to_normal_speed();
         }});
}

void Truck::transition_to_normal_speed() {
    cancel_knockback();
    // The time follows the distance, which keeps the speed the same from anywhere: 30 px at 20
    // px/s take 1.5 s.
    truck_movement_ = tween({.x = normal_x_, .time = 1s * (std::abs(normal_x_ - x) / kReturnSpeed)});
}

// Harm.

void Truck::take_damage(DamageAmount amount, const std::string& source) {
    vitals.take_damage(amount, {.source = source});
}

void Truck::distort(bool on) {
    if (!destroyed) on ? wobble_.start() : wobble_.stop();
}

Point Truck::anchor_point() const {
    // The wobble shifts the anchor instead of x and y, which leaves those to the lane and
    // knockback tweens.
    return Group::anchor_point() + wobble_.anchor_point();
}

void Truck::initiate_death() {
    // The flag is set before anything else, so a second call ends here and whatever the steps
    // below call already sees a wreck.
    if (std::exchange(destroyed, true)) return;
    services.kit.sound.play("truck-destroyed");
    services.kit.sound.play(kBurningSound);
    services.progress.analyze.died(data.truck_id);
    switch_everything_off();
    vanish();
    // Gravity changes only for a truck that got colliders from init_physics, so this test has to
    // come before they are reset.
    if (colliders_) engine().physics.set_gravity(kWreckGravity);
    colliders_.reset();
    if (stage()) wreck.burst(*stage());
}

void Truck::switch_everything_off() {
    wobble_.cancel();
    cancel_tweens();
    stop();
    // TruckSkid::start refuses a wreck, but a skid already running would go on stamping.
    skid.stop();
    gun.stop_firing = true;
    switch_off_flamethrower();
    if (upgrades.has(kRocketLauncher)) upgrades.toggle_upgrade(kRocketLauncher, false);
}

// The body is hidden, not removed, because get_back still measures the chassis, and a wreck
// without pieces still uses the chassis and the hitbox for its target and bounds.
void Truck::vanish() {
    look.chassis->isVisible = look.fender_group->isVisible = look.shadow->isVisible = false;
    if (driver.sprite()) driver.sprite()->isVisible = false;
    if (hatch) hatch->isVisible = false;
    gun.hide();
    decals.remove_damage();
}

// Where it is. A wreck without pieces answers as the truck did.

Point Truck::get_front() const {
    return wreck.pieces().empty() ? position() + look.mount_point(MountPoint::A) : wreck.front();
}

double Truck::get_back() const {
    return look.chassis->content_bounds().xMin;
}

std::vector<Bounds> Truck::get_hitbox() const {
    if (wreck.pieces().empty()) return {look.hitbox->content_bounds()};
    std::vector<Bounds> boxes;
    // Each piece has its own box, so a shot through the gap between two pieces does not count as
    // inside the hitbox.
    for (const auto& piece : wreck.pieces()) boxes.push_back(piece->content_bounds());
    return boxes;
}

DisplayObject& Truck::get_target_object(std::optional<Point> attacker) const {
    return wreck.pieces().empty() ? *look.chassis : wreck.piece_for(attacker);
}

Point Truck::point_on(const DisplayObject& object) {
    // Scatters the point by up to a fifth of the object's size either way from its local origin: a
    // width of 100 gives -20 to 20 across.
    const double across = object.content_width() / 5;
    const double down = object.content_height() / 5;
    return object.local_to_content({core.rnd(-across, across), core.rnd(-down, down)});
}

std::array<Point, 2> Truck::wheel_contacts() const {
    return {wheels.front().local_to_content(kWheelContact), wheels.back().local_to_content(kWheelContact)};
}

std::optional<Point> Truck::get_bit_magnet() const {
    const auto fan = upgrades.picture_of(kMeatFan);
    if (!fan || destroyed) return std::nullopt;
    return fan->local_to_content(kFanIntake);
}

// For the stage. A truck without a HUD, such as the title's, neither earns nor spends.

void Truck::switch_off_flamethrower() {
    if (upgrades.has(kFlamethrower)) upgrades.toggle_upgrade(kFlamethrower, false);
}

void Truck::add_cash(int amount) {
    if (hud_controller_) hud_controller_->add_cash(amount);
}

void Truck::add_scrap(int amount) {
    if (hud_controller_) hud_controller_->add_scrap(amount);
}

void Truck::add_propane(int amount) {
    if (hud_controller_) hud_controller_->add_propane(amount);
}

std::optional<Point> Truck::get_hud_icon_location(LootCategory category) const {
    // With the other categories ruled out here, the choice below only has to tell cash from scrap.
    const bool counted = category == LootCategory::cash || category == LootCategory::scrap;
    if (!hud_controller_ || !counted) return std::nullopt;
    return hud_controller_->hud.get_hud_icon_location(category == LootCategory::cash ? HudKey::cash : HudKey::scrap);
}

void Truck::debug_kill() {
    take_damage(DamageAmount::max(), TruckHit{.source = "The Creator", .ignore_debug = true});
}

void Truck::debug_heal() {
    vitals.set_health(stats.max_health);
}

void Truck::debug_set_tank(bool full) {
    if (hud_controller_) hud_controller_->set_fuel(full ? stats.max_fuel : 0);
}

Ref<Truck> add_current_truck(StageServices& services, Group& parent, bool in_town) {
    Core& core = services.core;
    // The saved truck's getters are used only once this shows that a game has one.
    if (!core.inv.getItem<CurrentTruck>()) {
        // No game is in progress, as when the credits run from the title: the first truck, as it comes.
        const TruckData& first = *get_truck_data(initial_truck);
        return parent.add<Truck>(
            services, first, TruckOptions{.in_town = in_town, .weapon = first.weapon, .parts = first.default_upgrades});
    }
    const TruckOptions options{
        .in_town = in_town, .weapon = get_current_truck_weapon(core), .parts = get_current_truck_parts(core)};
    return parent.add<Truck>(services, get_current_truck_data(core), options);
}

Truck* truck_of(const Stage& stage) {
    // Also null when the stage's truck is a StageTruck of another class.
    return dynamic_cast<Truck*>(stage.truck());
}

Ref<Snapshot> new_truck_snapshot(StageServices& services, Group& parent, const TruckData& data, Size size,
                                 std::optional<TruckOptions> options) {
    if (!options) options = {.weapon = data.weapon, .parts = get_current_truck_parts(services.core)};
    // Set on a caller's options too, so the truck in a picture does not listen for weapon
    // refreshes.
    options->still = true;
    const auto snapshot = parent.add<Snapshot>(size);
    const auto truck = snapshot->group().add<Truck>(services, data, *options);
    const Bounds box = truck->local_bounds();
    // Only the height is fitted, so a long truck may reach past the width. A box 72 high in a
    // picture 36 high gives 0.5; a box centre at (60, -36) then puts the truck at (-30, 18), which
    // brings that centre to the group's origin.
    const double scale = size.height / box.height();
    truck->place({.at = -box.centre() * scale, .scale = scale});
    // A phone may have dropped the picture while the game was away.
    snapshot->listen(services.engine.resumed, [&picture = *snapshot] { picture.invalidate(); });
    return snapshot;
}

}  // namespace pellvane
