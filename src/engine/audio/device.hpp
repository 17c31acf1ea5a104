#pragma once

#include <AL/alc.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound.hpp"

namespace pellvane {

/// The open sound device. Buffers and voices share it, so it closes after the last of them.
class SoundDevice {
public:
    /// The system's speakers; null when there are none.
    static std::shared_ptr<SoundDevice> open();
    /// A device that plays into memory at `rate` frames a second, only as far as `render` asks: what the speakers would
    /// be given, at the game's own pace. Null where the library cannot.
    static std::shared_ptr<SoundDevice> open_loopback(int rate);
    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// The next `frames` of a loopback device's output: left and right in turn, at full scale 1.
    std::vector<float> render(long frames);

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

/// A whole effect, decoded and held by the device.
class SoundBuffer {
public:
    SoundBuffer(std::shared_ptr<SoundDevice> device, Decoder& decoder);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned id() const { return id_; }

private:
    std::shared_ptr<SoundDevice> device_;
    unsigned id_ = 0;
};

/// Makes one channel heard. It decides nothing: the channel says what plays and when that is over.
class Voice {
public:
    explicit Voice(std::shared_ptr<SoundDevice> device);
    Voice(const Voice&) = delete;
    ~Voice();

    void play(const Sound& sound, int loops);
    void stop();
    void set_paused(bool paused);
    void set_volume(double volume);
    /// Keeps a stream's queue filled.
    void feed();

private:
    bool queue_next_block(unsigned buffer);

    std::shared_ptr<SoundDevice> device_;
    unsigned source_ = 0;
    std::shared_ptr<SoundBuffer> effect_;
    std::optional<Decoder> stream_;
    std::vector<unsigned> stream_buffers_;
    int loops_left_ = 0;
    bool paused_ = false;
};

}  // namespace pellvane
