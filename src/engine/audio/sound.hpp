#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/time.hpp"

struct sf_private_tag;

namespace pellvane {

/// Reads a WAV or MP3 file as 16-bit samples.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file);

    /// The file is a mono or stereo sound with something in it.
    bool ok() const { return file_ && frames_ > 0 && rate_ > 0 && (channels_ == 1 || channels_ == 2); }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    long frames() const { return frames_; }
    Ms duration() const { return Ms{1000.0 * static_cast<double>(frames_) / rate_}; }

    /// Up to `count` frames, interleaved; empty at the end.
    std::vector<std::int16_t> read(long count);
    void rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    long frames_ = 0;
    int channels_ = 0;
    int rate_ = 0;
};

class SoundBuffer;

class Sound {
public:
    std::string path;
    std::filesystem::path file;
    Ms duration{0};
    /// An effect's samples on the sound device; null for a stream, and when there is no device.
    std::shared_ptr<SoundBuffer> buffer;
};

}  // namespace pellvane
