#include "engine/audio/audio.hpp"

#include <array>

#include "engine/audio/channel.hpp"
#include "engine/audio/recording.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"

namespace pellvane {

struct Audio::Mixer {
    /// Null for a number that is no channel.
    Channel* at(int number) {
        return number >= 1 && number <= kChannels ? &channels[static_cast<std::size_t>(number - 1)] : nullptr;
    }

    SoundRef load(const std::string& path, bool into_memory) {
        const std::filesystem::path file = files.path(Folder::assets, path).value_or("");
        Decoder decoder(file);
        if (!decoder.ok()) {
            log.error_once("Unable to load the sound \"" + path + "\".");
            return nullptr;
        }
        auto sound = std::make_shared<Sound>(Sound{.path = path, .file = file, .duration = decoder.duration()});
        if (into_memory && device) sound->buffer = std::make_shared<SoundBuffer>(device, decoder);
        return sound;
    }

    const Files& files;
    Log& log;
    std::shared_ptr<SoundDevice> device;
    std::array<Channel, kChannels> channels{};
    std::optional<SoundRecording> recording;
};

namespace {

std::shared_ptr<SoundDevice> open_device(bool audible, const std::filesystem::path& recording) {
    if (!recording.empty()) return SoundDevice::open_loopback(SoundRecording::kRate);
    return audible ? SoundDevice::open() : nullptr;
}

}  // namespace

Audio::Audio(const Files& files, Log& log, bool audible, const std::filesystem::path& recording)
    : mixer_(new Mixer{.files = files, .log = log, .device = open_device(audible, recording)}) {
    if (!recording.empty() && !mixer_->recording.emplace(mixer_->device, recording).ok()) {
        log.error("Cannot record the sound to " + recording.string() + ".");
        mixer_->recording.reset();
        mixer_->device.reset();
    }
    if (!mixer_->device) return;
    for (Channel& channel : mixer_->channels) channel.attach(mixer_->device);
}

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

int Audio::play(const SoundRef& sound, PlayOptions options) {
    const int number = options.channel != 0 ? options.channel : find_free_channel();
    Channel* channel = mixer_->at(number);
    if (!sound || !channel || channel->sound()) return 0;
    channel->play(sound, options);
    started.emit(sound->path);
    return number;
}

Handle Audio::on_complete(Owner& owner, int channel, Callback callback) {
    return active(channel) ? owner.listen(mixer_->at(channel)->completed(), std::move(callback)) : Handle{};
}

void Audio::stop(int channel) {
    if (Channel* found = mixer_->at(channel)) found->stop();
}

void Audio::pause(int channel) {
    if (Channel* found = mixer_->at(channel)) found->set_paused(true);
}

void Audio::resume(int channel) {
    if (Channel* found = mixer_->at(channel)) found->set_paused(false);
}

void Audio::fade(int channel, double volume, Ms time) {
    if (Channel* found = mixer_->at(channel)) found->fade(volume, time, false);
}

void Audio::fade_out(int channel, Ms time) {
    if (active(channel)) mixer_->at(channel)->fade(0, time, true);
}

void Audio::set_volume(int channel, double volume) {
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
    for (int channel = std::max(first, 1); channel <= kChannels; ++channel) {
        if (!mixer_->at(channel)->reserved && !active(channel)) return channel;
    }
    return 0;
}

void Audio::step() {
    for (Channel& channel : mixer_->channels) channel.step();
    if (mixer_->recording) mixer_->recording->take(kStep);
}

void Audio::set_suspended(bool suspended) {
    for (Channel& channel : mixer_->channels) channel.set_suspended(suspended);
}

}  // namespace pellvane
