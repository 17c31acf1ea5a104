/*
 * Builds what creature records share: picture paths, one-frame sequences, drops and completed
 * definitions. The completing functions take a record by value, change it and return it. Fields
 * they set unconditionally override the caller's, so an exception has to be written onto the
 * returned record.
 */
#include "road/creatures/traits.hpp"

namespace pellvane {

namespace {

// Adds the suffix that picture files need. Animation sequences use the bare names from frame_names
// instead.
Pictures as_files(FrameNames names) {
    for (std::string& name : names) name += ".png";
    return names;
}

// One drop for each picture, all with the same reward; an empty list gives no drops.
std::vector<DeathBit> drops_worth(const LootReward& reward, const Pictures& pictures) {
    std::vector<DeathBit> drops;
    for (const std::string& picture : pictures) drops.push_back({.image = picture, .reward = reward});
    return drops;
}

}  // namespace

std::string mutant_file(std::string_view path) {
    return std::string("_gfx/entities/mutants/").append(path);
}

std::string roadside_file(std::string_view path) {
    return std::string("_gfx/entities/collectable/").append(path);
}

Pictures numbered_pictures(std::string_view stem, int first, int last, int digits) {
    return as_files(frame_names(stem, first, last, digits));
}

Pictures numbered_pictures(std::string_view stem, std::initializer_list<int> numbers) {
    return as_files(frame_names(stem, numbers));
}

Sequence hit_sequence(std::string frame, std::string name) {
    return {std::move(name), {std::move(frame)}, kFlashTime, 1};
}

Sequence airborne_sequence(std::string frame) {
    return {"airborne", {std::move(frame)}, kFlashTime};
}

// These five fields are overwritten even if the caller has set them.
EntityDefinition inanimate(EntityDefinition own) {
    own.tracked = own.flammable = false;
    own.grounded = own.no_update = true;
    own.gib_count = {0, 0};
    return own;
}

EntityDefinition mutant(EntityDefinition own) {
    // A hit box in the record survives, unlike its death effect, which is replaced below.
    if (!own.hit_box) own.hit_box = kGenerousHitBox;
    own.death_effect = DeathEffect::blood;
    return own;
}

std::vector<DeathBit> scrap_drops(const Pictures& pictures) {
    return drops_worth({.category = LootCategory::scrap, .bit = "scrap"}, pictures);
}

std::vector<DeathBit> cash_drops() {
    return drops_worth({.category = LootCategory::cash, .bit = "cash"},
                       numbered_pictures(roadside_file("cash/cash"), 1, 2));
}

}  // namespace pellvane
