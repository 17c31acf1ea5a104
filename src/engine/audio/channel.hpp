#pragma once

#include <optional>

#include "engine/audio/audio.hpp"
#include "engine/audio/device.hpp"

namespace pellvane {

/// One of the numbered channels: what it plays, for how much longer, and how loud.
class Channel {
public:
    void attach(std::shared_ptr<SoundDevice> device) { voice_.emplace(std::move(device)); }

    void play(SoundRef sound, const PlayOptions& options);
    void stop();
    void set_paused(bool paused);
    /// Silences it for a suspension, apart from its own pause.
    void set_suspended(bool suspended);
    void set_volume(double volume);
    void fade(double to, Ms time, bool then_stop);
    void step();

    const SoundRef& sound() const { return sound_; }
    bool playing() const { return sound_ && !paused_; }
    bool loops_endlessly() const { return sound_ && !left_; }
    double volume() const { return volume_; }
    Signal<>& completed() { return *completed_; }

    bool reserved = false;

private:
    struct Fade {
        double from;
        double to;
        Ms time;
        bool then_stop;
        Ms elapsed{0};
    };

    void apply_volume(double volume);
    void step_fade();

    std::optional<Voice> voice_;
    SoundRef sound_;
    std::optional<Ms> left_;  ///< Nothing while it loops without end.
    std::optional<Fade> fade_;
    double volume_ = 1;
    bool paused_ = false;
    std::unique_ptr<Signal<>> completed_ = std::make_unique<Signal<>>();
};

}  // namespace pellvane
