#include "engine/audio/device.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/audio/voice.hpp"

namespace pellvane {
namespace {

/// About 23 ms a buffer, so the speakers are at most about 90 ms behind the game, and a stall of the game's thread
/// shorter than that is not heard.
constexpr long kBufferFrames = 1024;
/// When a longer stall has let them run dry, the mix comes back over 10 ms rather than with a click.
constexpr std::size_t kComeBackFrames = 441;

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

std::vector<std::int16_t> as_16_bits(std::span<const float> mix) {
    std::vector<std::int16_t> samples(mix.size());
    constexpr float full_scale = std::numeric_limits<std::int16_t>::max();
    std::ranges::transform(mix, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * full_scale));
    });
    return samples;
}

void fade_in(std::span<float> mix) {
    for (std::size_t frame = 0; frame < kComeBackFrames; ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(kComeBackFrames);
        mix[2 * frame] *= gain;
        mix[2 * frame + 1] *= gain;
    }
}

}  // namespace

std::unique_ptr<Speakers> Speakers::open(Source source) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    auto opened = std::make_unique<Speakers>(device, context, std::move(source));
    return context && alcMakeContextCurrent(context) ? std::move(opened) : nullptr;
}

Speakers::Speakers(ALCdevice* device, ALCcontext* context, Source source)
    : device_(device), context_(context), source_(std::move(source)) {}

Speakers::~Speakers() {
    if (voice_) {
        alSourceStop(voice_);
        alSourcei(voice_, AL_BUFFER, 0);
        alDeleteSources(1, &voice_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Speakers::feed() {
    if (!voice_) {
        alGenSources(1, &voice_);
        // The mix is stereo already: its sides go to the speakers as they are.
        if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(voice_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(kBuffers, buffers_.data());
        for (const ALuint buffer : buffers_) queue(buffer);
    }
    bool ran_dry = !paused_ && query(voice_, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint spent = query(voice_, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice_, 1, &buffer);
        queue(buffer, std::exchange(ran_dry, false));
    }
    if (!paused_ && query(voice_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(voice_);
}

void Speakers::set_paused(bool paused) {
    paused_ = paused;
    if (!voice_) return;
    if (paused) return alSourcePause(voice_);
    alSourcePlay(voice_);
}

void Speakers::queue(unsigned buffer, bool coming_back) {
    std::vector<float> mix(2 * kBufferFrames);
    source_(mix);
    if (coming_back) fade_in(mix);
    const std::vector<std::int16_t> samples = as_16_bits(mix);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), kMixRate);
    alSourceQueueBuffers(voice_, 1, &buffer);
}

}  // namespace pellvane
