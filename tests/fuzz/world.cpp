// The world save, "save-world.txt": the cities of the game in progress and their roads.

#include "round_trip.hpp"
#include "world/world_save.hpp"

namespace pellvane::fuzz {
namespace {

const MapFit kFit = MapFit::for_canvas({1136, 640});

struct WorldReader {
    SaveFolder& folder;
    std::optional<WorldSave> save;

    bool read() {
        return without_errors(folder.log,
                              [&] {
                                  if (const auto document = folder.saves.load_table(file_save_world))
                                      save = read_world_save(document->view(), kFit);
                              }) &&
               save;
    }
    /// The truck arrives where it is.
    void change() {
        if (save) save->cities[save->curloc].visited = true;
    }
    bool write() { return save && folder.saves.save_table(write_world_save(*save).view(), file_save_world); }
    std::string state() const { return save ? write_world_save(*save).dump() : ""; }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pellvane::fuzz::check_file<pellvane::fuzz::WorldReader>(pellvane::file_save_world, {data, size});
}
