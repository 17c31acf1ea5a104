#include "bake/music/score.hpp"

#include <algorithm>

#include "bake/audio/encoder.hpp"
#include "bake/audio/levels.hpp"
#include "bake/audio/mastering.hpp"
#include "bake/audio/reverb.hpp"
#include "bake/music/arranger.hpp"
#include "bake/music/melody.hpp"

namespace pellvane::bake {
namespace {

using namespace audio;

constexpr double hall_seconds = 1.5;
constexpr int left = 0, right = 1;

/// Opening the sound font takes as long as playing a few shares, so the shares of all the players are dealt in turn
/// to this many synthesisers, each of which plays its own one after another. Their number is fixed, so that on any
/// machine the same synthesiser plays the same shares in the same order, and gives the same samples.
constexpr std::size_t synthesisers = 24;

struct Cue {
    std::size_t player;
    Share share;
};

/// The shares of every player's part, in order.
std::vector<Cue> cue_sheet(const std::filesystem::path& source, const Chart& chart) {
    const Arranger arranger(chart, read_melody(source));
    std::vector<Cue> cues;
    for (std::size_t player = 0; player < chart.players.size(); ++player) {
        const Player& playing = chart.players[player];
        Notes part = blaming(source, playing.line, [&] { return arranger.part(playing); });
        for (Share& share : share_out(playing.instrument, std::move(part))) cues.push_back({player, std::move(share)});
    }
    return cues;
}

std::vector<Passage> play(const std::vector<Cue>& cues, const Chart& chart, Workers& workers) {
    std::vector<Passage> passages(cues.size());
    workers.for_each(std::min(synthesisers, cues.size()), [&](std::size_t first) {
        Sampler sampler;
        for (std::size_t i = first; i < cues.size(); i += synthesisers) {
            passages[i] = sampler.play(chart.players[cues[i].player].instrument, cues[i].share);
        }
    });
    return passages;
}

/// A player's passages, put together in order.
Samples join(std::size_t player, const std::vector<Cue>& cues, const std::vector<Passage>& passages) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].player == player) length = std::max(length, passages[i].start + passages[i].samples.size());
    }
    Samples track(length);
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].player == player) mix(track, passages[i].samples, 1, passages[i].start);
    }
    return track;
}

/// Brings a player's track to the level that the chart asks for, however loud its samples happen to be.
void level(Samples& track, const Player& player) {
    normalise(track);
    const double lufs = average_loudness({track});
    if (!std::isfinite(lufs)) throw std::invalid_argument("this player is never heard");
    amplify(track, from_decibels(levels::tune_lufs + player.decibels - lufs));
}

std::vector<Samples> record(const std::filesystem::path& source, const Chart& chart, Workers& workers) {
    const std::vector<Cue> cues = cue_sheet(source, chart);
    const std::vector<Passage> passages = play(cues, chart, workers);
    std::vector<Samples> tracks(chart.players.size());
    workers.for_each(tracks.size(), [&](std::size_t player) {
        tracks[player] = join(player, cues, passages);
        blaming(source, chart.players[player].line, [&] { level(tracks[player], chart.players[player]); });
    });
    return tracks;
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
    const std::vector<Samples> tracks = record(source, chart, workers);
    return workers.map(std::vector{left, right}, [&](int side) { return mix_side(side, chart.players, tracks); });
}

}  // namespace

Outputs bake_score(const std::filesystem::path& source, Workers& workers) {
    const Chart chart = read_chart(source);
    const auto path = source.parent_path().filename() / source.filename().replace_extension(chart.format);
    return blaming(source, 1, [&] {
        Channels channels = perform(source, chart, workers);
        const auto loop = chart.loops ? std::optional(chart.beats() * chart.beat_seconds) : std::nullopt;
        master(channels, {levels::tune_lufs, average_loudness, loop});
        return Outputs{{path.generic_string(), encode(channels, path, loop ? Ending::loops : Ending::stops)}};
    });
}

}  // namespace pellvane::bake
