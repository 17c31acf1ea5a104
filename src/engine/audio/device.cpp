#include "engine/audio/device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace pellvane {

namespace {

/// Together about a second and a half, which outlasts any stall of the game's thread.
constexpr int kStreamBuffers = 16;
constexpr long kStreamBlockFrames = 4096;

/// Left and right alike. The device would pan a mono sound as a point in front of the listener, which two speakers
/// share at -4.5 dB each; as stereo, each speaker is given the file's own level.
std::vector<std::int16_t> on_both_sides(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> stereo(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    return stereo;
}

void fill(ALuint buffer, const Decoder& decoder, const std::vector<std::int16_t>& samples) {
    const std::vector<std::int16_t> stereo = decoder.channels() == 1 ? on_both_sides(samples) : samples;
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(stereo.size() * sizeof(std::int16_t)),
                 decoder.rate());
}

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

std::shared_ptr<SoundDevice> SoundDevice::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    auto opened = std::make_shared<SoundDevice>(device, context);
    return context && alcMakeContextCurrent(context) ? opened : nullptr;
}

std::shared_ptr<SoundDevice> SoundDevice::open_loopback(int rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    const auto open_device =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open_device(nullptr);
    if (!device) return nullptr;
    const std::array<ALCint, 7> format{
        ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    ALCcontext* context = alcCreateContext(device, format.data());
    auto opened = std::make_shared<SoundDevice>(device, context);
    return context && alcMakeContextCurrent(context) ? opened : nullptr;
}

std::vector<float> SoundDevice::render(long frames) {
    const auto render_samples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    render_samples(device_, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

SoundDevice::~SoundDevice() {
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
}

SoundBuffer::SoundBuffer(std::shared_ptr<SoundDevice> device, Decoder& decoder) : device_(std::move(device)) {
    // Block by block, because a damaged header may claim any length.
    std::vector<std::int16_t> samples;
    for (auto block = decoder.read(kStreamBlockFrames); !block.empty(); block = decoder.read(kStreamBlockFrames)) {
        samples.insert(samples.end(), block.begin(), block.end());
    }
    alGenBuffers(1, &id_);
    fill(id_, decoder, samples);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}

Voice::Voice(std::shared_ptr<SoundDevice> device) : device_(std::move(device)) {
    alGenSources(1, &source_);
    // Every buffer is stereo: its sides go to the speakers as they are, unpanned.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    stop();
    alDeleteSources(1, &source_);
}

void Voice::play(const Sound& sound, int loops) {
    stop();
    effect_ = sound.buffer;
    alSourcei(source_, AL_LOOPING, effect_ && loops < 0);
    if (effect_) {
        const std::vector<ALuint> passes(static_cast<std::size_t>(std::max(loops, 0)) + 1, effect_->id());
        alSourceQueueBuffers(source_, static_cast<ALsizei>(passes.size()), passes.data());
    } else {
        stream_.emplace(sound.file);
        loops_left_ = loops;
        stream_buffers_.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, stream_buffers_.data());
        for (const ALuint buffer : stream_buffers_) queue_next_block(buffer);
    }
    alSourcePlay(source_);
}

void Voice::stop() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (stream_) alDeleteBuffers(kStreamBuffers, stream_buffers_.data());
    stream_.reset();
    effect_.reset();
    paused_ = false;
}

void Voice::set_paused(bool paused) {
    paused_ = paused;
    if (paused) return alSourcePause(source_);
    if (query(source_, AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);
}

void Voice::set_volume(double volume) {
    alSourcef(source_, AL_GAIN, static_cast<float>(volume));
}

void Voice::feed() {
    if (!stream_ || paused_) return;
    const bool ran_dry = query(source_, AL_SOURCE_STATE) == AL_STOPPED;
    bool queued = false;
    for (ALint spent = query(source_, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queued |= queue_next_block(buffer);
    }
    if (ran_dry && queued) alSourcePlay(source_);
}

bool Voice::queue_next_block(unsigned buffer) {
    std::vector<std::int16_t> samples = stream_->read(kStreamBlockFrames);
    if (samples.empty() && loops_left_ != 0) {
        if (loops_left_ > 0) --loops_left_;
        stream_->rewind();
        samples = stream_->read(kStreamBlockFrames);
    }
    if (samples.empty()) return false;
    fill(buffer, *stream_, samples);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

}  // namespace pellvane
