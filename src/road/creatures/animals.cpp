// The harmless animals by the road, each worth one piece of meat.

#include <fmt/format.h>

#include "kit/kit.hpp"
#include "road/creatures/bystander.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/services.hpp"

namespace pellvane::creatures {

namespace {

// An animal that plays one idle sequence. Its kinds differ only in their definitions, so a new
// kind needs no class of its own.
class Animal : public Bystander {
public:
    using Bystander::Bystander;

private:
    void custom_init() override { play_animation("idle"); }
    void on_hit(DamageAmount, const HitOptions&) override {
        // A definition that names a hit sound, as the pig's does, keeps this one quiet. The others
        // leave it empty and get the sound here.
        if (definition.hit_sound.empty()) services.kit.sound.meat_shot();
    }
};

// Strings copies of the frames together. Four frames taken 5 times give 20, and a count of zero or
// less gives an empty list.
FrameNames repeated(const FrameNames& frames, int times) {
    FrameNames all;
    while (times-- > 0) all.insert(all.end(), frames.begin(), frames.end());
    return all;
}

AnimationRecord idling(FrameNames frames, Ms time) {
    return {"_gfx/entities/meat/animal_atlas.png", {{"idle", std::move(frames), time}}};
}

Pictures pieces(std::string_view stem, int count) {
    // The stem includes the folder: "cow/cow" with 6 stands for the pictures 1 to 6 of
    // "_gfx/entities/meat/cow/cow_piece".
    return numbered_pictures(fmt::format("_gfx/entities/meat/{}_piece", stem), 1, count);
}

// Fills in what the animals share. It writes over these fields, so a value given for one of them
// in a single animal's definition would be lost.
EntityDefinition animal(EntityDefinition own) {
    own.make = make_entity<Animal>;
    own.hit_box = kGenerousHitBox;
    own.no_update = true;
    own.death_effect = DeathEffect::blood;
    return own;
}

EntityDefinition bunny() {
    return animal({.id = "entity_bunny",
                   .name = "Bunny",
                   .name_id = "#road-bunny",
                   .animation = idling(frame_names("rabbit_", 1, 4, 2), 500ms),
                   .death_bits = {meat_drop("bunnymeat")},
                   .unique_gibs = pieces("bunny/rabbit", 3),
                   .unique_gib_count = CountRange{1, 3},
                   .death_sound = "rabbit-shot"});
}

EntityDefinition chicken() {
    return animal({.id = "entity_chicken",
                   .name = "Chicken",
                   .name_id = "#road-chicken",
                   .animation = idling(frame_names("chicken_", {1, 2, 3, 2}, 2), 500ms),
                   .death_bits = {meat_drop("pollomeat")},
                   .unique_gibs = pieces("chicken/chicken", 3),
                   .unique_gib_count = CountRange{1, 3},
                   .death_sound = "chicken-shot"});
}

EntityDefinition cow() {
    // Two loops joined by frame 7. Frames 1 to 6 run six times, then 7 stands in for 8 in the
    // first round of 8 to 13. After three more rounds, 7 stands in for 1 on the way back. That
    // makes 36 + 6 + 18 + 6 = 66 frames.
    const FrameNames frames =
        joined({repeated(frame_names("cow_", 1, 6, 2), 6), frame_names("cow_", {7, 9, 10, 11, 12, 13}, 2),
                repeated(frame_names("cow_", 8, 13, 2), 3), frame_names("cow_", {7, 2, 3, 4, 5, 6}, 2)});
    return animal({.id = "entity_cow",
                   .name = "Cow",
                   .name_id = "#road-cow",
                   .animation = idling(frames, 6000ms),
                   .health = 20,
                   .death_bits = {meat_drop("asadameat")},
                   .unique_gibs = pieces("cow/cow", 6),
                   .unique_gib_count = CountRange{2, 4},
                   .death_sound = "cow-shot"});
}

EntityDefinition pig() {
    // Frame 4 links the two poses in both directions. The closing one leads back to the start of
    // the loop, for 20 + 1 + 16 + 1 = 38 frames.
    const FrameNames turn{"pig_04"};
    const FrameNames frames = joined({repeated(frame_names("pig_", {1, 2, 3, 2}, 2), 5), turn,
                                      repeated(frame_names("pig_", {5, 6, 7, 6}, 2), 4), turn});
    return animal({.id = "entity_pig",
                   .name = "Pig",
                   .name_id = "#road-pig",
                   .animation = idling(frames, 4500ms),
                   .death_bits = {meat_drop("carnitasmeat")},
                   .unique_gibs = pieces("pig/pig", 4),
                   .unique_gib_count = CountRange{1, 3},
                   .hit_sound = "meat_shot",
                   .death_sound = "pig-shot"});
}

}  // namespace

void add_animals(EntityRegistry& registry) {
    // Holds functions, not definitions, so each is built as it is registered. A new animal must be
    // listed here to be added.
    for (const auto define : {bunny, chicken, cow, pig}) registry.add(define());
}

}  // namespace pellvane::creatures
