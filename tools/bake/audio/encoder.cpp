#include "bake/audio/encoder.hpp"

#include <sndfile.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace pellvane::bake::audio {
namespace {

/// From 0, the best, to 1, the smallest.
constexpr double mp3_compression = 0.35;

/// A file in memory for libsndfile to write.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }
    static sf_count_t read(void*, sf_count_t, void*) { return 0; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return of(self).position = origin + offset;
    }

    static sf_count_t write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        file.bytes.resize(std::max(length(self), file.position + count));
        file.bytes.replace(file.position, count, static_cast<const char*>(data), count);
        file.position += count;
        return count;
    }
};

int format_of(const std::filesystem::path& name) {
    if (name.extension() == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (name.extension() == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    throw std::invalid_argument("'" + name.string() + "' is neither .wav nor .mp3");
}

Samples interleave(const Channels& channels) {
    Samples frames;
    frames.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& side : channels) frames.push_back(side[i]);
    }
    return frames;
}

}  // namespace

std::string encode(const Channels& channels, const std::filesystem::path& name) {
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{};
    info.samplerate = sample_rate;
    info.channels = static_cast<int>(channels.size());
    info.format = format_of(name);
    const Samples frames = interleave(channels);
    MemoryFile memory;

    // Opening a file and starting the MP3 coder, which the first write does, both fill tables that all threads share.
    static std::mutex start_up;
    std::unique_lock lock(start_up);
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!file) throw std::invalid_argument(sf_strerror(nullptr));
    double compression = mp3_compression;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    sf_count_t written = sf_writef_float(file, frames.data(), 1);
    lock.unlock();

    const sf_count_t length = std::ssize(channels.front());
    written += sf_writef_float(file, frames.data() + info.channels, length - 1);
    if (sf_close(file) != 0 || written != length) throw std::invalid_argument("cannot encode " + name.string());
    return std::move(memory.bytes);
}

}  // namespace pellvane::bake::audio
