/*
 * Decodes baked audio straight from memory. decode opens libsndfile over a Recording, whose static
 * functions act as the file callbacks and share one read position, then splits the interleaved
 * floats into one run of samples per channel.
 */
#pragma once

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

#include "bake/audio/signal.hpp"

namespace pellvane::bake {

/// A baked file in memory, for libsndfile to read.
struct Recording {
    // Held by reference, so the string must outlive the Recording, as it does within decode.
    const std::string& bytes;
    sf_count_t position = 0;

    static Recording& of(void* self) { return *static_cast<Recording*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return of(self).position = std::clamp<sf_count_t>(origin + offset, 0, length(self));
    }

    static sf_count_t read(void* data, sf_count_t count, void* self) {
        Recording& recording = of(self);
        // Near the end only what is left is copied: at position 90 of 100 bytes, a request for 20
        // gives 10, and at the end it gives 0.
        count = std::min(count, length(self) - recording.position);
        std::copy_n(recording.bytes.data() + recording.position, count, static_cast<char*>(data));
        recording.position += count;
        return count;
    }
};

/// The samples of a baked WAV or MP3, as the game reads them. Throws std::runtime_error if libsndfile cannot read it.
inline audio::Channels decode(const std::string& bytes) {
    SF_VIRTUAL_IO io{Recording::length, Recording::seek, Recording::read, Recording::write, Recording::tell};
    Recording recording{bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &recording);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    audio::Samples frames(info.frames * info.channels);
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    audio::Channels channels(info.channels);
    // Samples come interleaved, so in stereo indexes 0, 2, 4 go to channel 0 and 1, 3, 5 to
    // channel 1.
    for (std::size_t i = 0; i < frames.size(); ++i) channels[i % channels.size()].push_back(frames[i]);
    return channels;
}

}  // namespace pellvane::bake
