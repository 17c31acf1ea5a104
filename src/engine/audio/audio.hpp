#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/dynamics.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

class Files;
class Log;

/// A loaded effect or an opened stream. It is released with its last reference; a channel that plays it holds one.
class Sound;
using SoundRef = std::shared_ptr<Sound>;

/// The groups that the mix treats as one: the effects are kept from burying the music, and feedback (what tells the
/// player that something they did has worked) stands over the rest.
enum class Bus { music, beds, effects, feedback };

struct PlayOptions {
    int channel = 0;  ///< 1 to 32, or 0 for the first free channel that is not reserved.
    int loops = 0;    ///< Further passes after the first; negative for no end.
    Ms fade_in = 0ms;
    Bus bus = Bus::effects;
    /// It is heard this much later than the step that starts it, to the frame: sounds that start together in a step
    /// can so be spread out finer than the steps are.
    Ms delay = 0ms;
};

/// 32 numbered channels, each with its own volume, which lasts from one sound to the next. Channels follow game time,
/// so all of this behaves the same with no sound device. Calls on a number that is no channel do nothing.
///
/// The engine mixes the channels itself, each into its bus, then the buses together through a master limiter that
/// holds every sample of what the speakers (or a recording) are given at or under -1.2 dBFS. A channel's volume is its
/// share within its bus.
///
/// It is called from the game's thread alone. The speakers take the mix from a thread of their own, a little ahead, so
/// that through a stall of the game's thread every sound plays on as it was (a fade waits for the next step). A
/// completion is still sent on the game's thread, in a step, and with no lock held, so that it may call back in.
class Audio {
public:
    static constexpr int kChannels = 32;
    /// How many channels may play the same sound at once. One more gives the one that started first a quick fade out.
    static constexpr int kVoicesPerSound = 3;

    /// With `audible` off no device is opened and nothing is decoded. A `recording` takes the place of the speakers:
    /// a WAV file of all that is heard, written step by step as game time passes. One that cannot be made is logged
    /// as an ERROR, and nothing is heard. With `record_buses`, each bus is written beside it as it is heard in the mix,
    /// before the limiter: "heard.wav" gives "heard.music.wav", "heard.beds.wav", "heard.effects.wav" and
    /// "heard.feedback.wav".
    Audio(const Files& files, Log& log, bool audible, const std::filesystem::path& recording = {},
          bool record_buses = false);
    ~Audio();

    /// Null, and logged once as an ERROR, when the file cannot be read.
    SoundRef load_sound(const std::string& path);
    SoundRef load_stream(const std::string& path);
    Ms duration(const SoundRef& sound) const;

    /// Gives the channel, or 0 when the sound is null or the channel (or every free one) is in use.
    /// A stream always starts from its beginning.
    int play(const SoundRef& sound, PlayOptions options = {});
    /// Calls back, through `owner`, if what the channel plays now comes to its natural end.
    Handle on_complete(Owner& owner, int channel, Callback callback);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    /// Moves the channel's volume; `set_volume` cuts that short.
    void fade(int channel, double volume, Ms time);
    /// Fades to silence and stops. The channel's volume stays at 0.
    void fade_out(int channel, Ms time);

    void set_volume(int channel, double volume);
    double volume(int channel) const;
    /// Playing or paused.
    bool active(int channel) const;
    bool playing(int channel) const;
    bool paused(int channel) const { return active(channel) && !playing(channel); }
    /// Holds a sound that repeats until it is stopped.
    bool looping(int channel) const;
    /// The path of what is on the channel; empty when it is free.
    std::string path_on(int channel) const;

    /// Keeps channels 1 to `count` from free-channel playback.
    void reserve_channels(int count);
    /// The same for one more channel.
    void reserve_channel(int channel);
    /// The first free channel that is not reserved, from `first` on; 0 when there is none.
    int find_free_channel(int first = 1) const;

    /// What the master limiter has done so far. Nothing while nothing is heard.
    LimiterReport limiter() const;

    /// Sent with the path of every sound that starts.
    Signal<const std::string&> started;

private:
    friend class Engine;

    void step();
    void set_suspended(bool suspended);

    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace pellvane
