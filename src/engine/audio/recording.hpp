#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/device.hpp"
#include "engine/base/time.hpp"

struct sf_private_tag;

namespace pellvane {

/// Writes what a loopback device plays to a stereo WAV file of 32-bit floats, as game time passes, so that the game's
/// output can be measured exactly as the speakers would be given it.
class SoundRecording {
public:
    static constexpr int kRate = 44100;

    /// `ok` tells whether the file could be made.
    SoundRecording(std::shared_ptr<SoundDevice> device, const std::filesystem::path& file);

    bool ok() const { return file_ != nullptr; }
    /// Plays on for `time` and writes what is heard.
    void take(Ms time);

private:
    std::shared_ptr<SoundDevice> device_;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    /// Frames of game time not yet rendered, less than one.
    double owed_frames_ = 0;
};

}  // namespace pellvane
