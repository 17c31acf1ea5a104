// The mutants that fight just as an `Entity` does by default.

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/moves.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/services.hpp"

namespace pellvane::creatures {

namespace {

// Its record names no hit sound, so the class supplies one itself, and only for some of the hits.
class Catfish : public Entity {
public:
    using Entity::Entity;

private:
    void on_hit(DamageAmount amount, const HitOptions& options) override {
        Entity::on_hit(amount, options);
        // Rolls from 1 up to 50 make the sound and the rest stay silent, which comes to a little
        // under half of the hits.
        if (services.core.rnd(1, 100) < 50) play_sound("catfish-hit");
    }
};

// Adds a sound from the kit once `Entity::on_hit` has run. The record names a `hit_sound` as well,
// so a change to what this mutant sounds like when shot has two places to look at.
class HellShocker : public Entity {
public:
    using Entity::Entity;

private:
    void on_hit(DamageAmount amount, const HitOptions& options) override {
        Entity::on_hit(amount, options);
        services.kit.sound.shot_werewolf();
    }
};

// Behaviour of the cretin and the redeye batter. The scavenger shares their animation but sets no
// `.make`, so these overrides do not reach it; giving it this class would change both how it
// sounds when hit and how it dies.
class Thug : public Entity {
public:
    using Entity::Entity;

private:
    void on_hit(DamageAmount amount, const HitOptions& options) override {
        services.kit.sound.meat_shot();
        // This override takes the place of the base handler in the virtual call, so the usual
        // reaction to a hit happens only because it is called here.
        Entity::on_hit(amount, options);
    }
    // Replaces the death of `Entity` instead of extending it: loot and pieces fly from half the
    // picture's height above the baseline, and the base handler does not run.
    void on_death(const HitOptions&) override { burst_from_picture(*this); }
};

/// The cretin, the redeye batter and the scavenger run and swing alike.
AnimationRecord thug_animation(std::string_view sheet, const std::string& stem, const std::string& airborne_frame) {
    // `stem` is the common start of the frame names: "rebel" gives "rebel_run_", "rebel_attack_"
    // and "rebel_hit". The airborne frame is passed whole, which lets the batter and the scavenger
    // reuse their hit frame while the cretin has one of its own.
    return {mutant_file(sheet),
            {{"move", frame_names(stem + "_run_", 1, 8, 2), 1100ms},
             {"attack", frame_names(stem + "_attack_", {1, 2, 3, 2}, 2), 300ms, 1},
             hit_sequence(stem + "_hit"),
             airborne_sequence(airborne_frame)}};
}

// The pieces are picked by number, 1, 3 and 4, so a picture numbered 2 is not used, and two or
// three of them fly out. Fields must stay in the order in which the struct declares them, as C++
// demands of designated initialisers, so a new one has to be slotted in at its place.
EntityDefinition catfish() {
    return mutant({.id = "entity_catfish",
                   .name = "Catfish",
                   .name_id = "#catfish",
                   .make = make_entity<Catfish>,
                   .animation = {mutant_file("catfish/catfish_atlas.png"),
                                 {{"move", frame_names("catfish_walk_", 1, 8), 850ms},
                                  {"attack", frame_names("catfish_attack_", 1, 5), 400ms, 1},
                                  hit_sequence("catfish_hit"),
                                  airborne_sequence("catfish_airborne")}},
                   .health = 100,
                   .speed = 0.04,
                   .min_damage = 7,
                   .max_damage = 12,
                   .death_bits = {meat_drop("catfishmeat")},
                   .unique_gibs = numbered_pictures(mutant_file("catfish/catfish_piece_"), {1, 3, 4}),
                   .unique_gib_count = CountRange{2, 3},
                   .attack_sound = "catfish-attack",
                   .death_sound = "catfish-death",
                   .background_sound = "catfish-background"});
}

// The toughest and hardest hitting record of this group, with 850 health and 300 to 500 damage.
// Its id and picture files say "doommonster" while its name, drop and sounds say "hellshocker", so
// a search for either word finds only part of what belongs to it. The hit sound also serves as the
// background sound.
EntityDefinition hell_shocker() {
    return mutant({.id = "entity_doommonster",
                   .name = "Hell Shocker",
                   .name_id = "#hell-shocker",
                   .make = make_entity<HellShocker>,
                   .animation = {mutant_file("doommonster/doommonster_atlas.png"),
                                 {{"move", frame_names("doommonster_walk_", 1, 6, 2), 1200ms},
                                  {"attack", frame_names("doommonster_attack_", 1, 6, 2), 400ms, 1},
                                  hit_sequence("doommonster_hit"),
                                  airborne_sequence("doommonster_airborne")}},
                   .health = 850,
                   .speed = 0.04,
                   .min_damage = 300,
                   .max_damage = 500,
                   .death_bits = {meat_drop("hellshockermeat")},
                   .unique_gibs = numbered_pictures(mutant_file("doommonster/doommonster_piece_"), 1, 4, 2),
                   .unique_gib_count = CountRange{2, 4},
                   .hit_sound = "hellshocker-hit",
                   .attack_sound = "hellshocker-attack",
                   .death_sound = "hellshocker-death",
                   .background_sound = "hellshocker-hit"});
}

// Goes by "rebel" in its id, files and sounds. It drops cash instead of meat, with the same
// `drop_rate` and `drop_chance` as the batter.
EntityDefinition cretin() {
    return mutant({.id = "entity_rebel",
                   .name = "Cretin",
                   .name_id = "#cretin",
                   .make = make_entity<Thug>,
                   .animation = thug_animation("rebel/rebel_atlas.png", "rebel", "rebel_airborne"),
                   .health = 320,
                   .speed = 0.05,
                   .min_damage = 50,
                   .max_damage = 100,
                   .death_bits = cash_drops(),
                   .drop_rate = {5, 10},
                   .drop_chance = 0.1,
                   .unique_gibs = numbered_pictures(mutant_file("rebel/rebel_piece"), 1, 5),
                   .unique_gib_count = CountRange{2, 5},
                   .hit_sound = "rebel-hit",
                   .attack_sound = "rebel-attack",
                   .death_sound = "rebel-death",
                   .background_sound = "rebel-hit"});
}

// Differs from the cretin mainly in strength: 430 health against 320 and 100 to 200 damage against
// 50 to 100, at the same speed. The id is in the plural, "refusers", while files and sounds use
// "refuser", so one string cannot be derived from the other.
EntityDefinition redeye_batter() {
    return mutant({.id = "entity_refusers",
                   .name = "Redeye Batter",
                   .name_id = "#redeye-batter",
                   .make = make_entity<Thug>,
                   .animation = thug_animation("refuser/refuser_atlas.png", "refuser", "refuser_hit"),
                   .health = 430,
                   .speed = 0.05,
                   .min_damage = 100,
                   .max_damage = 200,
                   .death_bits = cash_drops(),
                   .drop_rate = {5, 10},
                   .drop_chance = 0.1,
                   .unique_gibs = numbered_pictures(mutant_file("refuser/refuser_piece"), 1, 5),
                   .unique_gib_count = CountRange{2, 5},
                   .hit_sound = "refuser-hit",
                   .attack_sound = "refuser-attack",
                   .death_sound = "refuser-death",
                   .background_sound = "refuser-hit"});
}

// The lowest health of the group, 80. Its `drop_rate` is smaller than the cretin's, {1, 3} against
// {5, 10}, but its `drop_chance` is higher, 0.25 against 0.1. It borrows the attack sound of the
// cretin, so replacing "rebel-attack" changes both.
EntityDefinition scavenger() {
    return mutant({.id = "entity_scavengers",
                   .name = "Scavenger",
                   .name_id = "#scavenger",
                   .animation = thug_animation("scavengers/scavenger_atlas.png", "scavenger", "scavenger_hit"),
                   .health = 80,
                   .speed = 0.05,
                   .min_damage = 10,
                   .max_damage = 20,
                   .death_bits = cash_drops(),
                   .drop_rate = {1, 3},
                   .drop_chance = 0.25,
                   .unique_gibs = numbered_pictures(mutant_file("scavengers/scavenger_piece"), 1, 5),
                   .unique_gib_count = CountRange{2, 5},
                   .hit_sound = "man_hit_scream",
                   .attack_sound = "rebel-attack",
                   .death_sound = "man_death",
                   .background_sound = "man-enemy-yell"});
}

// The attack frames end on 1 again, so the swing closes on the pose it began with. The pieces use
// pictures 1 and 3, and the range {2, 2} fixes their number at two.
EntityDefinition speeter() {
    return mutant({.id = "entity_speeter",
                   .name = "Speeter",
                   .name_id = "#speeter",
                   .animation = {mutant_file("speeter/speeter_atlas.png"),
                                 {{"move", frame_names("speeter_walk_", 1, 8, 2), 500ms},
                                  {"attack", frame_names("speeter_attack_", {1, 2, 3, 4, 5, 1}, 2), 550ms, 1},
                                  hit_sequence("speeter_hit"),
                                  airborne_sequence("speeter_airborne")}},
                   .health = 120,
                   .speed = 0.07,
                   .min_damage = 7,
                   .max_damage = 15,
                   .death_bits = {meat_drop("speeter")},
                   .unique_gibs = numbered_pictures(mutant_file("speeter/speeter_piece_"), {1, 3}),
                   .unique_gib_count = CountRange{2, 2},
                   .hit_sound = "speeter-hit",
                   .attack_sound = "speeter-attack",
                   .death_sound = "speeter-death",
                   .background_sound = "speeter-background"});
}

// An ordinary mutant for all its name: it sets no `.make` and differs from the speeter in its
// pictures, sounds and numbers, with 220 health against 120, 50 to 70 damage against 7 to 15, and
// a slightly lower speed, 0.06 against 0.07. Both drop the same "speeter" meat, so a change to
// that drop concerns the two of them.
EntityDefinition speeter_boss() {
    return mutant({.id = "entity_speeterboss",
                   .name = "Speeter Boss",
                   .name_id = "#speeter-boss",
                   .animation = {mutant_file("speeterboss/speeterboss_atlas.png"),
                                 {{"move", frame_names("speeterboss_walking_", 1, 8, 2), 700ms},
                                  {"attack", frame_names("speeterboss_attack_", {1, 2, 3, 4, 5, 1}, 2), 650ms, 1},
                                  hit_sequence("speeterboss_hit"),
                                  airborne_sequence("speeterboss_airborne")}},
                   .health = 220,
                   .speed = 0.06,
                   .min_damage = 50,
                   .max_damage = 70,
                   .death_bits = {meat_drop("speeter")},
                   .unique_gibs = numbered_pictures(mutant_file("speeterboss/speeterboss_piece_"), {1, 3}),
                   .unique_gib_count = CountRange{2, 2},
                   .hit_sound = "speeterboss-hit",
                   .attack_sound = "speeterboss-attack",
                   .death_sound = "speeterboss-death",
                   .background_sound = "speeterboss-attack"});
}

// The slowest of the group at 0.01. Its drop is written out instead of built by `meat_drop`: the
// picture comes from `taco_building_gfx` and the reward is the bit "deadmeat", so picture and
// reward are set separately here.
EntityDefinition rad_ripper() {
    return mutant({.id = "entity_zombie",
                   .name = "Rad Ripper",
                   .name_id = "#rad-ripper",
                   .animation = {mutant_file("zombie/zombie_atlas.png"),
                                 {{"move", frame_names("zombie_walk_", 1, 8, 2), 1000ms},
                                  {"attack", frame_names("zombie_attack_", {1, 2, 3, 4, 1}, 2), 350ms, 1},
                                  hit_sequence("zombie_hit"),
                                  airborne_sequence("zombie_airborne")}},
                   .health = 250,
                   .speed = 0.01,
                   .min_damage = 25,
                   .max_damage = 50,
                   .death_bits = {{.image = taco_building_gfx + "tacobuilding_ingredient_deadmeat.png",
                                   .reward = {.bit = "deadmeat"}}},
                   .unique_gibs = numbered_pictures(mutant_file("zombie/zombie_piece"), 1, 4),
                   .unique_gib_count = CountRange{3, 4},
                   .hit_sound = "radripper_hit",
                   .attack_sound = "radripper-attack",
                   .death_sound = "radripper-death",
                   .background_sound = "radripper-background"});
}

}  // namespace

// The definitions above are plain functions, so each record is built during this call and not at
// program start. A new mutant has to be added to the list to be registered.
void add_melee_mutants(EntityRegistry& registry) {
    // The braced list deduces a single element type, so each function in it must take nothing and
    // return an `EntityDefinition`; one with another signature stops the build.
    for (const auto define :
         {catfish, hell_shocker, cretin, redeye_batter, scavenger, speeter, speeter_boss, rad_ripper}) {
        registry.add(define());
    }
}

}  // namespace pellvane::creatures
