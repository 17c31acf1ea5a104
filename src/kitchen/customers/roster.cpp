/*
 * Expands a compact table of characters into full records and looks them up by id. `customer_data`
 * builds the records on its first call and keeps them; `find_customer` and `customer_ids` read
 * that same list, so all three agree on contents and order. Picture paths are put together from a
 * row's folder and portrait stem, so the art has to follow the naming patterns used here.
 */
#include "kitchen/customers/roster.hpp"

#include <algorithm>

#include "core/constants.hpp"

namespace pellvane {
namespace {

// Id, folder and portrait stem are separate because they can differ: `marzolt_senior` has its
// sheet under `marzolt` and its portraits under `marzoltsnr`.
struct RosterRow {
    const char* id;
    const char* folder;
    const char* portrait_stem;
    Gender gender;
    Face review_face;
    Ms celebration = 500ms;
    bool blinks = true;
};

// Values go by position, so the first row has to spell out the usual 500 ms to reach `blinks`.
constexpr RosterRow kRoster[] = {
    {"coodee", "coodee", "coodee", Gender::male, Face::happy, 500ms, false},
    {"firey", "firey", "firey", Gender::female, Face::impressed},
    {"josh", "josh", "josh", Gender::male, Face::happy},
    {"sientey", "sientey", "sientey", Gender::male, Face::happy, 1000ms},
    {"skelly", "skelly", "skelly", Gender::female, Face::impressed},
    {"marzolt_senior", "marzolt", "marzoltsnr", Gender::male, Face::impressed},
    {"zoey", "zoe", "zoe", Gender::female, Face::impressed},
};

AnimationRecord walk_sheet(const std::string& folder, Ms celebration) {
    return {.image = town_gfx + "characters/" + folder + "/" + folder + "_anim.png",
            .animations = {{.name = "idle", .frames = frame_names("idle_", 1, 4, 2)},
                           {.name = "walk", .frames = frame_names("walk_", 1, 8, 2)},
                           {.name = "celebrate", .frames = frame_names("celebrate_", 1, 4, 2), .time = celebration}}};
}

CustomerRecord record_of(const RosterRow& row) {
    const std::string folder = row.folder;
    return {.id = row.id,
            .name = "#" + folder + "_name",
            .gender = row.gender,
            .animations = walk_sheet(folder, row.celebration),
            .skeleton_img = town_gfx + "characters/dead/" + folder + ".png",
            .portrait_stem = row.portrait_stem,
            .blinks = row.blinks,
            .review_face = row.review_face};
}

}  // namespace

std::string CustomerRecord::portrait(Face face) const {
    // A character that does not blink keeps its neutral face, whose part of the file name is
    // "default", so no blink picture is asked for.
    if (face == Face::blink && !blinks) face = Face::neutral;
    return taco_building_gfx + "tacobuilding_character_" + portrait_stem + "_" + std::string(name_of(face)) + ".png";
}

const std::vector<CustomerRecord>& customer_data() {
    static const std::vector<CustomerRecord> roster = [] {
        std::vector<CustomerRecord> records;
        for (const RosterRow& row : kRoster) records.push_back(record_of(row));
        return records;
    }();
    return roster;
}

const CustomerRecord* find_customer(std::string_view id) {
    const auto found = std::ranges::find(customer_data(), id, &CustomerRecord::id);
    return found == customer_data().end() ? nullptr : &*found;
}

std::vector<std::string> customer_ids() {
    std::vector<std::string> ids;
    for (const CustomerRecord& customer : customer_data()) ids.push_back(customer.id);
    return ids;
}

}  // namespace pellvane
