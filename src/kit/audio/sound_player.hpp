#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.hpp"
#include "kit/audio/sound_table.hpp"

namespace pellvane {

struct Core;

/// Plays the effects of the sound table by id, at the player's volume. Each is loaded at its first use and then kept.
class SoundPlayer {
public:
    explicit SoundPlayer(Core& core);

    /// Calls back when the effects are ready to play, which is at once: none is loaded in bulk.
    void init(const std::function<void()>& on_done) const { on_done(); }
    /// From 0 to 1, for a loading indicator.
    double percent_loaded = 0;

    /// Gives the channel, or 0 when nothing started. While effects are muted it still plays, silently. `scale` is the
    /// effect's share of the effects volume, which a looping effect keeps while that volume changes. It is heard
    /// `delay` after this step, to the frame.
    int play(std::string_view id, double scale = 1, Ms delay = Ms{0});
    /// The same, unless the effect has already started in this step: what a tap opens, such as a speech bubble that
    /// pops in with a click, is not heard over the tap's own click.
    int play_unless_heard(std::string_view id);
    /// Gunfire takes turns on two channels, so that each shot cuts off the one before the last.
    void play_weapon(std::string_view id);
    /// Loads an effect ahead of its first use. What is no sound id is passed over.
    void load_specific(std::string_view id);

    /// Stops the effect where it last started, if it still sounds there.
    void stop(std::string_view id);
    /// Stops it on a channel that `play` gave, if it still sounds there.
    void stop(std::string_view id, int channel);
    /// Stops a channel that `play` gave.
    void stop_sound(int channel);

    /// The effects volume has changed: each looping effect takes its share of it. Every other effect takes its volume
    /// from the settings when it starts.
    void set_volume(double volume);
    /// Silences the looping effects, or gives them back their share of the effects volume.
    void mute(bool muted);

protected:
    Core& core_;

private:
    struct Loaded {
        SoundRef handle;
        int last_channel = 0;
    };

    /// Null, with an ERROR, for an unknown id.
    const AudioFile* look_up(std::string_view id) const;
    Loaded& load(const AudioFile& row);
    int start(std::string_view id, Loaded& effect, PlayOptions options, double volume);
    void remember_start(const AudioFile& row);
    /// Whether the effect has started in this step.
    bool heard_now(const AudioFile& row);

    /// What a looping effect on its channel plays, and its share of the effects volume.
    struct Loop {
        const AudioFile* row;
        double share;
    };

    Audio& audio_;
    std::map<const AudioFile*, Loaded> loaded_;
    std::map<int, Loop> loops_;
    /// What has started in the step of that time.
    Ms step_ = Ms{-1};
    std::vector<const AudioFile*> started_in_step_;
    std::size_t shots_fired_ = 0;
};

}  // namespace pellvane
