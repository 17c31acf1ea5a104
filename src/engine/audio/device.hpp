#pragma once

#include <AL/alc.h>

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace pellvane {

/// The system's speakers, which the game's own mix is streamed to. They ask for more as they play it, a little ahead.
class Speakers {
public:
    /// Gives the next frames of the mix: fills the span, left and right in turn, at `kMixRate`.
    using Source = std::function<void(std::span<float>)>;

    /// Null when there are none.
    static std::unique_ptr<Speakers> open(Source source);
    Speakers(ALCdevice* device, ALCcontext* context, Source source);
    Speakers(const Speakers&) = delete;
    ~Speakers();

    /// Hands over as much of the mix as the speakers have played since the last call.
    void feed();
    void set_paused(bool paused);

private:
    static constexpr int kBuffers = 4;

    void queue(unsigned buffer);

    ALCdevice* device_;
    ALCcontext* context_;
    Source source_;
    unsigned voice_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    bool paused_ = false;
};

}  // namespace pellvane
