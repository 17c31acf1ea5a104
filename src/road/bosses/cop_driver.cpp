/*
 * Animates the cop and works his gun. Weapons come in through create_weapon() and go out through
 * drop_weapon(), which also ends a volley under way. Ducking, rising, recoil and surprise are
 * tweens on the group around one fixed seat, and their completions chain the moves together.
 */
#include "road/bosses/cop_driver.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Point kSeat{130, -112};
constexpr double kRecoil = 15;
constexpr Ms kShotTime = 100ms;
constexpr Ms kRummageTime = 350ms;
constexpr double kStartledScale = 1.3;

}  // namespace

CopDriver::CopDriver(Group& chassis, Stage& road)
    : Group(chassis),
      stage_(road),
      laj_(add_picture(mutant_file("long_arm_jones/long_arm_jones.png"), {.anchorY = 1})),
      surprise_(add_picture(mutant_file("long_arm_jones/long_arm_surprise.png"), {.anchorY = 1, .visible = false})) {
    set_position(kSeat);
    // He goes behind the other parts of the chassis, so that they cover him when he ducks.
    to_back();
}

void CopDriver::set_mood(Mood mood) {
    laj_->isVisible = mood == Mood::normal;
    surprise_->isVisible = mood == Mood::surprise;
}

void CopDriver::create_weapon(std::string_view id) {
    drop_weapon();
    weapon_data_ = find_cop_weapon(id);
    if (!weapon_data_) return engine().log.error("Bad weapon id supplied to create_weapon: " + std::string(id));
    weapon_ = add_group({.at = weapon_data_->offset, .xScale = -weapon_data_->scale, .yScale = weapon_data_->scale});
    passive_ = weapon_->add_picture(weapon_data_->passive());
    active_ = weapon_->add_picture(weapon_data_->active(), {.visible = false});
}

void CopDriver::drop_weapon() {
    // The timer's shots read the weapon and its data, so it must be stopped before both are
    // cleared.
    fire_timer_.cancel();
    weapon_.discard();
    weapon_data_ = nullptr;
}

// The swap happens at the bottom of the duck, out of sight. With an empty id he still ducks and
// rises, but keeps what he holds.
void CopDriver::get_weapon(std::string id, Callback on_done) {
    duck([this, id = std::move(id), on_done = std::move(on_done)] {
        if (!id.empty()) create_weapon(id);
        rise(kRummageTime, on_done);
    });
}

void CopDriver::eject_weapon() {
    if (!weapon_data_) return;
    do_surprise();
    // The throw needs the weapon's data and its place on screen, so it comes before the drop.
    throw_onto_road(*weapon_data_, weapon_->local_to_content());
    drop_weapon();
}

void CopDriver::throw_onto_road(const CopWeapon& weapon, Point from) {
    const BitRef bit = stage_.bits.spawn_bit(weapon.passive(), lane_, from.x, from.y);
    if (!bit) return;
    bit->img->place({.xScale = -weapon.scale, .yScale = weapon.scale});
    const auto [left, top, right, bottom] = weapon.shape;
    Body* flying = bit->object->add_body({.density = 0.7,
                                          .friction = 0.1,
                                          .bounce = 0.7,
                                          .filter = stage_.lane(lane_).bit_filter,
                                          .shape = {{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
    // Without a body the bit stays where it was spawned, with no spin or flight.
    if (!flying) return;
    Random& rnd = stage_.services.core.rnd;
    flying->set_spin(100 + rnd(100));
    flying->set_velocity({200 + rnd(100), -300});
}

// The first shot is fired at once and the timer adds the others. A colt with 3 shots and a reload
// of 250 ms fires at 0, 250 and 500 ms, and on_done follows directly on the last.
void CopDriver::fire_weapon(Callback on_done, std::function<void(int)> on_shot) {
    if (!weapon_data_) return on_done ? on_done() : void();
    const int shots = weapon_data_->shots;
    const auto shoot = [this, shots, on_done, on_shot](int number) {
        fire_shot();
        if (on_shot) on_shot(number);
        if (number < shots) return;
        set_mood(Mood::normal);
        if (on_done) on_done();
    };
    set_mood(Mood::surprise);
    // The timer is stored before the first shot, so that an on_shot which ejects the weapon can
    // still cancel the remaining shots.
    if (shots > 1)
        fire_timer_ = every(
            weapon_data_->reload, [shoot](int count) { shoot(count + 1); }, shots - 1);
    shoot(1);
}

void CopDriver::fire_shot() {
    set_muzzle_flash(true);
    weapon_->after(kShotTime, [this] { set_muzzle_flash(false); });
    // The recoil takes him from x 130 to 145 and back within 150 ms, which is also the shortest
    // reload among the weapons, so he is in his seat again for the next shot.
    tween({.x = kSeat.x + kRecoil, .time = kShotTime, .easing = ease::out_quad});
    tween({.x = kSeat.x, .time = 50ms, .delay = kShotTime, .easing = ease::in_out_sine});
    stage_.services.kit.sound.play(weapon_data_->sound);
    fire_cop_shot(stage_, *weapon_data_, weapon_->local_to_content(weapon_data_->tip), lane_);
}

void CopDriver::set_muzzle_flash(bool on) {
    active_->isVisible = on;
    passive_->isVisible = !on;
}

void CopDriver::do_surprise(Callback on_done) {
    set_mood(Mood::surprise);
    const auto calm_down = [this, on_done = std::move(on_done)] {
        set_mood(Mood::normal);
        if (on_done) on_done();
    };
    tween({.scale = kStartledScale, .time = 150ms, .delay = 100ms});
    // The shrinking ends 350 ms after the call, and only then does his face return to normal and
    // on_done run.
    tween({.scale = 1, .time = 150ms, .delay = 200ms, .on_complete = calm_down});
}

void CopDriver::hide() {
    // The flag changes when the move ends, not when it begins; show() clears it in the same way.
    if (!hidden_) duck([this] { hidden_ = true; });
}

void CopDriver::show() {
    if (hidden_) rise(0ms, [this] { hidden_ = false; });
}

void CopDriver::snap_upright() {
    // Cancelled tweens do not run their completions, so the mood and the hidden flag are put right
    // by hand below.
    cancel_tweens();
    place({.at = kSeat, .scale = 1});
    set_mood(Mood::normal);
    hidden_ = false;
}

void CopDriver::duck(Callback on_done) {
    tween({.y = kSeat.y + laj_->height(), .time = 250ms, .easing = ease::in_sine, .on_complete = std::move(on_done)});
}

void CopDriver::rise(Ms delay, Callback on_done) {
    tween({.y = kSeat.y, .time = 500ms, .delay = delay, .easing = ease::out_sine, .on_complete = std::move(on_done)});
}

}  // namespace pellvane
