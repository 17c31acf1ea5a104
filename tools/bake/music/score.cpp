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

/// Brings each player's track to the level that the chart asks for, however loud its samples happen to be.
class MixingDesk {
public:
    void add(Samples track, const Player& player) {
        normalise(track);
        const double lufs = average_loudness({track});
        if (!std::isfinite(lufs)) throw std::invalid_argument("this player is never heard");
        const double gain = from_decibels(music_lufs + player.decibels - lufs);
        const double angle = (player.pan + 1) * std::numbers::pi / 4;
        mix(sides_[0], track, gain * std::cos(angle));
        mix(sides_[1], track, gain * std::sin(angle));
        mix(hall_, track, gain * player.room);
    }

    Channels finish() {
        for (const int side : {0, 1}) mix(sides_[side], reverberate(hall_, hall_seconds, side));
        return std::move(sides_);
    }

private:
    Channels sides_{2};
    Samples hall_;
};

Channels perform(const std::filesystem::path& source, const Chart& chart) {
    const Arranger arranger(chart, read_melody(source));
    Sampler sampler;
    MixingDesk desk;
    for (const Player& player : chart.players) {
        blaming(source, player.line, [&] { desk.add(sampler.play(player.instrument, arranger.part(player)), player); });
    }
    return desk.finish();
}

}  // namespace

Outputs bake_score(const std::filesystem::path& source) {
    const Chart chart = read_chart(source);
    const auto path = source.parent_path().filename() / source.filename().replace_extension(chart.format);
    return blaming(source, 1, [&] {
        Channels channels = perform(source, chart);
        const double seconds = chart.beats() * chart.beat_seconds;
        if (chart.loops) {
            master(channels, {music_lufs, average_loudness, seconds});
        } else {
            master(channels, {music_lufs, average_loudness, std::nullopt});
        }
        return Outputs{{path.generic_string(), encode(channels, path)}};
    });
}

}  // namespace pellvane::bake
