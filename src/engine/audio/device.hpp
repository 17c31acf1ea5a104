#pragma once

#include <AL/alc.h>

#include <memory>
#include <optional>

#include "engine/audio/feeder.hpp"

namespace pellvane {

/// The system's speakers, which the game's own mix is streamed to, through one OpenAL source.
///
/// They take the mix from a thread of their own (`SpeakerFeeder`), a little ahead of what they play, so that a stall
/// of the game's thread is not heard: the music and every sound play on as they were.
class Speakers {
public:
    using Source = MixSource;

    /// Null when there are none. From then on until they are destroyed, `source` is called on the speakers' thread.
    static std::unique_ptr<Speakers> open(Source source);
    Speakers(ALCdevice* device, ALCcontext* context);
    Speakers(const Speakers&) = delete;
    /// Ends their thread first.
    ~Speakers();

    void set_paused(bool paused);

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::optional<SpeakerFeeder> feeder_;
};

}  // namespace pellvane
