/*
 * Turns calls on channel numbers into work on the channels of one mixer, and mixes their voices
 * into four buses and then into one output. The game's thread starts, changes and steps the
 * channels, while the speakers or a recording ask for frames through the mixer's callback. One
 * lock guards what both sides touch; it is not recursive, so signals are sent and the recording is
 * advanced only after it is released. Whether there is any output is settled in the constructor,
 * and without one the channels merely keep time.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/audio/channel.hpp"
#include "engine/audio/mixdown.hpp"
#include "engine/audio/recording.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"

namespace pellvane {

// The speakers are declared after the lock, the channels, the buses and the mixdown, so they are
// destroyed before them. Their thread calls mix, which uses all of these.
struct Audio::Mixer {
    /// Null for a number that is no channel.
    Channel* at(int number) {
        // Numbers start at 1 and the array at 0: channel 32 is the last element, while 0 and 33
        // give null.
        return number >= 1 && number <= kChannels ? &channels[static_cast<std::size_t>(number - 1)] : nullptr;
    }

    bool heard() const { return speakers || recording; }

    // A path that is not found goes on as an empty one, so that every failure is logged at the
    // same place below.
    SoundRef load(const std::string& path, bool into_memory) {
        const std::filesystem::path file = files.path(Folder::assets, path).value_or("");
        Decoder decoder(file);
        auto sound = std::make_shared<Sound>(Sound{.path = path, .file = file, .duration = decoder.duration()});
        // Decoding is skipped for streams and when nothing is heard; the path and the duration are
        // enough for a channel to keep time.
        if (decoder.ok() && into_memory && heard()) {
            sound->samples = std::make_shared<const SoundSamples>(decoder.rate(), decoder.read_all());
        }
        // A file that opens but decodes to no samples counts as a failure. Without decoding, the
        // decoder's word is enough.
        if (decoder.ok() && (!sound->samples || sound->samples->count() > 0)) return sound;
        log.error_once("Unable to load the sound \"" + path + "\".");
        return nullptr;
    }

    /// Gives way on the channel that started it first, if the sound is already playing as often as it may.
    void make_room_for(const Sound& sound) {
        // Sounds are matched by path, so two separate loads of one file count as the same sound.
        // Paused ones count as well.
        std::vector<Channel*> playing_it;
        for (Channel& channel : channels) {
            if (channel.sound() && channel.sound()->path == sound.path) playing_it.push_back(&channel);
        }
        // With three already held, the one with the lowest serial lets go before the new one
        // starts, so the limit holds throughout.
        if (std::ssize(playing_it) < kVoicesPerSound) return;
        std::ranges::min(playing_it, {}, &Channel::serial)->give_way();
    }

    /// On the speakers' thread, or on the game's when it is recorded.
    void mix(std::span<float> frames) {
        // Held for the whole block, so a change from the game's thread falls between two mixes and
        // never inside one.
        const std::scoped_lock hold(lock);
        // Channels add to their bus, so each bus must first be silenced and given the length of
        // this block.
        for (std::vector<float>& bus : buses) bus.assign(frames.size(), 0.0F);
        for (Channel& channel : channels) channel.mix_into(buses[static_cast<std::size_t>(channel.bus())]);
        mixdown.mix(buses, frames);
        for (std::size_t bus = 0; bus < bus_files.size(); ++bus) bus_files[bus].write(buses[bus]);
    }

    const Files& files;
    Log& log;
    /// Kept by whatever reaches a voice or the mixdown: the game's thread as it plays, stops, pauses and sets volumes
    /// (fades are set at each step), and the speakers' thread as it mixes.
    mutable std::mutex lock;
    std::array<Channel, kChannels> channels{};
    // The serial of the latest sound started. It only grows, which makes the lowest serial the
    // oldest sound.
    long started = 0;
    BusFrames buses{};
    Mixdown mixdown{};
    std::unique_ptr<Speakers> speakers{};
    std::optional<SoundRecording> recording{};
    std::vector<WavFile> bus_files{};
};

namespace {

// The extension is read before it is replaced, and replace_extension supplies the dot before the
// bus name.
std::filesystem::path beside(std::filesystem::path recording, std::string_view bus) {
    return recording.replace_extension(std::string(bus) + recording.extension().string());
}

}  // namespace

Audio::Audio(const Files& files, Log& log, bool audible, const std::filesystem::path& recording, bool record_buses)
    : mixer_(new Mixer{.files = files, .log = log}) {
    // The callback holds a plain pointer to the mixer, which stays at one address on the heap for
    // as long as this object lives.
    const Speakers::Source source = [mixer = mixer_.get()](std::span<float> frames) { mixer->mix(frames); };
    // A recording that fails is dropped, so that heard() turns false. The speakers are not opened
    // in its place, because the path is still not empty.
    if (!recording.empty() && !mixer_->recording.emplace(source, recording).ok()) {
        log.error("Cannot record the sound to " + recording.string() + ".");
        mixer_->recording.reset();
    }
    if (mixer_->recording && record_buses) {
        // In the order of the Bus enum, since mix pairs files with buses by index.
        for (const char* bus : {"music", "beds", "effects", "feedback"}) {
            mixer_->bus_files.emplace_back(beside(recording, bus));
        }
    }
    if (recording.empty() && audible) mixer_->speakers = Speakers::open(source);
    if (!mixer_->heard()) return;
    // The speakers' thread may already be asking for frames while the voices are being made.
    const std::scoped_lock hold(mixer_->lock);
    for (Channel& channel : mixer_->channels) channel.attach();
}

// Defined here because the unique_ptr can only delete a Mixer whose full type is known.
Audio::~Audio() = default;

SoundRef Audio::load_sound(const std::string& path) {
    return mixer_->load(path, true);
}

SoundRef Audio::load_stream(const std::string& path) {
    return mixer_->load(path, false);
}

Ms Audio::duration(const SoundRef& sound) const {
    return sound ? sound->duration : Ms{0};
}

// A channel asked for by number is used even if it is reserved. When none is free, the number 0
// finds no channel and the call gives 0.
int Audio::play(const SoundRef& sound, PlayOptions options) {
    const int number = options.channel != 0 ? options.channel : find_free_channel();
    Channel* channel = mixer_->at(number);
    if (!sound || !channel || channel->sound()) return 0;
    {
        const std::scoped_lock hold(mixer_->lock);
        mixer_->make_room_for(*sound);
        channel->play(sound, options, ++mixer_->started);
    }
    // Sent with the lock released, so that a listener may itself play or stop sounds.
    started.emit(sound->path);
    return number;
}

Handle Audio::on_complete(Owner& owner, int channel, Callback callback) {
    // The signal belongs to the sound now on the channel; a free channel gives an empty handle and
    // the callback is not kept.
    return active(channel) ? owner.listen(mixer_->at(channel)->completed(), std::move(callback)) : Handle{};
}

void Audio::stop(int channel) {
    const std::scoped_lock hold(mixer_->lock);
    if (Channel* found = mixer_->at(channel)) found->stop();
}

void Audio::pause(int channel) {
    const std::scoped_lock hold(mixer_->lock);
    if (Channel* found = mixer_->at(channel)) found->set_paused(true);
}

void Audio::resume(int channel) {
    const std::scoped_lock hold(mixer_->lock);
    if (Channel* found = mixer_->at(channel)) found->set_paused(false);
}

void Audio::fade(int channel, double volume, Ms time) {
    // Needs no lock: this only notes the aim, which the mixing thread does not read. The voice is
    // touched later, in step.
    if (Channel* found = mixer_->at(channel)) found->fade(volume, time, false);
}

void Audio::fade_out(int channel, Ms time) {
    // A free channel is left alone, or the fade would bring down the volume that its next sound
    // starts with.
    if (active(channel)) mixer_->at(channel)->fade(0, time, true);
}

void Audio::set_volume(int channel, double volume) {
    const std::scoped_lock hold(mixer_->lock);
    if (Channel* found = mixer_->at(channel)) found->set_volume(volume);
}

double Audio::volume(int channel) const {
    const Channel* found = mixer_->at(channel);
    return found ? found->volume() : 0;
}

bool Audio::active(int channel) const {
    const Channel* found = mixer_->at(channel);
    return found && found->sound();
}

bool Audio::playing(int channel) const {
    const Channel* found = mixer_->at(channel);
    return found && found->playing();
}

bool Audio::looping(int channel) const {
    const Channel* found = mixer_->at(channel);
    return found && found->loops_endlessly();
}

std::string Audio::path_on(int channel) const {
    return active(channel) ? mixer_->at(channel)->sound()->path : std::string{};
}

void Audio::reserve_channels(int count) {
    for (int channel = 1; channel <= count; ++channel) reserve_channel(channel);
}

void Audio::reserve_channel(int channel) {
    if (Channel* found = mixer_->at(channel)) found->reserved = true;
}

int Audio::find_free_channel(int first) const {
    // A start below 1 counts as 1, and one above 32 finds nothing.
    for (int channel = std::max(first, 1); channel <= kChannels; ++channel) {
        if (!mixer_->at(channel)->reserved && !active(channel)) return channel;
    }
    return 0;
}

void Audio::step() {
    for (Channel& channel : mixer_->channels) {
        std::unique_ptr<Signal<>> completed;
        {
            const std::scoped_lock hold(mixer_->lock);
            completed = channel.step();
        }
        // Unlocked, so that what it calls may use the channels again.
        if (completed) completed->emit();
    }
    // Comes after all channels have moved on, and without the lock, which mix takes for itself.
    if (mixer_->recording) mixer_->recording->take(kStep);
}

void Audio::set_suspended(bool suspended) {
    const std::scoped_lock hold(mixer_->lock);
    for (Channel& channel : mixer_->channels) channel.set_suspended(suspended);
    if (mixer_->speakers) mixer_->speakers->set_paused(suspended);
}

LimiterReport Audio::limiter() const {
    if (!mixer_->heard()) return {};
    // The limiter is at work on the speakers' thread.
    const std::scoped_lock hold(mixer_->lock);
    return mixer_->mixdown.limiter();
}

}  // namespace pellvane
