#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

namespace pellvane {

/// Gives the next frames of the mix: fills the span, left and right in turn, at `kMixRate`.
using MixSource = std::function<void(std::span<float>)>;

/// A queue of buffers on their way to the speakers, which plays them in turn. It is used by one thread at a time.
class SpeakerOutput {
public:
    virtual ~SpeakerOutput() = default;
    /// How many of the queued buffers have been played since the last call. They are taken off the queue.
    virtual int take_played() = 0;
    /// Whether it has played all that it was given, and stopped.
    virtual bool ran_dry() = 0;
    /// Adds a buffer of the mix to the end of the queue.
    virtual void queue(std::span<const float> mix) = 0;
    /// Plays what is queued, from where it stopped, or pauses it. Either is a no-op when it is so already.
    virtual void set_playing(bool playing) = 0;
};

/// Keeps the speakers a few buffers ahead of what they play, from a thread of its own, so that they play on through
/// a stall of the game's thread. They are about 90 ms ahead, as far as the latency of a sound's start allows.
///
/// The thread starts with the feeder and is ended and waited for by its destructor, after which neither the output
/// nor the source is called again. The source is called on that thread alone: it must take whatever lock keeps the
/// mix from the game's thread.
class SpeakerFeeder {
public:
    static constexpr int kBuffers = 4;
    /// About 23 ms a buffer.
    static constexpr long kBufferFrames = 1024;

    SpeakerFeeder(std::unique_ptr<SpeakerOutput> output, MixSource source);
    SpeakerFeeder(const SpeakerFeeder&) = delete;
    ~SpeakerFeeder();

    /// Pauses the output, and takes nothing more from the source, within a few milliseconds.
    void set_paused(bool paused);

private:
    void run(const std::stop_token& stop);
    void top_up();
    /// `coming_back` after the output ran dry.
    void queue(bool coming_back);

    std::unique_ptr<SpeakerOutput> output_;
    MixSource source_;
    std::vector<float> mix_;
    std::atomic<bool> paused_ = false;
    std::mutex wait_lock_;
    std::condition_variable_any wake_;
    /// Last, so that it starts after everything it uses is made, and ends before any of it goes.
    std::jthread thread_;
};

}  // namespace pellvane
