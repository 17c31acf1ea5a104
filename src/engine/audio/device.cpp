/*
 * Streams the finished mix to the default OpenAL device as 16-bit stereo. The stream moves a fixed
 * group of buffers between its own free list and the source's queue, as the feeder asks. Speakers
 * owns the device, the context and the feeder, and the context must be current for as long as the
 * stream exists, which sets the order of both opening and closing.
 */
#include "engine/audio/device.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/voice.hpp"

namespace pellvane {
namespace {

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

std::vector<std::int16_t> as_16_bits(std::span<const float> mix) {
    std::vector<std::int16_t> samples(mix.size());
    constexpr float full_scale = std::numeric_limits<std::int16_t>::max();
    std::ranges::transform(mix, samples.begin(), [](float sample) {
        // Clamping keeps the conversion within 16 bits: 1.0 gives 32767, -1.0 gives -32767, and
        // anything beyond gives the same.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * full_scale));
    });
    return samples;
}

/// One OpenAL source that streams the mix, through as many buffers as the feeder keeps.
class OpenAlStream final : public SpeakerOutput {
public:
    OpenAlStream() {
        alGenSources(1, &source_);
        // The mix is stereo already: its sides go to the speakers as they are.
        if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(SpeakerFeeder::kBuffers, buffers_.data());
        free_.assign(buffers_.begin(), buffers_.end());
    }
    OpenAlStream(const OpenAlStream&) = delete;

    ~OpenAlStream() override {
        // OpenAL refuses to delete a buffer that is still attached to a source, so the source is
        // stopped and emptied first.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        alDeleteBuffers(SpeakerFeeder::kBuffers, buffers_.data());
    }

    int take_played() override {
        const ALint played = query(source_, AL_BUFFERS_PROCESSED);
        for (ALint buffer = 0; buffer < played; ++buffer) {
            // The new slot in the free list receives the name of the buffer that OpenAL hands
            // back.
            alSourceUnqueueBuffers(source_, 1, &free_.emplace_back());
        }
        return played;
    }

    // A source that was paused or has not yet started is in another state, and does not count as
    // dry.
    bool ran_dry() override { return query(source_, AL_SOURCE_STATE) == AL_STOPPED; }

    void queue(std::span<const float> mix) override {
        // Buffers come back only through take_played, so that has to be called between blocks once
        // all are queued.
        if (free_.empty()) return;
        const std::vector<std::int16_t> samples = as_16_bits(mix);
        ALuint buffer = free_.back();
        free_.pop_back();
        // The size is in bytes. OpenAL copies the data, so the samples may go at the end of this
        // call.
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), kMixRate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    void set_playing(bool playing) override {
        const ALint state = query(source_, AL_SOURCE_STATE);
        // Playing a source that already plays would start its queue again from the beginning,
        // hence the look at its state.
        if (playing && state != AL_PLAYING) alSourcePlay(source_);
        if (!playing && state == AL_PLAYING) alSourcePause(source_);
    }

private:
    ALuint source_ = 0;
    std::array<ALuint, SpeakerFeeder::kBuffers> buffers_{};
    std::vector<ALuint> free_;
};

}  // namespace

std::unique_ptr<Speakers> Speakers::open(Source source) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Made before the context is checked, so that the destructor closes the device if a later step
    // fails.
    auto speakers = std::make_unique<Speakers>(device, alcCreateContext(device, nullptr));
    if (!speakers->context_ || !alcMakeContextCurrent(speakers->context_)) return nullptr;
    // The stream makes OpenAL calls as it is built, so the context has to be current by now.
    speakers->feeder_.emplace(std::make_unique<OpenAlStream>(), std::move(source));
    return speakers;
}

Speakers::Speakers(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

Speakers::~Speakers() {
    // The feeder goes first, as its stream deletes the source and buffers through the current
    // context. The context is then released and destroyed before its device closes.
    feeder_.reset();
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Speakers::set_paused(bool paused) {
    if (feeder_) feeder_->set_paused(paused);
}

}  // namespace pellvane
