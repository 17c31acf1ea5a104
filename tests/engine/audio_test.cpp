#include <sndfile.h>

#include <cmath>
#include <numbers>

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

float peak(const std::vector<float>& side) {
    float highest = 0;
    for (const float sample : side) highest = std::max(highest, std::abs(sample));
    return highest;
}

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
            audio.set_volume(audio.play(tone, {.loops = -1}), each.volume);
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

}  // namespace
}  // namespace pellvane::test
