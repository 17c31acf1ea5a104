// A whole start-up on a fuzzed save folder: the settings, the player data and its migration, the device's identifier,
// the title with the inventory, and the map when the title offers to continue. Each file of the input follows a line
// "#file NAME".

#include "app/game.hpp"
#include "round_trip.hpp"

namespace pellvane::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kFiles[] = {file_save_settings, file_player_data,  file_save_inv,
                                       file_save_world,    file_save_shops,   file_save_garages,
                                       "device_id",        "player_data.pvl", file_save_stage};
constexpr Ms kTitleTime = 1000ms;
constexpr Ms kMapTime = 4000ms;

EngineOptions engine_options(const SaveFolder& folder) {
    return {.asset_dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets",
            .data_dir = folder.game_folder(),
            .simulator = true,
            .log_sink = keep_errors()};
}

struct StartUp {
    SaveFolder& folder;
    std::span<const SaveFileBytes> input;
    std::optional<Game> game;
    std::string state_;  ///< As last read or written.

    bool read() {
        game.emplace(GameOptions{.engine = engine_options(folder)});
        game->engine.advance(kTitleTime);
        state_ = snapshot();
        go_on();
        return game->engine.log.error_count() == 0;
    }
    void change() {}
    /// Saves what start-up holds, and takes away the files that it has not written, so that the next start reads
    /// only what the game wrote.
    bool write() {
        Core& core = game->core;
        const bool written = core.profile.settings_write() && core.profile.player_data_flush() && core.inv.write();
        for (const auto& [name, bytes] : input) {
            if (game->engine.files.read(Folder::documents, name) == bytes)
                game->engine.files.remove(Folder::documents, name);
        }
        state_ = snapshot();
        return written;
    }
    std::string state() const { return state_; }

    /// On to the map, as a player who continues.
    void go_on() {
        const auto button = game->engine.display.root().find("continue");
        if (!button || !button->isVisible) return;
        const Point middle = button->content_bounds().centre();
        game->engine.input.feed_mouse_move(middle);
        game->engine.input.feed_mouse_button(true);
        game->engine.input.feed_mouse_button(false);
        game->engine.advance(kMapTime);
    }
    std::string snapshot() const {
        const Core& core = game->core;
        return settings_state(folder, core.settings) + "\n" + player_data_state(folder, core.player_data) + "\n" +
               state_of(core.inv);
    }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellvane;
    static fuzz::SaveFolder folder;
    const auto files = fuzz::split_files(fuzz::text_of({data, size}), fuzz::kFiles);
    folder.fill_game_folder(files);
    fuzz::check_round_trip([&] { return fuzz::StartUp{folder, files, {}, {}}; });
    return 0;
}
