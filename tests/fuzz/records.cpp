// The player's records that outlive a game, "data.pvl": achievements, unlocks, high score, decals, cities visited.

#include "round_trip.hpp"

namespace pellvane::fuzz {
namespace {

struct PlayerDataReader {
    SaveFolder& folder;
    Profile profile{folder.saves, false};

    bool read() {
        return without_errors(folder.log, [&] { profile.player_data_load(); });
    }
    void change() {
        PlayerData& data = profile.player_data;
        data.highscore = {.score = data.highscore ? data.highscore->score / 2 + 1 : 1, .valid = true};
        data.golden_fans.insert(2);
    }
    bool write() { return profile.player_data_flush(); }
    std::string state() const { return player_data_state(folder, profile.player_data); }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pellvane::fuzz::check_file<pellvane::fuzz::PlayerDataReader>(pellvane::file_player_data, {data, size});
}
