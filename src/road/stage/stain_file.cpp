/*
 * Writes the stage's road-bound marks to a JSON list and puts them back on the floor later. Both
 * directions need lane 1, since heights are stored relative to it, and do nothing without it.
 * Loading checks each record by itself, so a bad one costs only that mark.
 */
#include "road/stage/stain_file.hpp"

#include <fmt/format.h>

#include "core/constants.hpp"
#include "core/saves/json.hpp"
#include "engine/engine.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

/// Far beyond any screen, and small enough to do sums with.
constexpr double kFurthestStain = 1e6;

/// The file is plain text that anybody may have edited.
bool is_picture(const Files& files, const std::string& path) {
    return path.starts_with("_gfx/") && path.ends_with(".png") && files.exists(Folder::assets, path);
}

bool is_place(std::optional<double> coordinate) {
    // A missing coordinate fails, and so does NaN, since it compares false with any limit.
    return coordinate && std::abs(*coordinate) < kFurthestStain;
}

}  // namespace

void save_stains(Stage& stage) {
    const StageLane* first = stage.checked_lane(1);
    if (!first) return;
    JsonDocument file;
    // Starting the list at once makes a stage without marks write an empty list.
    file.slot().start_list();
    for (const BitRef& bit : stage.bits.all()) {
        if (!bit->road_bound || bit->save.empty()) continue;
        JsonSlot record = file.slot().append();
        record["img"].set_text(bit->save);
        record["x"].set_number(bit->object->x);
        // A mark at y 620 over a lane at 600 is stored as 20, and comes back at 600 if the lane
        // then lies at 580.
        record["y"].set_number(bit->object->y - first->y);
    }
    Engine& engine = stage.engine();
    const WriteResult written = engine.files.write(Folder::documents, file_save_stage, file.dump());
    if (!written) engine.log.error(fmt::format("Unable to write {}: {}", file_save_stage, written.error));
}

void load_stains(Stage& stage) {
    const StageLane* first = stage.checked_lane(1);
    if (!first) return;
    const Files& files = stage.engine().files;
    std::string error;
    const auto file = JsonDocument::parse(files.read(Folder::documents, file_save_stage).value_or(""), error);
    if (!file) return;
    for (const JsonView record : file->view().elements()) {
        const auto path = record["img"].text();
        const auto x = record["x"].number();
        const auto y = record["y"].number();
        if (!path || !is_picture(files, *path) || !is_place(x) || !is_place(y)) continue;
        const Ref<Picture> stain = stage.floor->add_picture(*path, {.x = *x, .y = *y + first->y});
        // The path and `road_bound` are set again so that the next save picks the mark up too.
        stage.bits.add({.object = stain, .save = *path, .road_bound = true});
    }
}

void clear_saved_stains(Engine& engine) {
    engine.files.remove(Folder::documents, file_save_stage);
}

}  // namespace pellvane
