/*
 * Plays songs on a fixed set of channels and keeps a Deck for each, with its song and status.
 * Tracks asked for by name go through switch_to(), which leaves, resumes or starts them and pauses
 * the other channels. The rain goes straight to start() and pauses nothing. A deck has a song
 * whenever it is playing or paused, since start() sets both and stop() clears both, and the loops
 * over the decks rely on that.
 */
#include "kit/audio/music.hpp"

#include <fmt/format.h>

#include "core/core.hpp"

namespace pellvane {
namespace {

constexpr int kEndlessly = -1;
constexpr int kShopTracks = 4;
constexpr int kKitchenTracks = 7;
// Indexed by the zone's position: the sixth zone, index 5, has garage3.
constexpr std::array<int, kZoneCount> kGarageTrackOfZone{1, 1, 1, 2, 2, 3, 3, 4, 4, 4};

const Song& rain_bed() {
    return *find_song("action_rain");
}

// Weather goes before scenery: snow over a desert city gives the snow variant, and only without
// weather does the city's own scenery count.
std::string_view town_bed(Weather weather, Scenery scenery) {
    switch (weather) {
        case Weather::rain: return "weather-raining";
        case Weather::snow: return town_variant(Scenery::snow);
        case Weather::desert: return town_variant(Scenery::desert);
        case Weather::none: break;
    }
    return town_variant(scenery);
}

}  // namespace

Music::Music(Core& core) : core_(core), audio_(core.engine.audio) {
    audio_.reserve_channels(channels::kMusicCount);
}

void Music::play(std::string_view track_id) {
    switch_to(track_id, kEndlessly);
}

void Music::play_once(std::string_view track_id, Owner& owner, Callback on_complete) {
    const int channel = switch_to(track_id, 0);
    // The callback is attached only to a track started afresh; one that is unknown, already
    // playing or resumed gives 0.
    if (channel != 0 && on_complete) audio_.on_complete(owner, channel, std::move(on_complete));
}

int Music::switch_to(std::string_view track_id, int loops) {
    const Song* song = find_song(track_id);
    if (!song) {
        core_.engine.log.error(fmt::format("music: there is no track {}", track_id));
        return 0;
    }
    const Deck before = deck(song->channel);
    // Returning before the pause below also leaves the rain running over a track that plays on.
    if (before.song == song && before.status == Status::playing) return 0;

    pause_other_channels(song->channel);
    // Another song on the same channel is replaced and loses its position; only the same song,
    // paused, can go on.
    if (before.song != song) {
        start(*song, loops);
        return song->channel;
    }
    unpause(song->channel);
    // set_volume() passes over paused channels, so the setting may have changed since this one was
    // paused.
    audio_.set_volume(song->channel, volume());
    return 0;
}

void Music::start(const Song& song, int loops) {
    stop(song.channel);
    // This must follow stop(), which wipes the deck.
    deck(song.channel) = {Status::playing, &song};
    audio_.set_volume(song.channel, volume());
    // The rain and the towns' beds are ambience, which feedback and the fight stand over as over the music.
    const Bus bus = song.kind == SongKind::town || &song == &rain_bed() ? Bus::beds : Bus::music;
    audio_.play(audio_.load_stream(song.path()), {.channel = song.channel, .loops = loops, .bus = bus});
}

void Music::stop(int channel) {
    audio_.stop(channel);
    deck(channel) = {};
}

void Music::unpause(int channel) {
    audio_.resume(channel);
    deck(channel).status = Status::playing;
}

void Music::end_song() {
    for (const int channel : playing_channels()) stop(channel);
}

void Music::pause() {
    // Channels count from 1, so 0 spares none.
    pause_other_channels(0);
}

void Music::pause_other_channels(int channel) {
    for (const int other : playing_channels()) {
        if (other == channel) continue;
        audio_.pause(other);
        deck(other).status = Status::paused;
    }
}

void Music::resume(SongKind kind) {
    for (const Deck& candidate : decks_) {
        // The lowest channel wins, and nothing that plays is paused for it.
        if (candidate.status == Status::paused && candidate.song->kind == kind) return unpause(candidate.song->channel);
    }
}

void Music::set_volume(double volume) {
    for (const int channel : playing_channels()) audio_.set_volume(channel, volume);
}

void Music::mute(bool muted) {
    set_volume(muted ? 0 : core_.settings.volume_music);
}

void Music::play_rain() {
    // As switch_to() pauses the rain like any other channel, the rain has to be started after the
    // track that it accompanies.
    start(rain_bed(), kEndlessly);
}

void Music::stop_rain() {
    stop(rain_bed().channel);
}

void Music::play_shop() {
    play(fmt::format("shop{}", core_.engine.random.whole(1, kShopTracks)));
}

void Music::play_garage() {
    play(fmt::format("garage{}", kGarageTrackOfZone.at(index_of(surroundings.zone()))));
}

void Music::play_tacobuilder() {
    play(fmt::format("taco{}", core_.engine.random.whole(1, kKitchenTracks)));
}

void Music::play_actionscene(Scenery scenery) {
    play(name_of(scenery));
}

void Music::play_town() {
    play(town_bed(surroundings.weather(), surroundings.scenery()));
}

void Music::play_stats() {
    stats_starting.emit();
    play("gameover");
}

std::string_view Music::current_song() const {
    for (const Deck& candidate : decks_) {
        if (candidate.status == Status::playing && candidate.song != &rain_bed()) return candidate.song->id;
    }
    return {};
}

std::vector<int> Music::playing_channels() const {
    // The list is the caller's own, so decks can be stopped or paused while going through it.
    std::vector<int> playing;
    for (const Deck& candidate : decks_) {
        if (candidate.status == Status::playing) playing.push_back(candidate.song->channel);
    }
    return playing;
}

double Music::volume() const {
    return core_.settings.volume_music_mute ? 0 : core_.settings.volume_music;
}

}  // namespace pellvane
