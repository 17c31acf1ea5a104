#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/time.hpp"

struct sf_private_tag;

namespace pellvane {

/// Reads a WAV or MP3 file as stereo samples at full scale 1: a mono file gives each side its own level.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file);

    /// The file is a mono or stereo sound with something in it.
    bool ok() const { return file_ && frames_ > 0 && rate_ > 0 && (channels_ == 1 || channels_ == 2); }
    int rate() const { return rate_; }
    long frames() const { return frames_; }
    Ms duration() const { return Ms{1000.0 * static_cast<double>(frames_) / rate_}; }

    /// Up to `count` frames, left and right in turn, each side within full scale; empty at the end.
    std::vector<float> read(long count);
    /// The whole of what is left, block by block, because a damaged header may claim any length.
    std::vector<float> read_all();
    void rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    long frames_ = 0;
    int channels_ = 0;
    int rate_ = 0;
};

/// A whole effect, decoded: stereo frames, left and right in turn, at `rate` frames a second.
struct SoundSamples {
    int rate = 0;
    std::vector<float> frames;

    long count() const { return static_cast<long>(frames.size() / 2); }
};

class Sound {
public:
    std::string path;
    std::filesystem::path file;
    Ms duration{0};
    /// An effect's samples; null for a stream, and when nothing is heard.
    std::shared_ptr<const SoundSamples> samples;
};

}  // namespace pellvane
