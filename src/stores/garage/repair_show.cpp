/*
 * Plays the repair as a timed sequence that starts on construction: the keeper walks off, work()
 * restores the health if any is missing, and scrap then flies in under physics. The owner of the
 * show calls walk_back() when it is to end. Timers and pieces belong to this group, and
 * on_removed() stops the physics if the show started it.
 */
#include "stores/garage/repair_show.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "progress/progress.hpp"
#include "road/truck/current_truck.hpp"

namespace pellvane::store {
namespace {

// Thrown one every 400ms, so the shower lasts about four seconds.
constexpr int kPieces = 10;
constexpr int kPiecePictures = 11;
constexpr Point kGravity{0, 9.8};

}  // namespace

RepairShow::RepairShow(Group& parent, Room& room, double floor_y)
    : Group(parent), room_(&room), core_(room.core), kit_(room.kit), floor_y_(floor_y) {
    Keeper& rovaz = *room.keeper;
    rovaz.stop_idling();
    // He sets off after 500ms and arrives at 1500ms, so work() at 1200ms begins during his last
    // steps. With a width of 80 he goes 120 to the left.
    tween(rovaz, {.x = rovaz.x - 1.5 * rovaz.width(), .time = 1000ms, .delay = 500ms});
    kit_.sound.play("rovaz-leaves");
    room.kill_bubbles();
    after(1200ms, [this] { work(); });
}

// Aims at the keeper's fixed place rather than adding back the distance walked, so he ends up
// right even if the walk out was cut short.
void RepairShow::walk_back() {
    kit_.sound.play("jocco-done");
    tween(*room_->keeper, {.x = room_->keeper_place.x, .time = 200ms});
}

void RepairShow::work() {
    room_->stores.progress.analyze.fixed_truck(kit_.strings.getString("#" + get_current_truck_type(core_)));
    const int full_health = get_current_max_health(core_);
    // An undamaged truck gets a single sound and no scrap, so the physics stays untouched.
    if (core_.inv.getItemCount("health") >= full_health) {
        kit_.sound.play("add-gun");
        return;
    }
    kit_.sound.play("truckrepair");
    core_.inv.setItemCount("health", full_health);
    // Saved at once, before the show has played out.
    core_.inv.write();
    room_->stores.hud.update_specific(HudKey::health, 8000ms);
    rain_scrap();
}

void RepairShow::rain_scrap() {
    Physics& physics = engine().physics;
    // Remembered so that on_removed() does not stop physics that this show never started.
    uses_physics_ = true;
    physics.start();
    physics.set_gravity(kGravity);
    // Wider than the room, since the pieces set out from beyond its edge.
    const auto slab = add_rect({2 * core_.env.W, 100}, {.x = core_.env.XC, .y = floor_y_, .visible = false});
    // The slab is 100 high and centred on floor_y_, so pieces land 50 above it: with floor_y_ at
    // 600 they come to rest at 550.
    slab->add_body({.type = BodyType::fixed, .friction = 0.2, .bounce = 0.5});
    // Sounds when a piece first touches the floor; pieces striking each other stay silent.
    const Handle clatter = listen(physics.collision, [this, slab](const CollisionEvent& event) {
        const bool on_floor = event.object1 == slab.get() || event.object2 == slab.get();
        if (on_floor && event.phase == CollisionEvent::Phase::began) kit_.sound.scrap_hit();
    });
    after(10500ms, [clatter] { clatter.cancel(); });
    after(4500ms, [this] { kit_.sound.play("rovaz-growl"); });
    every(
        400ms, [this] { throw_piece(); }, kPieces);
}

// A piece starts 100 beyond the left edge at half height and flies right and slightly down, with a
// spin between 80 and 300. It fades and removes itself 10.5 seconds after its throw, with or
// without a body.
void RepairShow::throw_piece() {
    Random& rnd = core_.rnd;
    const std::string file = "scrappile_piece" + std::to_string(rnd(kPiecePictures)) + ".png";
    Picture* piece = add_picture("_gfx/entities/collectable/scrappile/" + file,
                                 {.x = -100, .y = core_.env.YC, .name = "scrap-piece"})
                         .get();
    if (Body* body = piece->add_body({.friction = 0.5, .bounce = 1})) {
        body->set_spin(100 + rnd(-20, 200));
        body->set_velocity({rnd(300, 400), rnd(30, 100)});
    }
    piece->tween({.alpha = 0, .time = 500ms, .delay = 10s, .on_complete = [piece] { piece->remove(); }});
}

void RepairShow::on_removed() {
    if (uses_physics_) engine().physics.stop();
}

}  // namespace pellvane::store
