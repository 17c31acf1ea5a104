#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>

#include "engine/audio/dynamics.hpp"
#include "engine/audio/mixdown.hpp"
#include "engine/audio/recording.hpp"
#include "support/sandbox.hpp"

// What the engine gives the speakers, taken from its recording device and measured.

namespace pellvane::test {
namespace {

/// The two sides of a sound, or of what was heard.
struct Sides {
    std::vector<float> left, right;
};

/// A 16-bit WAV file of a steady 440 Hz tone, one channel or two.
std::string tone_wav(int channels, double left_peak, double right_peak) {
    constexpr int rate = SoundRecording::kRate;
    constexpr int frames = rate / 2;
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    const auto data_size = static_cast<std::uint32_t>(frames * channels * 2);
    bytes += "RIFF";
    put(36 + data_size, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(rate * channels * 2, 4), put(channels * 2, 2);
    put(16, 2);
    bytes += "data";
    put(data_size, 4);
    for (int i = 0; i < frames; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440 * i / rate) * 32767;
        put(static_cast<std::uint16_t>(std::lround(wave * left_peak)), 2);
        if (channels == 2) put(static_cast<std::uint16_t>(std::lround(wave * right_peak)), 2);
    }
    return bytes;
}

Sides read_recording(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* recording = sf_open(file.c_str(), SFM_READ, &info);
    if (!recording) return {};
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(recording, frames.data(), info.frames);
    sf_close(recording);
    Sides sides;
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        sides.left.push_back(frames[i]);
        sides.right.push_back(frames[i + 1]);
    }
    return sides;
}

float peak(const std::vector<float>& side, Ms from = Ms{0}, Ms to = Ms{1e9}) {
    const auto frame = [&side](Ms time) {
        return std::min(side.size(), static_cast<std::size_t>(to_seconds(time) * SoundRecording::kRate));
    };
    float highest = 0;
    for (std::size_t at = frame(from); at < frame(to); ++at) highest = std::max(highest, std::abs(side[at]));
    return highest;
}

/// The first frame that is heard at all.
std::size_t onset(const std::vector<float>& side) {
    const auto heard = std::ranges::find_if(side, [](float sample) { return sample != 0; });
    return static_cast<std::size_t>(heard - side.begin());
}

/// An engine that records what it plays, on assets of its own.
struct Recorded {
    explicit Recorded(bool record_buses = false) {
        options.sound_recording = sandbox.saves() / "heard.wav";
        options.record_buses = record_buses;
    }
    Sides heard(const char* bus = nullptr) const {
        return read_recording(bus ? sandbox.saves() / (std::string("heard.") + bus + ".wav") : options.sound_recording);
    }

    Sandbox sandbox;
    EngineOptions options = sandbox.options_with_own_assets();
};

TEST(Speakers, EachSideIsGivenTheLevelOfItsFile) {
    // Mono effects are most of the game's sounds. Panned as a point in front of the listener, two speakers would share
    // one at -4.5 dB each, and every effect would be quieter against the music than its file says.
    struct Case {
        const char* name;
        int channels;
        double left, right;
        bool streamed;
        double volume;
    };
    const Case cases[] = {
        {"mono effect", 1, 0.5, 0.5, false, 1},       {"mono stream", 1, 0.5, 0.5, true, 1},
        {"quieter channel", 1, 0.8, 0.8, false, 0.5}, {"stereo effect", 2, 0.5, 0.25, false, 1},
        {"stereo stream", 2, 0.25, 0.5, true, 1},
    };
    for (const Case& each : cases) {
        Sandbox sandbox;
        sandbox.write_asset("tone.wav", tone_wav(each.channels, each.left, each.right));
        EngineOptions options = sandbox.options_with_own_assets();
        options.sound_recording = sandbox.saves() / "heard.wav";
        {
            Engine engine(options);
            Audio& audio = engine.audio;
            const SoundRef tone = each.streamed ? audio.load_stream("tone.wav") : audio.load_sound("tone.wav");
            // Music passes through the mix untouched while nothing else plays.
            audio.set_volume(audio.play(tone, {.loops = -1, .bus = Bus::music}), each.volume);
            engine.advance(1s);
        }
        const Sides heard = read_recording(options.sound_recording);
        ASSERT_EQ(heard.left.size(), SoundRecording::kRate) << each.name;
        // Within the rounding of 16-bit samples.
        constexpr double within = 1e-3;
        EXPECT_NEAR(peak(heard.left), each.left * each.volume, within) << each.name;
        EXPECT_NEAR(peak(heard.right), each.right * each.volume, within) << each.name;
        EXPECT_EQ(sandbox.logged("ERROR"), 0) << each.name;
    }
}

TEST(Speakers, ARecordingThatCannotBeMadeIsLoggedAndNothingIsHeard) {
    Sandbox sandbox;
    EngineOptions options = sandbox.options_with_own_assets();
    options.sound_recording = sandbox.saves() / "no-such-folder" / "heard.wav";
    Engine engine(options);
    engine.advance(100ms);
    EXPECT_EQ(sandbox.logged("Cannot record the sound to"), 1);
    EXPECT_FALSE(std::filesystem::exists(options.sound_recording));
}

TEST(Mix, APileOfFullScaleEffectsStaysUnderTheCeiling) {
    // Every tone at full scale and in phase: together, 25 of them would reach +28 dBFS.
    Recorded recorded(true);
    recorded.sandbox.write_asset("tone.wav", tone_wav(1, 1, 1));
    for (int n = 1; n <= 8; ++n) recorded.sandbox.write_asset("tone" + std::to_string(n) + ".wav", tone_wav(2, 1, 1));
    LimiterReport limiter;
    {
        Engine engine(recorded.options);
        Audio& audio = engine.audio;
        audio.play(audio.load_stream("tone.wav"), {.loops = -1, .bus = Bus::music});
        for (int n = 1; n <= 8; ++n) {
            const SoundRef tone = audio.load_sound("tone" + std::to_string(n) + ".wav");
            for (int copy = 0; copy < Audio::kVoicesPerSound; ++copy) audio.play(tone);
        }
        engine.advance(1s);
        limiter = audio.limiter();
    }
    const Sides heard = recorded.heard();
    const auto ceiling = static_cast<float>(gain_of_db(-1));
    for (const std::vector<float>* side : {&heard.left, &heard.right}) {
        EXPECT_LE(peak(*side), ceiling);
        // Held under the ceiling, not silenced.
        EXPECT_GT(peak(*side, 100ms, 400ms), gain_of_db(-2));
        EXPECT_TRUE(std::ranges::all_of(*side, [](float sample) { return std::isfinite(sample); }));
    }
    // What the limiter reports is what it took off the loudest moment of the groups' sum.
    Sides summed = recorded.heard("music");
    for (const char* bus : {"beds", "effects", "feedback"}) {
        const Sides more = recorded.heard(bus);
        for (std::size_t at = 0; at < summed.left.size(); ++at) summed.left[at] += more.left[at];
    }
    EXPECT_NEAR(limiter.deepest_db, db_of_gain(peak(summed.left)) - Mixdown::kCeilingDb, 0.5);
    EXPECT_GT(limiter.limited, 400ms);
}

TEST(Mix, TheLimiterActsSeldomInAnOrdinaryFight) {
    // Music, a gun firing on its two channels in turn ten times a second, and a creature's cry every half second.
    Recorded recorded;
    recorded.sandbox.write_asset("tune.wav", tone_wav(2, 0.35, 0.35));
    recorded.sandbox.write_asset("shot.wav", tone_wav(1, 0.7, 0.7));
    recorded.sandbox.write_asset("cry.wav", tone_wav(1, 0.6, 0.6));
    constexpr Ms fight = 5s;
    LimiterReport limiter;
    {
        Engine engine(recorded.options);
        Audio& audio = engine.audio;
        audio.play(audio.load_stream("tune.wav"), {.loops = -1, .bus = Bus::music});
        const SoundRef shot = audio.load_sound("shot.wav");
        const SoundRef cry = audio.load_sound("cry.wav");
        for (int tenth = 0; tenth < fight / 100ms; ++tenth) {
            const int gun_channel = 7 + tenth % 2;
            audio.stop(gun_channel);
            audio.play(shot, {.channel = gun_channel});
            if (tenth % 5 == 0) audio.play(cry);
            engine.advance(100ms);
        }
        limiter = audio.limiter();
    }
    EXPECT_LE(std::max(peak(recorded.heard().left), peak(recorded.heard().right)), gain_of_db(-1));
    EXPECT_LT(limiter.limited, fight / 10);
    EXPECT_LT(limiter.over_3db, fight / 50);
}

TEST(Mix, TheSameSoundPlaysOnAFewChannelsAtOnceAndTheOldestGivesWay) {
    Recorded recorded;
    // Quiet enough that no dynamics touch three of them.
    recorded.sandbox.write_asset("tone.wav", tone_wav(1, 0.03, 0.03));
    std::vector<int> channels;
    {
        Engine engine(recorded.options);
        Audio& audio = engine.audio;
        const SoundRef tone = audio.load_sound("tone.wav");
        for (int copy = 0; copy < Audio::kVoicesPerSound + 2; ++copy) channels.push_back(audio.play(tone));
        EXPECT_EQ(std::ranges::count(channels, 0), 0);
        // The last three, wherever they landed.
        for (std::size_t newer = 2; newer < channels.size(); ++newer) EXPECT_TRUE(audio.active(channels[newer]));
        EXPECT_EQ(std::ranges::count_if(channels, [&audio](int channel) { return !audio.active(channel); }), 1);
        engine.advance(500ms);
    }
    // Three copies that started together, in phase, once the effects' compressor has let go of the five.
    EXPECT_NEAR(peak(recorded.heard().left, 350ms, 480ms), 0.09, 1e-3);
}

TEST(Mix, ADelayedSoundIsHeardThatMuchLaterToTheFrame) {
    struct Case {
        Ms delay;
        std::size_t frames;
    };
    const Case cases[] = {{Ms{10}, 441}, {Ms{20}, 882}, {Ms{25}, 1103}};
    std::map<Ms, std::size_t> onsets;
    for (const Ms delay : {Ms{0}, Ms{10}, Ms{20}, Ms{25}}) {
        Recorded recorded;
        recorded.sandbox.write_asset("tone.wav", tone_wav(1, 0.5, 0.5));
        {
            Engine engine(recorded.options);
            engine.audio.play(engine.audio.load_sound("tone.wav"), {.delay = delay});
            engine.advance(200ms);
        }
        onsets[delay] = onset(recorded.heard().left);
    }
    for (const Case& each : cases) EXPECT_EQ(onsets[each.delay] - onsets[Ms{0}], each.frames) << each.delay.count();
}

/// Quarter-scale tones looping on each of `beds`, and a feedback sound started over them `lead` in and heard out for
/// `tail`: how the buses give way to what tells the player something happened.
void play_feedback_over(Recorded& recorded, std::initializer_list<Bus> beds, Ms lead, Ms tail) {
    recorded.sandbox.write_asset("bed.wav", tone_wav(1, 0.25, 0.25));
    recorded.sandbox.write_asset("feedback.wav", tone_wav(1, 0.25, 0.25));
    Engine engine(recorded.options);
    Audio& audio = engine.audio;
    const SoundRef bed = audio.load_sound("bed.wav");
    for (const Bus bus : beds) audio.play(bed, {.loops = -1, .bus = bus});
    engine.advance(lead);
    audio.play(audio.load_sound("feedback.wav"), {.bus = Bus::feedback});
    engine.advance(tail);
}

TEST(Mix, AClickOverQuietMusicLeavesTheMusicBe) {
    Recorded recorded(true);
    play_feedback_over(recorded, {Bus::music}, 300ms, 700ms);
    const std::vector<float> music = recorded.heard("music").left;
    EXPECT_NEAR(peak(music, 350ms, 900ms), peak(music, 100ms, 300ms), 1e-3);
}

TEST(Mix, FeedbackIsHeardOverADippedFightAndTheFightComesBack) {
    Recorded recorded(true);
    play_feedback_over(recorded, {Bus::music, Bus::effects}, 500ms, 2s);
    const double music = peak(recorded.heard("music").left, 100ms, 400ms);
    const double effects = peak(recorded.heard("effects").left, 100ms, 400ms);
    EXPECT_GT(peak(recorded.heard("feedback").left), 0.24);
    // While the blip sounds, and a second after it has ended.
    EXPECT_LT(peak(recorded.heard("effects").left, 550ms, 1000ms), effects * gain_of_db(-10));
    EXPECT_LT(peak(recorded.heard("music").left, 550ms, 1000ms), music * gain_of_db(-3));
    EXPECT_NEAR(peak(recorded.heard("effects").left, 2000ms, 2500ms), effects, 0.01);
    EXPECT_NEAR(peak(recorded.heard("music").left, 2000ms, 2500ms), music, 0.01);
}

}  // namespace
}  // namespace pellvane::test
