/*
 * Breaks a truck up and then answers for what is left of it. burst chooses a lane, moves the truck
 * into that lane's group, then throws the wheels, the pieces of one break-up picked at random and
 * the fitted parts. Stage, lane and force travel together in a Blast, and an explosion triples the
 * force. Pieces without a velocity remain children of the truck and get no body; the others burn
 * and fly in the lane's group. pieces_ keeps both kinds, for knock and for the choice of a target.
 */
#include "road/truck/wreck.hpp"

#include <algorithm>
#include <cmath>

#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/relative_insert.hpp"
#include "road/stage/animations.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr double kExplosiveForce = 3;
constexpr double kExplosionScale = 2.5;
constexpr Ms kExplosionTime = 500ms;
constexpr double kWheelRadius = 24;
constexpr double kDeadlyWheelSpeed = 500;  ///< Px/s.
constexpr Point kKnockImpulse{-1000, 0};

// Measured from the picture's centre, with y growing downwards. A picture of 100 by 60 with x 10,
// y -5, w 0.8 and h 0.5 gives left -40, right 40, bottom 25 and top -5.
std::vector<Point> outline_of(const Picture& piece, const TruckBox& shape) {
    const double left = -piece.width() / 2 + shape.x;
    const double bottom = piece.height() / 2 + shape.y;
    const double right = left + piece.width() * shape.w;
    const double top = bottom - piece.height() * shape.h;
    return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

void mow_down(Stage& stage, const DisplayObject& wheel, int lane) {
    // Only speed to the right counts, so a wheel that rolls back harms nobody.
    if (!wheel.body() || wheel.body()->velocity().x < kDeadlyWheelSpeed) return;
    for (const auto& entity : stage.entities.get_entities_within_bounds(wheel.content_bounds(), lane)) {
        entity->take_damage(DamageAmount::max());
    }
}

/// The fire is the piece's neighbour rather than its child, so that it burns upright however the piece tumbles.
void set_on_fire(Effects& effects, Picture& piece) {
    const auto fire = effects.truck_fire(*piece.parent(), piece.position());
    piece.to_back();
    // Sent back after the piece, so that the flames lie behind it.
    fire->to_back();
    piece.each_frame([fire, &piece] { fire->set_position(piece.position()); });
    piece.on_finalize([fire] { fire->remove(); });
}

}  // namespace

struct TruckWreck::Blast {
    Stage& stage;
    const StageLane& lane;
    double force;
};

void TruckWreck::burst(Stage& stage) {
    const bool big = explodes();
    const Blast blast{stage, stage.lane(wreck_lane(stage)), big ? kExplosiveForce : 1};
    // Comes before the break-up because throw_piece places its pieces in this group from the
    // truck's own position.
    blast.lane.group->insert(0, truck_);
    if (big) show_explosion(stage);
    for (const auto& wheel : truck_.wheels.all()) throw_wheel(blast, *wheel);
    break_up(blast);
    for (const auto& part : truck_.upgrades.pictures()) drop_part(blast, *part, {truck_.core.rnd(-20, 20), -20});
    if (const auto& hammer = truck_.upgrades.hammer()) drop_part(blast, *hammer, {300, -60});
}

// In the middle of a lane change, the wreck falls to the first lane at or below it.
int TruckWreck::wreck_lane(const Stage& stage) const {
    // With lanes at 100, 200 and 300, a truck at y 130 that counts as in lane 1 goes to lane 2;
    // one below 300 ends in the last.
    int lane = std::clamp(truck_.current_lane, 1, stage.lane_count());
    while (lane < stage.lane_count() && truck_.y > stage.lane(lane).y) ++lane;
    return lane;
}

bool TruckWreck::explodes() const {
    return truck_.explosive || (truck_.upgrades.has(kFlamethrower) && truck_.core.inv.getItemCount("propane") > 0);
}

void TruckWreck::show_explosion(Stage& stage) {
    const Point at = truck_.position() + Point(truck_.chassis_width() / 2, 0);
    Sprite& explosion = *add_explosion(*stage.floor, {.at = at, .scale = kExplosionScale});
    explosion.after(kExplosionTime, [&explosion] { explosion.remove(); });
}

void TruckWreck::throw_wheel(const Blast& blast, Sprite& wheel) {
    wheel.pause();
    relative_insert(*blast.lane.group, wheel);
    Body* body =
        wheel.add_body({.friction = 1, .bounce = 0.8, .filter = blast.lane.bit_filter, .radius = kWheelRadius});
    if (!body) return;

    Random& rnd = truck_.core.rnd;
    // If rnd() gives 0.9, the vigour is 1.4 without an explosion and 4.2 with one: the wheel sets
    // off at 196 or 588 px/s, and only the second is deadly.
    const double vigour = (0.5 + rnd()) * blast.force;
    body->set_spin(600 * vigour);
    body->set_velocity({140 * vigour, rnd(-120, 20) * blast.force});
    // The lane number is copied, as the wheel rolls on after the truck has gone.
    blast.stage.bits.add({.object = &wheel, .update = [&stage = blast.stage, &wheel, lane = truck_.current_lane] {
                              mow_down(stage, wheel, lane);
                          }});
}

void TruckWreck::break_up(const Blast& blast) {
    if (truck_.data.death_data.empty()) return;
    for (const WreckPiece& data : truck_.core.rnd.pick(truck_.data.death_data)) {
        const bool stays = data.vector == Point();
        pieces_.push_back(stays ? drop_piece(data) : throw_piece(blast, data));
        // The last piece that stays becomes the main one; if none stays, it is the first that was
        // thrown.
        if (stays || !main_piece_) main_piece_ = pieces_.back();
    }
}

Ref<Picture> TruckWreck::throw_piece(const Blast& blast, const WreckPiece& data) {
    const auto piece = blast.lane.group->add_picture(data.image);
    // The offset gives the piece's lower left corner, the position its centre: a piece of 80 by 40
    // with an offset of 10, 0 is centred 50 to the right of the truck's position and 20 above it.
    piece->set_position(truck_.position() + data.offset + Point(piece->width() / 2, -piece->height() / 2));
    piece->tag = kTruckDebrisTag;
    set_on_fire(truck_.services.effects, *piece);

    Body* body = piece->add_body({.density = data.density,
                                  .friction = data.friction,
                                  .bounce = data.bounce,
                                  .filter = debris_filter(blast),
                                  .shape = outline_of(*piece, data.shape)});
    if (body) {
        const auto varied = [&](double speed) { return speed * blast.force * (0.75 + truck_.core.rnd() / 2); };
        body->set_velocity({varied(data.vector.x), varied(data.vector.y)});
        body->set_spin(varied(data.spin));
    }
    return piece;
}

// The player drives on through what is left of a cop car.
CollisionFilter TruckWreck::debris_filter(const Blast& blast) const {
    CollisionFilter filter = blast.lane.bit_filter;
    if (truck_.kind == TruckKind::cop_car) filter.maskBits &= ~truck_.core.collision_filter.get_type_value("truck");
    return filter;
}

Ref<Picture> TruckWreck::drop_piece(const WreckPiece& data) {
    Picture& piece = *truck_.add_picture(data.image, {.at = data.offset});
    // After hopping up 20 the piece falls 46, so it comes to rest 26 below where it began.
    const auto fall = [&piece] { piece.tween({.y = 46, .delta = true, .time = 500ms, .easing = ease::in_quad}); };
    piece.tween({.y = -20, .delta = true, .time = 200ms, .easing = ease::out_quad, .on_complete = fall});
    return &piece;
}

void TruckWreck::drop_part(const Blast& blast, DisplayObject& part, Point velocity) {
    // A tween still running would go on moving the part against its body.
    part.cancel_tweens();
    relative_insert(*blast.stage.floor, part);
    Body* body = part.add_body({.friction = 1, .bounce = 0.6, .filter = blast.lane.bit_filter});
    if (!body) return;
    body->set_velocity(velocity);
    body->set_spin(truck_.core.rnd(30, 60));
    blast.stage.bits.add({.object = &part});
}

Point TruckWreck::front() const {
    const auto foremost = std::ranges::max(pieces_, {}, [](const Ref<Picture>& piece) { return piece->x; });
    return {foremost->content_bounds().xMax, foremost->local_to_content().y};
}

Picture& TruckWreck::piece_for(std::optional<Point> attacker) const {
    const auto remoteness = [&](const Picture& piece) {
        const double edge = piece.content_bounds().xMax;
        // With right edges at 300 and 420, an attacker at 350 is 50 and 70 away and gets the first
        // piece. Without an attacker the values are -300 and -420, and the second piece wins. A
        // tie stays with the main piece.
        return attacker ? std::abs(edge - attacker->x) : -edge;
    };
    Picture* best = main_piece_.get();
    for (const auto& piece : pieces_) {
        if (remoteness(*piece) < remoteness(*best)) best = piece.get();
    }
    return *best;
}

void TruckWreck::knock(Point at) {
    for (const auto& piece : pieces_) {
        if (!doesDisplayObjContainPoint(at, *piece)) continue;
        if (Body* body = piece->body()) {
            body->apply_impulse(kKnockImpulse, at);
        } else {
            piece->tween({.x = -10, .delta = true, .time = 500ms, .easing = ease::out_quad});
        }
    }
}

}  // namespace pellvane
