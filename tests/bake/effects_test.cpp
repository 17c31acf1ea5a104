#include <fmt/format.h>
#include <gmock/gmock.h>

#include <complex>
#include <numeric>
#include <regex>
#include <set>

#include "bake/audio/filter.hpp"
#include "bake/audio/levels.hpp"
#include "bake/audio/mastering.hpp"
#include "bake/files.hpp"
#include "bake/music/score.hpp"
#include "bake/sound/effects.hpp"
#include "bake/sound/patch_book.hpp"
#include "bake/workers.hpp"
#include "decoding.hpp"
#include "workshop.hpp"

// The game's own effects and ambient beds, baked and decoded as the game reads them, and measured as a listener would
// hear them.

namespace pellvane::bake {
namespace {

namespace fs = std::filesystem;
using namespace audio;

/// Heard at once: a death cry that starts later than this reads as lag. The MP3 coder's delay, were it left in, would
/// be more than twice as long.
constexpr double latest_onset_ms = 10;
constexpr double silence_dbfs = -60;
/// Variants that look more alike than this in a spectrogram sound like one file played twice.
constexpr double likest_variants = 0.97;
/// Variants whose sounds move alike more than this, in pitch and in time, are one word or one rhythm said twice.
constexpr double likest_movements = 0.82;
/// The same on broad bands, which smooth away the fine partials and leave the envelope: unrelated hits stay under 0.78,
/// and two that differ only in brightness reach 0.9 and more.
constexpr double likest_broad_variants = 0.95;
constexpr double likest_broad_movements = 0.9;
/// How far below its loudest moment an envelope is followed.
constexpr double broad_range_decibels = 60;
/// A phone's small speaker passes little below this.
constexpr double small_speaker_hz = 400;
constexpr double most_lost_decibels = 6;

struct Effect {
    std::string path;
    std::string kind;
    bool loops = false;
    Channels sound;
};

/// Decibels in each band, frame after frame.
using Movement = std::vector<std::vector<double>>;

/// The patch books of the game: its effects, and the ambient beds among its music.
std::vector<fs::path> sound_sources() {
    const fs::path assets(PELLVANE_ASSETS);
    std::vector<fs::path> sources;
    for (const fs::path& file : list_files(assets / "_sfx")) sources.push_back(assets / "_sfx" / file);
    sources.push_back(assets / "_music/beds.sfx");
    return sources;
}

const std::vector<Effect>& game_effects() {
    static const std::vector<Effect> effects = [] {
        Workers workers(3);
        std::vector<Effect> baked;
        for (const fs::path& source : sound_sources()) {
            const std::string folder = source.parent_path().filename().string() + "/";
            std::map<std::string, Effect> made;
            for (const Sound& sound : read_patch_book(source).sounds) {
                for (std::size_t variant = 0; variant < sound.paths.size(); ++variant) {
                    made[folder + sound.paths[variant]] = {.kind = sound.kind(variant).name,
                                                           .loops = sound.loop_seconds.has_value()};
                }
            }
            for (const Output& output : bake_effects(source, workers)) {
                Effect& effect = made.at(output.path);
                effect.path = output.path;
                effect.sound = decode(output.bytes);
                baked.push_back(std::move(effect));
            }
        }
        return baked;
    }();
    return effects;
}

double onset_ms(const Channels& sound) {
    const float floor = static_cast<float>(from_decibels(silence_dbfs));
    for (std::size_t i = 0; i < sound.front().size(); ++i) {
        for (const Samples& side : sound) {
            if (std::abs(side[i]) > floor) return 1000.0 * i / sample_rate;
        }
    }
    return HUGE_VAL;
}

/// The power of the whole sound, every side together, in decibels.
double whole_decibels(const Channels& sound) {
    double power = 0;
    for (const Samples& side : sound) {
        for (const float sample : side) power += static_cast<double>(sample) * sample;
    }
    return 10 * std::log10(power);
}

/// How much quieter a sound is through a speaker that passes nothing below `small_speaker_hz`: its loudest moment,
/// which is how it stands out, and the whole of it, which is every word and grunt of it, not only the loudest.
struct SmallSpeakerLoss {
    double loudest;
    double whole;

    explicit SmallSpeakerLoss(Channels sound) {
        // Two sections with these dampings make a fourth-order high-pass that is flat above its corner.
        constexpr std::array section_qs{0.5412, 1.3066};
        const double loudest_before = loudest_moment(sound), whole_before = whole_decibels(sound);
        for (Samples& side : sound) {
            for (const double q : section_qs) {
                Filter filter(Filter::Pass::high, small_speaker_hz, q);
                for (float& sample : side) sample = static_cast<float>(filter(sample));
            }
        }
        loudest = loudest_before - loudest_moment(sound);
        whole = whole_before - whole_decibels(sound);
    }
};

/// The discrete Fourier transform, in place. The size is a power of two.
void fourier_transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t span = 2; span <= size; span <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -two_pi / span);
        for (std::size_t start = 0; start < size; start += span) {
            std::complex<double> twiddle = 1;
            for (std::size_t k = 0; k < span / 2; ++k, twiddle *= turn) {
                const std::complex<double> even = values[start + k], odd = values[start + k + span / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + span / 2] = even - odd;
            }
        }
    }
}

Samples mono(const Channels& sound) {
    Samples mixed(sound.front().size());
    for (const Samples& side : sound) mix(mixed, side, 1.0 / sound.size());
    return mixed;
}

/// The magnitude in each bin of a Hann-windowed frame of `window` samples from `start`, zero beyond the end.
std::vector<double> frame_spectrum(const Samples& mono, std::size_t start, std::size_t window) {
    std::vector<std::complex<double>> values(window);
    for (std::size_t i = 0; i < window && start + i < mono.size(); ++i) {
        values[i] = mono[start + i] * (1 - std::cos(two_pi * i / window)) / 2;
    }
    fourier_transform(values);
    std::vector<double> magnitudes(window / 2);
    for (std::size_t bin = 0; bin < magnitudes.size(); ++bin) magnitudes[bin] = std::abs(values[bin]);
    return magnitudes;
}

constexpr std::size_t analysis_window = 1024;

/// The bins of a frame's spectrum that make up each band, from first to last. Fine bands are single bins, which tell
/// words and melodies apart; broad bands are each a like step wider than the last, as the ear groups what it hears, so
/// that two hits that differ only in where their noise is centred still show as one envelope.
struct Bands {
    std::vector<std::size_t> edges;

    static Bands fine(std::size_t count) {
        Bands bands;
        for (std::size_t bin = 0; bin <= count; ++bin) bands.edges.push_back(bin);
        return bands;
    }

    static Bands broad() {
        constexpr std::size_t count = 24, lowest_bin = 2, highest_bin = 400;
        Bands bands{{lowest_bin}};
        for (std::size_t band = 1; band <= count; ++band) {
            const double edge =
                lowest_bin * std::pow(static_cast<double>(highest_bin) / lowest_bin, static_cast<double>(band) / count);
            bands.edges.push_back(std::max(bands.edges.back() + 1, static_cast<std::size_t>(std::lround(edge))));
        }
        return bands;
    }

    std::size_t size() const { return edges.size() - 1; }

    /// The power in each band, in decibels.
    std::vector<double> decibels(const std::vector<double>& magnitudes) const {
        constexpr double least_power = 1e-10;
        std::vector<double> levels;
        for (std::size_t band = 0; band < size(); ++band) {
            double power = 0;
            for (std::size_t bin = edges[band]; bin < edges[band + 1]; ++bin)
                power += magnitudes[bin] * magnitudes[bin];
            levels.push_back(10 * std::log10(power + least_power));
        }
        return levels;
    }
};

const Bands fine_bands = Bands::fine(analysis_window / 2);
const Bands fine_movement_bands = Bands::fine(400);
const Bands broad_bands = Bands::broad();

/// Decibels in each band of a fixed number of frames spread evenly over the sound, so that a long and a short variant
/// compare as if stretched to one length. The range below the loudest band is limited, as the ear's is.
std::vector<double> spectrogram(const Samples& mono, const Bands& bands) {
    constexpr std::size_t frames = 64;
    constexpr double range_decibels = 80;
    const std::size_t last_start = mono.size() > analysis_window ? mono.size() - analysis_window : 0;
    std::vector<double> decibels;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t start = last_start * frame / (frames - 1);
        std::ranges::copy(bands.decibels(frame_spectrum(mono, start, analysis_window)), std::back_inserter(decibels));
    }
    const double floor = std::ranges::max(decibels) - range_decibels;
    for (double& value : decibels) value = std::max(value, floor);
    return decibels;
}

/// How each band rises and falls: decibels frame by frame, less the band's own mean, which leaves out the timbre that
/// every variant of a voice shares and keeps its words, its melody and its rhythm. On broad bands it is the envelope of
/// each part of the spectrum: its attack, its body and its tail. Whatever lies more than `range_decibels` below the
/// loudest moment is heard as silence, so that the last of a tail fading out does not count for more than its body.
Movement movement(const Samples& mono, const Bands& bands, double range_decibels) {
    constexpr std::size_t hop = 256;
    Movement frames;
    for (std::size_t start = 0; start == 0 || start + analysis_window <= mono.size(); start += hop)
        frames.push_back(bands.decibels(frame_spectrum(mono, start, analysis_window)));
    double loudest = -HUGE_VAL;
    for (const auto& frame : frames) loudest = std::max(loudest, std::ranges::max(frame));
    for (auto& frame : frames) {
        for (double& decibels : frame) decibels = std::max(decibels, loudest - range_decibels);
    }
    for (std::size_t band = 0; band < bands.size(); ++band) {
        double mean = 0;
        for (const auto& frame : frames) mean += frame[band] / frames.size();
        for (auto& frame : frames) frame[band] -= mean;
    }
    return frames;
}

/// A movement stretched to `length` frames, each band drawn through its own frames in straight lines.
std::vector<double> stretched(const Movement& movement, std::size_t length) {
    std::vector<double> values;
    for (std::size_t frame = 0; frame < length; ++frame) {
        const double at = length > 1 ? static_cast<double>(frame) * (movement.size() - 1) / (length - 1) : 0;
        const auto before = static_cast<std::size_t>(at);
        const std::size_t after = std::min(before + 1, movement.size() - 1);
        for (std::size_t band = 0; band < movement[before].size(); ++band)
            values.push_back(std::lerp(movement[before][band], movement[after][band], at - before));
    }
    return values;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    };
    const double mean_a = mean(a), mean_b = mean(b);
    double both = 0, only_a = 0, only_b = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += (a[i] - mean_a) * (b[i] - mean_b);
        only_a += (a[i] - mean_a) * (a[i] - mean_a);
        only_b += (b[i] - mean_b) * (b[i] - mean_b);
    }
    return both / std::sqrt(only_a * only_b);
}

/// One way of hearing a sound, through its bands, and how alike two variants may be heard through it.
struct Hearing {
    std::string_view name;
    const Bands& spectrum_bands;
    const Bands& movement_bands;
    double movement_range_decibels;
    double likest_spectra;
    double likest_movements;
};

/// What a variant looks like through one hearing.
struct Portrait {
    std::vector<double> spectrogram;
    Movement movement;

    Portrait(const Samples& mono, const Hearing& hearing)
        : spectrogram(bake::spectrogram(mono, hearing.spectrum_bands)),
          movement(bake::movement(mono, hearing.movement_bands, hearing.movement_range_decibels)) {}
};

struct Likeness {
    double spectra;
    double movements;

    Likeness(const Portrait& one, const Portrait& other)
        : spectra(correlation(one.spectrogram, other.spectrogram)), movements([&] {
              const std::size_t length = std::max(one.movement.size(), other.movement.size());
              return correlation(stretched(one.movement, length), stretched(other.movement, length));
          }()) {}
};

/// Each bin on its own tells words and melodies apart; broad bands show the envelope that two hits share when they
/// differ only in brightness, and the spectrum that two bursts share when they differ only in their fine partials.
const std::array hearings{
    Hearing{"fine bins", fine_bands, fine_movement_bands, HUGE_VAL, likest_variants, likest_movements},
    Hearing{"broad bands", broad_bands, broad_bands, broad_range_decibels, likest_broad_variants,
            likest_broad_movements},
};

struct Variant {
    std::string path;
    std::vector<Portrait> portraits;

    Variant(std::string path, const Channels& sound) : path(std::move(path)) {
        const Samples mixed = mono(sound);
        for (const Hearing& hearing : hearings) portraits.emplace_back(mixed, hearing);
    }
};

/// "_sfx/town/grumpy-4.mp3" belongs to the family "_sfx/town/grumpy", and "_sfx/title/m60_burst.mp3" to none.
std::optional<std::string> family(const std::string& path) {
    static const std::regex numbered(R"((.*?)-?\d+\.\w+)");
    std::smatch match;
    if (!std::regex_match(path, match, numbered)) return std::nullopt;
    return match.str(1);
}

const Effect& game_effect(const std::string& path) {
    const auto found = std::ranges::find(game_effects(), path, &Effect::path);
    if (found == game_effects().end()) throw std::out_of_range(path);
    return *found;
}

/// What the speakers are given on a rainy road at a new player's volumes: one of the road's tunes, with the rain's
/// bed and the engine's hum looping under it, the engine on both sides.
Channels rainy_road(const Channels& tune) {
    const Channels& rain = game_effect("_music/bkgd-rain.mp3").sound;
    const Samples& engine = game_effect("_sfx/action/truckloop.wav").sound.front();
    Channels heard(2, Samples(tune.front().size()));
    for (std::size_t side = 0; side < heard.size(); ++side) {
        for (std::size_t i = 0; i < heard[side].size(); ++i) {
            heard[side][i] =
                static_cast<float>(levels::default_music_volume * (tune[side][i] + rain[side][i % rain[side].size()]) +
                                   levels::default_effects_volume * engine[i % engine.size()]);
        }
    }
    return heard;
}

/// The median 50 ms of the loudest rainy road: rain may fall on any of the four road tunes.
double loudest_rainy_road() {
    Workers workers(4);
    double loudest = -HUGE_VAL;
    for (int tune = 1; tune <= 4; ++tune) {
        const fs::path source = fs::path(PELLVANE_ASSETS) / "_music" / ("action-" + std::to_string(tune) + ".abc");
        loudest = std::max(loudest, median_glimpse(rainy_road(decode(bake_score(source, workers).front().bytes))));
    }
    return loudest;
}

/// The median 50 ms of the loudest of the town's beds, the rain's among them, at the music volume.
double loudest_town_bed() {
    double loudest = -HUGE_VAL;
    for (const Effect& effect : game_effects()) {
        if (effect.kind == "bed") loudest = std::max(loudest, levels::heard_as_music(median_glimpse(effect.sound)));
    }
    return loudest;
}

TEST(GameEffects, EverySoundThatTellsThePlayerSomethingStandsOutOfTheLoudestMusic) {
    // The baker lifts feedback over the rainy road as it supposes it to be; that must be what the speakers are given.
    constexpr double measuring_slack = 0.25;
    const double road = loudest_rainy_road();
    EXPECT_LE(road, levels::rainy_road_median_lufs);
    EXPECT_GE(road, levels::rainy_road_median_lufs - measuring_slack);
    const double town = loudest_town_bed();
    static const std::set<std::string> unheard_kinds{"hum", "murmur", "bed"};
    int heard = 0;
    for (const Effect& effect : game_effects()) {
        if (unheard_kinds.contains(effect.kind)) continue;
        ++heard;
        const double loudest = loudest_glimpse(effect.sound);
        EXPECT_GE(levels::heard_as_effect(loudest) - road, levels::feedback_over_music) << effect.path;
        if (effect.kind == "call") {
            EXPECT_GE(levels::heard_as_effect(loudest, levels::background_call_volume) - town,
                      levels::feedback_over_music)
                << effect.path;
        }
    }
    EXPECT_GT(heard, 300);
}

TEST(GameEffects, EveryOneIsHeardAtOnce) {
    ASSERT_GT(game_effects().size(), 400u);
    for (const Effect& effect : game_effects()) EXPECT_LE(onset_ms(effect.sound), latest_onset_ms) << effect.path;
}

TEST(GameEffects, NoTwoVariantsOfAFamilySoundAlike) {
    std::map<std::string, std::vector<Variant>> families;
    for (const Effect& effect : game_effects()) {
        if (const auto name = family(effect.path)) families[*name].emplace_back(effect.path, effect.sound);
    }
    ASSERT_GT(families.size(), 40u);
    for (const auto& [name, variants] : families) {
        for (auto one = variants.begin(); one != variants.end(); ++one) {
            for (auto other = std::next(one); other != variants.end(); ++other) {
                for (std::size_t view = 0; view < hearings.size(); ++view) {
                    const Likeness likeness(one->portraits[view], other->portraits[view]);
                    const auto pair = fmt::format("{}, {} on {}", one->path, other->path, hearings[view].name);
                    EXPECT_LE(likeness.spectra, hearings[view].likest_spectra) << pair;
                    EXPECT_LE(likeness.movements, hearings[view].likest_movements) << pair;
                }
            }
        }
    }
}

using BroadLikeness = Workshop;

TEST_F(BroadLikeness, HearsHitsThatDifferOnlyInBrightness) {
    // Two bullet hits with one thud and one burst of noise, the second only higher and darker: fine bins hear two
    // sounds, broad bands one envelope twice.
    const auto source = write("hits.sfx", R"(patch thud
  sine hz=170>65>50 len=.14 drive=2
  noise lp=1800>300 len=.09 gain=.8
sound hit-{1..2}.mp3 impact
  thud speed=1.25|1.55
  noise bp=2900|1800>300|500 q=5 len=.1|.09 gain=.8
)");
    std::vector<Variant> hits;
    for (const Output& output : bake_effects(source, workers)) hits.emplace_back(output.path, decode(output.bytes));
    ASSERT_EQ(hits.size(), 2u);
    const Likeness fine(hits[0].portraits[0], hits[1].portraits[0]);
    const Likeness broad(hits[0].portraits[1], hits[1].portraits[1]);
    EXPECT_LE(fine.movements, likest_movements);
    EXPECT_GT(broad.movements, likest_broad_movements);
}

TEST(GameEffects, EveryVoiceHumAndLoopCarriesOnASmallSpeaker) {
    static const std::set<std::string> carried_kinds{"voice", "creature", "call", "hum"};
    int voices = 0, loops = 0;
    for (const Effect& effect : game_effects()) {
        if (!effect.loops && !carried_kinds.contains(effect.kind)) continue;
        ++(effect.loops ? loops : voices);
        const SmallSpeakerLoss loss(effect.sound);
        EXPECT_LE(loss.loudest, most_lost_decibels) << effect.path;
        EXPECT_LE(loss.whole, most_lost_decibels) << effect.path;
    }
    EXPECT_GT(voices, 200);
    // The engine, the shop's fans and the five beds.
    EXPECT_GE(loops, 8);
}

}  // namespace
}  // namespace pellvane::bake
