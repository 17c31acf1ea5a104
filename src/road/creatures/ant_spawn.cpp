/*
 * Runs a buried creature through three stages: it waits under its mound, breaks out, then spits
 * acid at the truck from where it lies. A timer set in start_move starts the emerge animation,
 * unless emerge_now gets there first, and the sprite's events drive the rest. The attacking flag
 * ties the stages together: it is raised at creation and by attack, and lowered when an animation
 * ends. A change to a sequence can therefore change when the creature may strike.
 */
#include "road/creatures/ant_spawn.hpp"

#include "core/core.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Ms kShortestBurial = 2000ms;
constexpr Ms kLongestBurial = 2300ms;

// Frames count from 1, so this is the first of the four entries that hold picture 4. At 600 ms for
// seven entries it comes about 257 ms into the attack.
constexpr int kSpitFrame = 4;
constexpr Point kMouth{-33, -52};
/// Measured from the truck's origin.
constexpr double kLeastRange = 100;

AnimationRecord ant_animation() {
    return {mutant_file("antspawn/antspawn_atlas.png"),
            {{"attack", frame_names("antspawn_attack_", {1, 2, 3, 4, 4, 4, 4}, 2), 600ms, 1},
             hit_sequence("antspawn_hit"),
             {"emerge", frame_names("antspawn_hill_", 1, 9, 2), 600ms, 1},
             {"still", {"antspawn_attack_01"}, 500ms}}};
}

}  // namespace

void AntSpawn::custom_init() {
    sprite->set_sequence("emerge");
    // Holds back its attacks until it is out.
    attacking = true;
}

void AntSpawn::start_move(Callback go) {
    emerge_timer_ =
        after(Ms{services.core.rnd(kShortestBurial.count(), kLongestBurial.count())}, [this] { sprite->play(); });
    go();
}

void AntSpawn::emerge_now() {
    // Once the timer has fired or been cancelled this does nothing, so a second call cannot
    // restart the animation.
    if (!emerge_timer_.active()) return;
    emerge_timer_.cancel();
    sprite->play();
}

bool AntSpawn::can_attack() {
    return !attacking && truck().current_lane == lane && x > truck().whole().x &&
           x < services.core.env.W - image->content_width();
}

void AntSpawn::attack() {
    attacking = true;
    play_animation("attack");
}

void AntSpawn::sprite_listener(const SpriteEvent& event) {
    if (event.phase == SpriteEvent::Phase::next && event.sequence == "attack" && event.frame == kSpitFrame) spit();
    if (event.phase != SpriteEvent::Phase::ended) return;
    attacking = false;
    if (event.sequence == "emerge") return kill_all_on(*this);
    play_animation("still");
}

void AntSpawn::on_hit(DamageAmount, const HitOptions&) {
    // A flinch would replace the emerge sequence, and its end event, which kills what stands on
    // the mound, would be lost.
    if (sprite->sequence() != "emerge") play_animation("hit");
}

void AntSpawn::spit() {
    // Checked at release, since the truck can have driven closer or gone since attack began. With
    // the truck at x 200, a spawn at 299 plays the animation without spitting and one at 300
    // spits.
    if (!stage().truck() || x < truck().whole().x + kLeastRange) return;
    play_sound(definition.attack_sound);
    attacks::create_acidball(stage(), {.from = position() + kMouth,
                                       .to = truck().get_target(position()),
                                       .lane = lane,
                                       .source = definition.name_id,
                                       .damage = DamageRange{min_damage, max_damage}});
}

void creatures::add_ant_spawn(EntityRegistry& registry) {
    const std::string piece = mutant_file("antspawn/antspawn_piece_");
    registry.add(mutant({.id = "entity_antspawn",
                         .name = "Ant Spawn",
                         .name_id = "#ant-spawn",
                         .make = make_entity<AntSpawn>,
                         .animation = ant_animation(),
                         .health = 450,
                         .min_damage = 100,
                         .max_damage = 150,
                         .grounded = true,
                         .no_update = true,
                         .death_bits = {meat_drop("antmeat")},
                         .gibs = numbered_pictures(piece, 3, 7),
                         .gib_count = {4, 6},
                         .unique_gibs = numbered_pictures(piece, {1, 8, 8, 9}),
                         .unique_gib_count = CountRange{3, 4},
                         .hit_sound = "antspawn-hit",
                         .attack_sound = "antspawn-attack",
                         .death_sound = "antspawn-death"}));
}

}  // namespace pellvane
