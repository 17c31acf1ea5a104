#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/kinds.hpp"
#include "engine/motion/scope.hpp"
#include "kit/audio/channels.hpp"
#include "kit/audio/songs.hpp"

namespace pellvane {

class Audio;
struct Core;

/// What the choice of a town's or a garage's music depends on. The layers that know are connected by the app.
struct MusicSurroundings {
    std::function<Weather()> weather = [] { return Weather::none; };
    std::function<Scenery()> scenery = [] { return Scenery::desert; };  ///< Of the current city.
    std::function<Zone()> zone = [] { return Zone::A; };                ///< Of the current city.
};

/// Streams the music. Every kind of place has a channel, so starting a track pauses what else plays, and coming back
/// to a place goes on where its track stopped. Only the rain plays under another track.
class Music {
public:
    explicit Music(Core& core);

    /// Loops a track of `songs()`, or resumes it if it was paused; if it is playing, nothing changes.
    void play(std::string_view track_id);
    /// Plays it through once, then calls `on_complete` unless `owner` has gone.
    void play_once(std::string_view track_id, Owner& owner, Callback on_complete);
    /// Stops what is playing; what is paused stays.
    void end_song();
    void pause();
    void pause_other_channels(int channel);
    /// Resumes the first paused track of that kind, at the volume that it had.
    void resume(SongKind kind);
    /// These reach the tracks that are playing. New and resumed ones take their volume from the settings.
    void set_volume(double volume);
    void mute(bool muted);

    void play_rain();
    void stop_rain();
    void play_shop();
    void play_garage();
    void play_tacobuilder();
    void play_actionscene(Scenery scenery);
    void play_town();
    void play_stats();

    /// The track that is playing, the rain apart; empty when there is none.
    std::string_view current_song() const;

    MusicSurroundings surroundings;
    /// Sent before the statistics' track starts.
    Signal<> stats_starting;

private:
    enum class Status { stopped, playing, paused };

    /// A track that has played through counts as playing until it is stopped.
    struct Deck {
        Status status = Status::stopped;
        const Song* song = nullptr;
    };

    /// Gives the channel if the track was started afresh, else 0.
    int switch_to(std::string_view track_id, int loops);
    void start(const Song& song, int loops);
    void stop(int channel);
    void unpause(int channel);
    Deck& deck(int channel) { return decks_.at(static_cast<std::size_t>(channel - 1)); }
    std::vector<int> playing_channels() const;
    double volume() const;

    Core& core_;
    Audio& audio_;
    std::array<Deck, channels::kMusicCount> decks_;
};

}  // namespace pellvane
