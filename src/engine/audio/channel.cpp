/*
 * Keeps the time, volume and fade of one channel by counting game steps, and passes each change on
 * to a voice if one is attached. A sound ends by its own countdown and not by what the voice
 * reports, so it ends at the same step with or without output. Stopping or giving way drops the
 * completion listeners, while a natural end hands them to the caller to be called.
 */
#include "engine/audio/channel.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pellvane {

void Channel::play(SoundRef sound, const PlayOptions& options, long serial) {
    sound_ = std::move(sound);
    bus_ = options.bus;
    serial_ = serial;
    paused_ = false;
    left_.reset();
    const Ms delay = std::max(options.delay, Ms{0});
    // Two further passes of a 2 s sound with a 500 ms delay last 6.5 s. A negative count leaves
    // this empty, and the sound never ends by itself.
    if (options.loops >= 0) left_ = sound_->duration * (options.loops + 1) + delay;
    if (options.fade_in > 0ms) {
        const double full = volume_;
        // The fade starts from the current volume, so this must be silenced first, with the old
        // volume kept as the aim.
        apply_volume(0);
        fade(full, options.fade_in, false);
    }
    if (voice_) voice_->play(*sound_, options.loops, std::lround(to_seconds(delay) * kMixRate));
}

void Channel::stop() {
    sound_.reset();
    fade_.reset();
    completed_->clear();
    if (voice_) voice_->stop();
}

void Channel::give_way() {
    if (voice_) voice_->give_way();
    sound_.reset();
    fade_.reset();
    completed_->clear();
}

void Channel::set_paused(bool paused) {
    if (!sound_) return;
    paused_ = paused;
    if (voice_) voice_->set_paused(paused);
}

void Channel::set_suspended(bool suspended) {
    // A channel with its own pause is skipped, so the end of a suspension does not wake it.
    if (voice_ && playing()) voice_->set_paused(suspended);
}

void Channel::set_volume(double volume) {
    const bool was_fading_out = fade_ && fade_->then_stop;
    fade_.reset();
    // A sound on its way out ends at once; the new volume is then for the next one.
    if (was_fading_out) stop();
    apply_volume(volume);
}

void Channel::fade(double to, Ms time, bool then_stop) {
    fade_ = Fade{.from = volume_, .to = to, .time = time, .then_stop = then_stop};
}

std::unique_ptr<Signal<>> Channel::step() {
    step_fade();
    if (!playing() || !left_ || (*left_ -= kStep) > 0ms) return nullptr;
    // The voice is left to run out by itself, in case the device lags behind the game.
    sound_.reset();
    // An unfinished fade jumps to its aim, which is the volume the next sound finds.
    if (fade_) apply_volume(std::exchange(fade_, std::nullopt)->to);
    return std::exchange(completed_, std::make_unique<Signal<>>());
}

void Channel::apply_volume(double volume) {
    // Clamping lets NaN through, so it is caught first.
    volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    if (voice_) voice_->set_volume(volume_);
}

void Channel::step_fade() {
    if (!fade_) return;
    fade_->elapsed += kStep;
    const bool over = fade_->elapsed >= fade_->time;
    // A fade of no length is over at its first step and never reaches the division.
    apply_volume(over ? fade_->to : std::lerp(fade_->from, fade_->to, fade_->elapsed / fade_->time));
    if (over && std::exchange(fade_, std::nullopt)->then_stop) stop();
}

}  // namespace pellvane
