#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/device.hpp"
#include "engine/audio/voice.hpp"
#include "engine/base/time.hpp"

struct sf_private_tag;

namespace pellvane {

/// A stereo WAV file of 32-bit floats at `kMixRate`, written as it goes.
class WavFile {
public:
    explicit WavFile(const std::filesystem::path& file);

    bool ok() const { return file_ != nullptr; }
    /// Left and right in turn.
    void write(std::span<const float> frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
};

/// Writes the game's mix to a stereo WAV file of 32-bit floats in place of the speakers, as game time passes, so that
/// the output can be measured exactly as the speakers would be given it.
class SoundRecording {
public:
    static constexpr int kRate = kMixRate;

    /// `ok` tells whether the file could be made.
    SoundRecording(Speakers::Source source, const std::filesystem::path& file);

    bool ok() const { return file_.ok(); }
    /// Plays on for `time` and writes what is heard.
    void take(Ms time);

private:
    Speakers::Source source_;
    WavFile file_;
    /// Frames of game time not yet mixed, less than one.
    double owed_frames_ = 0;
};

}  // namespace pellvane
