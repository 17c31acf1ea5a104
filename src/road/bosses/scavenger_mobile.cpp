/*
 * Runs a truck that carries four riders and cannot be hurt until the last of them has died. Each
 * rider's dying event takes him off the list, and the empty list fires on_no_bombers. After that,
 * hits wear down its health, while each call of attack moves it a step nearer to the truck, rams,
 * or starts the final explosions. Losing all health does not kill it at once: the death waits for
 * the next attack call.
 */
#include "road/bosses/scavenger_mobile.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/bosses/definitions.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Point kChainsawSeat{30, -80};
constexpr Point kBomberSeats[] = {{125, -95}, {200, -95}, {264, -122}};

constexpr int kWarningPercent = 32;
constexpr int kTaunts = 7;
constexpr DamageRange kRamDamage{200, 300};
constexpr double kRamEndX = -50;

/// Each follows one explosion.
constexpr Ms kExplosionGaps[] = {500ms, 600ms, 500ms, 600ms, 500ms, 600ms, 300ms, 400ms, 500ms,
                                 300ms, 200ms, 100ms, 200ms, 100ms, 40ms,  40ms,  40ms};
constexpr int kScrapBatches = 3;

void add_rig_icon(StageServices& services, Group& icon) {
    add_vehicle_icon(services, icon, kScavengerTruck, TruckKind::scavenger_boss);
}

}  // namespace

Ref<DisplayObject> ScavengerMobile::customize_entity_group() {
    return add_vehicle(kScavengerTruck, TruckKind::scavenger_boss);
}

void ScavengerMobile::seat_riders() {
    seat(kChainsawRiderId, kChainsawSeat);
    for (const Point at : kBomberSeats) seat(kBomberId, at);
}

void ScavengerMobile::seat(std::string_view rider_id, Point at) {
    // The seat is in the chassis group's own coordinates, because he is inserted there next.
    const Ref<Rider> rider = entity_cast<Rider>(stage().entities.create_entity(rider_id, at));
    vehicle->look.chassis_group->insert(0, *rider);
    rider->lane = lane;
    rider->custom_behavior = rider->ignore_scoop = true;
    rider->play_animation("cheer");
    // A random first frame keeps the riders from cheering in step.
    rider->sprite->show_frame(services.core.rnd(rider->sprite->frame_count()));
    listen(rider->dying, [this, &rider = *rider] { remove_bomber(rider); });
    bombers_.push_back(rider);
}

void ScavengerMobile::remove_bomber(const Rider& rider) {
    // A rider who is no longer listed is ignored. on_death empties the list before it kills
    // anyone, so those deaths do not fire on_no_bombers.
    const bool was_aboard = std::erase(bombers_, &rider) > 0;
    if (was_aboard && bombers_.empty() && on_no_bombers) on_no_bombers();
}

void ScavengerMobile::begin_attacks() {
    for (const Ref<Rider>& rider : bombers_) rider->begin_attacks();
}

void ScavengerMobile::stop_attacks() {
    for (const Ref<Rider>& rider : bombers_) rider->stop_attacks();
}

void ScavengerMobile::steer_to(int to_lane, Callback on_done) {
    // The base makes the same test, but without it here the sounds below would play even when no
    // swerve takes place.
    if (to_lane == lane) return;
    EnemyVehicle::steer_to(to_lane, std::move(on_done));
    if (services.core.rnd(100) <= kWarningPercent) play_sound("scavtruck-warning");
    play_sound(fmt::format("scavtruck-{}", services.core.rnd(kTaunts)));
}

bool ScavengerMobile::take_damage(DamageAmount amount, const HitOptions&) {
    // It returns false in every case, even when the hit counts, and a hit after its health is gone
    // changes nothing.
    if (removed() || out_of_health() || !bombers_.empty()) return false;
    // A share is of its own health, which is far more than that of the truck's record.
    relay_damage(amount.is_share() ? DamageAmount(std::floor(amount.value() * max_health)) : amount);
    // This ends the rage but leaves a ram under way to finish. The death itself is begun by
    // attack.
    if (out_of_health()) rage = false;
    return false;
}

void ScavengerMobile::attack() {
    // Health is tested before rage, since the last hit clears rage and the other order would
    // return without blowing up.
    if (out_of_health()) return blow_up();
    if (!rage) return;
    if (in_players_lane()) return ram();
    // From lane 1 with the truck in lane 3 it steers to 2, and the callback then calls attack
    // again, which steers to 3 and next time rams. The truck's lane is read anew at each step, so
    // it can be chased as it dodges.
    steer_to(lane + sign(truck().current_lane - lane), [this] { attack(); });
}

void ScavengerMobile::ram() {
    vehicle->skid.start({.image = kSwerveMark});
    after(750ms, [this] { vehicle->skid.stop(); });
    // The blow falls 800 ms into the 1500 ms drive backwards, and only if the truck is still in
    // this lane, so the player can swerve out of it. The handle lets call_off cancel the blow.
    impact_ = after(800ms, [this] {
        if (!in_players_lane()) return;
        play_sound("fence-destruction");
        truck().take_damage(services.core.rnd(kRamDamage.min, kRamDamage.max), definition.name_id);
    });
    const auto pull_ahead = [this] {
        drive_to({.x = station_x(), .time = 2250ms, .easing = ease::in_out_quad, .on_complete = end_of_attack});
    };
    // The ram is two drives: back to kRamEndX, then 2250 ms forward to its station, where
    // end_of_attack is called.
    drive_to({.x = kRamEndX, .time = 1500ms, .easing = ease::in_out_quad, .on_complete = pull_ahead});
}

void ScavengerMobile::call_off() {
    rage = false;
    impact_.cancel();
    cancel_drive();
}

void ScavengerMobile::blow_up() {
    // attack may be called again while the explosions run, and a second chain must not start.
    if (std::exchange(blowing_up_, true)) return;
    play_sound("scavtruck-death");
    Ms elapsed{0};
    for (const Ms gap : kExplosionGaps) {
        // std::exchange hands after() the old total and then adds the gap, so the explosions come
        // at 0, 500, 1100, 1600 ms and so on. The seventeenth comes at 5480 ms and the death at
        // 5520 ms.
        after(std::exchange(elapsed, elapsed + gap), [this] { explode(); });
    }
    after(elapsed, [this] { on_death({}); });
}

void ScavengerMobile::explode() {
    const Point at = vehicle->get_target();
    make_single_shot(*add_explosion(*stage().foreground, {.at = at}));
    services.kit.sound.play("vulture-bomb", 0.75);
    for (int batch = 0; batch < kScrapBatches; ++batch) {
        stage().drops.create_collectable_bits(
            {.at = at, .lane = lane, .death_bits = definition.death_bits, .drop_rate = {1, 3}});
    }
}

void ScavengerMobile::on_death(const HitOptions&) {
    dead = true;
    vehicle->stop();
    vehicle->isVisible = false;
    // The list is swapped for an empty one first, because each rider's death calls remove_bomber,
    // which would otherwise erase from the list being walked.
    for (const Ref<Rider>& rider : std::exchange(bombers_, {})) rider->take_damage(DamageAmount::max());
    spawn_bit_explosion(*this, middle());
    stage().entities.spawn_entity("entity_junkerhulk", lane, middle().x);
    services.progress.game_connect.set_progress(Achievement::killed_scavenger_gang, 100);
    if (death_notify) death_notify();
}

EntityDefinition bosses::scavenger_mobile() {
    // The record gives no health: custom_init takes it from the truck's vitals.
    return {.id = kScavengerMobileId,
            .name = "Scavenger Mobile",
            .name_id = "#scav-mobile",
            .make = make_entity<ScavengerMobile>,
            .custom_icon = add_rig_icon,
            .impassable = true,
            .ignore_hammer = true,
            .no_update = true,
            .death_bits =
                scrap_drops(numbered_pictures(roadside_file("scrappile/scrappile_piece"), {1, 2, 3, 4, 1, 2, 3, 4})),
            .drop_rate = {50, 70},
            .unique_gibs = numbered_pictures(roadside_file("scavengertruck/scavengertruck_bit_"), 1, 6, 2),
            .unique_gib_count = CountRange{4, 6}};
}

}  // namespace pellvane
