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

    /// Hands over as much of the mix as the speakers have played since the last call. The mix is taken as they ask
    /// for it, so they never drift from the game: a stall of the game's thread longer than what they hold (about
    /// 90 ms) leaves them silent until it ends, and the mix then comes back in a short fade rather than a click.
    void feed();
    void set_paused(bool paused);

private:
    static constexpr int kBuffers = 4;

    /// `coming_back` after the speakers ran dry.
    void queue(unsigned buffer, bool coming_back = false);

    ALCdevice* device_;
    ALCcontext* context_;
    Source source_;
    unsigned voice_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    bool paused_ = false;
};

}  // namespace pellvane
