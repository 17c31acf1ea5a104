/*
 * Gives the gang's riders their attacks, their reactions to hits and their deaths. Animation
 * events drive the attacks: a bomber lets go of his dynamite on one frame of his throw, and a
 * chainsaw rider goes from telegraph to crouch, leap and landing. The base class sends whatever
 * sequence has ended back to cheering. As a rider sits inside a vehicle, his positions are
 * converted to the screen's before anything on the stage uses them.
 */
#include "road/bosses/scavenger_riders.hpp"

#include "core/core.hpp"
#include "core/display/relative_insert.hpp"
#include "kit/kit.hpp"
#include "road/bosses/definitions.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Point kHand{-28, -105};
constexpr int kReleaseFrame = 2;
constexpr int kWarCryPercent = 19;
constexpr Ms kCrouchTime = 250ms;
constexpr int kLeapSegments = 15;

/// Completes a record with what all riders share.
EntityDefinition rider(EntityDefinition own, std::vector<Sequence> sequences) {
    // Each rider's sequences must include "cheer" and "hit", which Rider plays by name.
    own.animation = {mutant_file("bomber/bomber_atlas.png"), std::move(sequences)};
    own.tracked = own.flammable = false;
    own.no_update = true;
    own.unique_gibs =
        joined({numbered_pictures(mutant_file("bomber/scavengerbomber_piece_"), 1, 5, 2), own.unique_gibs});
    own.hit_sound = "meat_shot";
    return mutant(std::move(own));
}

}  // namespace

void Rider::move(bool first) {
    // The stage tells everyone when the road's speed changes; only starting him off is a mistake.
    if (first) engine().log.error("THE SCRAP BOMBERS ARE BEING TOLD TO MOVE, THEY SHOULD NOT MOVE.");
}

bool Rider::take_damage(DamageAmount amount, const HitOptions& options) {
    HitOptions placed = options;
    // A hit without a place is put at the top of his picture, converted because his own
    // coordinates are those of the chassis.
    if (!placed.hit_point) placed.hit_point = local_to_content({0, -image->height()});
    return Entity::take_damage(amount, placed);
}

void Rider::sprite_listener(const SpriteEvent& event) {
    if (event.phase == SpriteEvent::Phase::ended) play_animation("cheer");
}

void Rider::on_hit(DamageAmount, const HitOptions&) {
    // A hit must not replace an attack's animation: a throw cut short would never reach its
    // release frame, and attacking would stay true.
    if (!airborne && !attacking) play_animation("hit");
}

void Rider::on_death(const HitOptions&) {
    services.kit.sound.man_death();
    // Without this the timer could start another throw after his death.
    stop_attacks();
    isVisible = false;
    // This is measured before he is moved to the road, so the bits burst from where he was seen in
    // the vehicle.
    const Point middle = image->content_bounds().centre();
    // The splat is laid where he is, which has to be on the road.
    set_position({middle.x, stage().lane(lane).y});
    stage().lane(lane).group->insert(*this);
    spawn_bit_explosion(*this, middle);
}

void Bomber::begin_attacks() {
    // The interval is drawn once, between 1 and 3 seconds, and then repeats, so each bomber keeps
    // a steady pace that differs from the others'.
    throw_timer_ = every(Ms{services.core.rnd(1000, 3000)}, [this] { attack(); });
}

void Bomber::attack() {
    attacking = true;
    play_animation("throw");
    if (services.core.rnd(100) <= kWarCryPercent) play_sound("scavtruck-attack");
}

void Bomber::sprite_listener(const SpriteEvent& event) {
    // The dynamite leaves on this frame and not when attack is called, so that it matches the
    // arm's movement.
    const bool releases =
        event.phase == SpriteEvent::Phase::next && event.sequence == "throw" && event.frame == kReleaseFrame;
    releases ? release_dynamite() : Rider::sprite_listener(event);
}

void Bomber::release_dynamite() {
    const Point hand = local_to_content(kHand);
    // The target and lane are read at the moment of release, so a truck that swerves during the
    // wind-up is still aimed at.
    attacks::create_dynamite(stage(), {.from = hand,
                                       .to = truck().get_target(hand),
                                       .lane = truck().current_lane,
                                       .source = definition.name_id,
                                       .damage = DamageRange{min_damage, max_damage}});
    // Cleared at release rather than at the end of the sequence, so a hit may interrupt the rest
    // of the throw.
    attacking = false;
    play_sound("pickup");
    play_sound("scavbomber-throw");
}

void ChainsawRider::custom_init() {
    image->anchorX = 0.7;
}

void ChainsawRider::attack() {
    attacking = true;
    play_animation("telegraph");
}

void ChainsawRider::sprite_listener(const SpriteEvent& event) {
    const bool ready = event.phase == SpriteEvent::Phase::ended && event.sequence == "telegraph";
    // The end of the telegraph is kept from the base listener, which would set him cheering
    // instead of jumping.
    ready ? crouch() : Rider::sprite_listener(event);
}

void ChainsawRider::crouch() {
    play_animation("jump");
    // He is squashed to 0.8 of his height for 250 ms, and the leap starts when that is done.
    image->tween({.yScale = 0.8, .time = kCrouchTime, .on_complete = [this] { leap(); }});
}

void ChainsawRider::leap() {
    image->tween({.yScale = 1, .time = kCrouchTime, .easing = ease::out_back});
    airborne = true;
    // The lane is fixed at take-off, and land compares it with the truck's lane then, so a swerve
    // during the 750 ms flight dodges him.
    lane = truck().current_lane;
    relative_insert(*stage().lane(lane).group, *this);
    // The origin moves to the middle of his picture, and the next line raises him by half his
    // height to make up for it: 60 for a picture 120 high.
    image->anchorY = 0.5;
    y -= image->height() / 2;
    const Point from = position();
    const Point to = truck().get_target(from);
    // The path rises towards a point 200 above the start, then comes down by way of one 175 above
    // and 75 to the right of the target.
    services.core.transition_curve(
        *this, generate_curve(kLeapSegments, {from, from + Point{0, -200}, to + Point{75, -175}, to}),
        {.time = 750ms, .on_complete = [this] { land(); }});
}

void ChainsawRider::land() {
    if (truck().current_lane == lane) {
        truck().take_damage(deal_damage({.truck_collision = true}), definition.name_id);
    } else {
        attacks::show_dodged(stage(), position());
    }
    // Hit or miss, the leap costs him his life, and on_death does the rest.
    take_damage(DamageAmount::max());
}

EntityDefinition bosses::bomber() {
    return rider({.id = kBomberId,
                  .name = "Bomber",
                  .name_id = "#scav-bomber",
                  .make = make_entity<Bomber>,
                  .health = 500,
                  .min_damage = 60,
                  .max_damage = 90,
                  .unique_gib_count = CountRange{2, 5}},
                 {{"cheer", frame_names("scavengerbomber_", {0, 1, 2, 1}, 2), 500ms},
                  {"throw", frame_names("scavengerbomber_throw_", 0, 2, 2), 600ms, 1},
                  hit_sequence("scavengerbomber_hit")});
}

EntityDefinition bosses::chainsaw_rider() {
    return rider({.id = kChainsawRiderId,
                  .name = "Chainsaw",
                  .name_id = "#scav-chainsaw",
                  .make = make_entity<ChainsawRider>,
                  .health = 600,
                  .min_damage = 10,
                  .max_damage = 20,
                  .unique_gibs = {mutant_file("bomber/scavengersaw.png")},
                  .unique_gib_count = CountRange{6, 6}},
                 {{"cheer", frame_names("scavengersaw_", 1, 4, 2), 500ms},
                  {"telegraph", frame_names("scavengersaw_cheer_", {0, 1, 2, 1}, 2), 500ms, 4},
                  hit_sequence("scavengersaw_hit"),
                  {"jump", {"scavengersaw_jump"}}});
}

}  // namespace pellvane
