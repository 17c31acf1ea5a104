/*
 * Plays effects by sound id: a request is looked up in the sound table, its file is loaded or
 * taken from the cache, and `start` picks a channel and begins playback. Both `play` and
 * `play_weapon` take this path, but `play` alone records what started in the current step and
 * which channels hold loops. Those two records serve `play_unless_heard` and `set_volume`. Channel
 * 0 stands for no channel, both as a request for a free one and as the result when nothing
 * started.
 */
#include "kit/audio/sound_player.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/core.hpp"
#include "kit/audio/channels.hpp"

namespace pellvane {

SoundPlayer::SoundPlayer(Core& core) : core_(core), audio_(core.engine.audio) {
    for (const int channel : channels::kGunfire) audio_.reserve_channel(channel);
    audio_.reserve_channel(channels::kEngineLoop);
    audio_.reserve_channel(channels::kShopFan);
}

int SoundPlayer::play(std::string_view id, double scale, Ms delay) {
    const AudioFile* row = look_up(id);
    if (!row) return 0;
    Loaded& effect = load(*row);
    if (!effect.handle) {
        core_.engine.log.error(fmt::format("audio: failed playing sound {}", id));
        return 0;
    }
    if (audio_.active(row->channel)) core_.engine.log.info("audio: channel already playing -- STOPPED");
    // With an effects volume of 0.8 and a scale of 0.25 this is 0.2. Muting gives 0 instead of
    // returning early, so that a loop started while muted is recorded and can be turned up later.
    const double volume = core_.settings.volume_sfx_mute ? 0 : core_.settings.volume_sfx * scale;
    const int channel =
        start(id, effect, {.channel = row->channel, .loops = row->loops, .bus = row->bus, .delay = delay}, volume);
    if (channel == 0) return 0;
    remember_start(*row);
    if (row->loops != 0) loops_.insert_or_assign(channel, Loop{.row = row, .share = scale});
    return channel;
}

void SoundPlayer::play_weapon(std::string_view id) {
    if (id.empty()) return core_.engine.log.info("sound: nil sound");
    const AudioFile* row = look_up(id);
    if (!row) return;
    Loaded& effect = load(*row);
    if (core_.settings.volume_sfx_mute) return;
    if (!effect.handle) return core_.engine.log.error(fmt::format("Unable to find handle for sound! {}", id));
    // The counter moves on here alone, so a shot that is muted or has no handle does not use up a
    // turn.
    const int channel = channels::kGunfire[shots_fired_++ % channels::kGunfire.size()];
    start(id, effect, {.channel = channel}, core_.settings.volume_sfx);
}

void SoundPlayer::load_specific(std::string_view id) {
    core_.engine.log.info(fmt::format("Preloading {}", id));
    // Searches the table itself because `look_up` would log an error for an unknown id.
    if (const auto found = audio_files().find(id); found != audio_files().end()) load(found->second);
}

void SoundPlayer::stop(std::string_view id) {
    const AudioFile* row = look_up(id);
    if (!row) return;
    if (row->channel != 0) return audio_.stop(row->channel);
    stop(id, std::exchange(loaded_[row].last_channel, 0));
}

void SoundPlayer::stop(std::string_view id, int channel) {
    const AudioFile* row = look_up(id);
    // A free channel may have gone to another effect since this one ended.
    if (row && audio_.path_on(channel) == row->path()) audio_.stop(channel);
}

void SoundPlayer::stop_sound(int channel) {
    audio_.stop(channel);
}

void SoundPlayer::set_volume(double volume) {
    // Loops that have ended or lost their channel are dropped first, or the new volume would fall
    // on whatever plays there now.
    std::erase_if(loops_, [this](const auto& loop) { return audio_.path_on(loop.first) != loop.second.row->path(); });
    for (const auto& [channel, loop] : loops_) audio_.set_volume(channel, volume * loop.share);
}

void SoundPlayer::mute(bool muted) {
    set_volume(muted ? 0 : core_.settings.volume_sfx);
}

int SoundPlayer::play_unless_heard(std::string_view id) {
    const AudioFile* row = look_up(id);
    if (!row) return 0;
    return heard_now(*row) ? loaded_[row].last_channel : play(id);
}

void SoundPlayer::remember_start(const AudioFile& row) {
    if (const Ms now = core_.engine.now(); now != step_) {
        step_ = now;
        started_in_step_.clear();
    }
    started_in_step_.push_back(&row);
}

bool SoundPlayer::heard_now(const AudioFile& row) {
    // The list is emptied at the next start, not at the next step, so an older one must be ignored
    // here.
    if (core_.engine.now() != step_) return false;
    return std::ranges::find(started_in_step_, &row) != started_in_step_.end();
}

const AudioFile* SoundPlayer::look_up(std::string_view id) const {
    if (const auto found = audio_files().find(id); found != audio_files().end()) return &found->second;
    core_.engine.log.error(fmt::format("SOUND INDEX DOESN'T EXIST: {}", id));
    return nullptr;
}

SoundPlayer::Loaded& SoundPlayer::load(const AudioFile& row) {
    // Rows are keyed by address, which works because the sound table is built once and stays
    // constant. A failed load leaves the handle empty, so the next use tries again.
    Loaded& effect = loaded_[&row];
    if (effect.handle) return effect;
    effect.handle = audio_.load_sound(row.path());
    if (effect.handle) core_.engine.log.info("loaded sound: " + row.file);
    return effect;
}

int SoundPlayer::start(std::string_view id, Loaded& effect, PlayOptions options, double volume) {
    if (options.channel == 0) options.channel = audio_.find_free_channel();
    if (options.channel == 0) {
        // A rocket into a crowd can use up every channel; one more scream is not missed, and is no news to a player.
        core_.engine.log.info(fmt::format("audio: could not play {}", id));
        return 0;
    }
    if (core_.switches.debug_show_every_sound) core_.log.write("SOUND", id);
    // The volume comes first: a channel keeps that of its last sound, which would be heard as a click.
    audio_.stop(options.channel);
    audio_.set_volume(options.channel, volume);
    return effect.last_channel = audio_.play(effect.handle, options);
}

}  // namespace pellvane
