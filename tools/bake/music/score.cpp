#include "bake/music/score.hpp"

#include "bake/audio/encoder.hpp"
#include "bake/audio/mastering.hpp"
#include "bake/audio/reverb.hpp"
#include "bake/music/arranger.hpp"
#include "bake/music/melody.hpp"

namespace pellvane::bake {
namespace {

using namespace audio;

constexpr double music_lufs = -18;
constexpr double hall_seconds = 1.5;
constexpr int left = 0, right = 1;

/// Brings a player's track to the level that the chart asks for, however loud its samples happen to be.
Samples record(const Player& player, const Notes& part, Workers& workers) {
    Samples track;
    const auto play = [&](const Notes& notes) { return Sampler().play(player.instrument, notes); };
    for (const Samples& share : workers.map(share_out(player.instrument, part), play)) mix(track, share);
    normalise(track);
    const double lufs = average_loudness({track});
    if (!std::isfinite(lufs)) throw std::invalid_argument("this player is never heard");
    amplify(track, from_decibels(music_lufs + player.decibels - lufs));
    return track;
}

Samples mix_side(int side, const std::vector<Player>& players, const std::vector<Samples>& tracks) {
    Samples mixed;
    Samples hall;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const double angle = (players[i].pan + 1) * std::numbers::pi / 4;
        mix(mixed, tracks[i], side == left ? std::cos(angle) : std::sin(angle));
        mix(hall, tracks[i], players[i].room);
    }
    mix(mixed, reverberate(hall, hall_seconds, side));
    return mixed;
}

Channels perform(const std::filesystem::path& source, const Chart& chart, Workers& workers) {
    const Arranger arranger(chart, read_melody(source));
    const std::vector<Samples> tracks = workers.map(chart.players, [&](const Player& player) {
        return blaming(source, player.line, [&] { return record(player, arranger.part(player), workers); });
    });
    return workers.map(std::vector{left, right}, [&](int side) { return mix_side(side, chart.players, tracks); });
}

}  // namespace

Outputs bake_score(const std::filesystem::path& source, Workers& workers) {
    const Chart chart = read_chart(source);
    const auto path = source.parent_path().filename() / source.filename().replace_extension(chart.format);
    return blaming(source, 1, [&] {
        Channels channels = perform(source, chart, workers);
        const auto loop = chart.loops ? std::optional(chart.beats() * chart.beat_seconds) : std::nullopt;
        master(channels, {music_lufs, average_loudness, loop});
        return Outputs{{path.generic_string(), encode(channels, path)}};
    });
}

}  // namespace pellvane::bake
