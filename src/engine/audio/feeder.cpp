#include "engine/audio/feeder.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace pellvane {
namespace {

/// How often the output is looked at: well within a buffer, so that it never holds less than three.
constexpr std::chrono::milliseconds kLookEvery{5};
/// When the output has run dry (the mix was held up longer than it holds), the mix comes back over 10 ms rather
/// than with a click.
constexpr std::size_t kComeBackFrames = 441;

void fade_in(std::span<float> mix) {
    for (std::size_t frame = 0; frame < kComeBackFrames; ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(kComeBackFrames);
        mix[2 * frame] *= gain;
        mix[2 * frame + 1] *= gain;
    }
}

}  // namespace

SpeakerFeeder::SpeakerFeeder(std::unique_ptr<SpeakerOutput> output, MixSource source)
    : output_(std::move(output)),
      source_(std::move(source)),
      mix_(2 * kBufferFrames),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

SpeakerFeeder::~SpeakerFeeder() {
    thread_.request_stop();
    thread_.join();
}

void SpeakerFeeder::set_paused(bool paused) {
    paused_ = paused;
    wake_.notify_one();
}

void SpeakerFeeder::run(const std::stop_token& stop) {
    for (int buffer = 0; buffer < kBuffers; ++buffer) queue(false);
    std::unique_lock hold(wait_lock_);
    while (!stop.stop_requested()) {
        hold.unlock();
        top_up();
        hold.lock();
        const bool was_paused = paused_;
        wake_.wait_for(hold, stop, kLookEvery, [&] { return paused_ != was_paused; });
    }
    output_->set_playing(false);
}

void SpeakerFeeder::top_up() {
    if (paused_) return output_->set_playing(false);
    bool ran_dry = output_->ran_dry();
    for (int played = output_->take_played(); played > 0; --played) queue(std::exchange(ran_dry, false));
    output_->set_playing(true);
}

void SpeakerFeeder::queue(bool coming_back) {
    std::ranges::fill(mix_, 0.0F);
    source_(mix_);
    if (coming_back) fade_in(mix_);
    output_->queue(mix_);
}

}  // namespace pellvane
