/*
 * Holds the table of roadside looks and turns each compact row into full picture paths, layer
 * offsets and monster strips. The rows give only what differs; `expand` adds the shared road
 * picture and the two shared offsets. Lookup is by the number of the `Scenery` value, in records
 * that are built once, on the first call.
 */
#include "road/stage/scenery.hpp"

#include <fmt/format.h>

#include <array>

#include "core/constants.hpp"

namespace pellvane {

namespace {

// Offsets count from the bottom of the canvas and are negative upwards, so this centre lies 205 px
// above it.
constexpr double kBorderOffset = -205;
constexpr double kRoadOffset = -209;

/// What differs from one scenery to the next.
struct SceneryRow {
    // It appears twice in a path: "desert" with "rock_01" gives
    // "scene-desert/pvln_desert_rock_01.png" under the road graphics folder. A new row therefore
    // needs its files named by that pattern.
    std::string_view stem;  ///< Of its folder and its files.
    double sky, far, near;
    // The strip's centre and size. The desert's offset of -462 with a height of 100 spans 512 to
    // 412 px above the bottom.
    MonsterBounds entity_bounds;
    MonsterBounds town_bounds;
    std::vector<std::string_view> objects;
};

BackgroundData expand(const SceneryRow& row) {
    const auto picture = [&](std::string_view name) {
        return fmt::format("{0}scene-{1}/pvln_{1}_{2}.png", road_gfx, row.stem, name);
    };
    BackgroundData data{.sky = {picture("parallax_04"), row.sky},
                        .background_far = {picture("parallax_03"), row.far},
                        .background_near = {picture("parallax_02"), row.near},
                        .road_border = {picture("parallax_01"), kBorderOffset},
                        .road = {road_gfx + "pvln_road.png", kRoadOffset},
                        .tacotruck_bg = fmt::format("{}tacobuilding_outside_{}.png", taco_building_gfx, row.stem),
                        .entity_bounds = row.entity_bounds,
                        .town_bounds = row.town_bounds};
    for (const std::string_view object : row.objects) data.scenery_objects.push_back(picture(object));
    return data;
}

}  // namespace

// The reference stays good for the rest of the program, since the records are static. A new
// `Scenery` value needs a row at the same place; one past the end makes `at` throw
// `std::out_of_range`.
const BackgroundData& background_data(Scenery scenery) {
    // In the order of `Scenery`.
    // clang-format off
    static const std::array records{
        expand({"desert", -657, -570, -512, {0, -462, 512, 100}, {0, -389, 512, 248},
                {"cactus_01", "cactus_02", "cactus_03", "cowskull", "rock_01", "rock_02"}}),
        expand({"country", -659, -607, -545, {0, -462, 512, 106}, {0, -389, 512, 248},
                {"bush_01", "bush_02", "bush_03", "bush_04", "treetrunk"}}),
        expand({"rain", -659, -586, -506, {0, -410, 512, 5}, {0, -334.5, 512, 145},
                {"bush_01", "bush_02", "bush_03", "bush_04", "treetrunk"}}),
        expand({"snow", -659, -617, -543, {61, -450, 449, 80}, {61, -378, 449, 222},
                {"bush_01", "bush_02", "fence_01_start", "fence_02_middle", "fence_03_end", "rock_01", "rock_02",
                 "snowman"}}),
        expand({"mountains", -678, -574, -504, {0, -454, 512, 80}, {0, -379, 512, 228},
                {"bush_01", "bush_02", "bush_03", "bush_04", "rock_01", "rock_02", "rock_03", "rock_04"}}),
    };
    // clang-format on
    return records.at(static_cast<std::size_t>(scenery));
}

}  // namespace pellvane
