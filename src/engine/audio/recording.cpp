/*
 * Turns elapsed game time into whole frames, pulls that many from the source and appends them to a
 * WAV file.
 */
#include "engine/audio/recording.hpp"

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace pellvane {

WavFile::WavFile(const std::filesystem::path& file) : file_(nullptr, sf_close) {
    SF_INFO info{.samplerate = kMixRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    file_.reset(sf_open(file.c_str(), SFM_WRITE, &info));
}

void WavFile::write(std::span<const float> frames) {
    if (ok()) sf_writef_float(file_.get(), frames.data(), static_cast<sf_count_t>(frames.size() / 2));
}

SoundRecording::SoundRecording(Speakers::Source source, const std::filesystem::path& file)
    : source_(std::move(source)), file_(file) {}

void SoundRecording::take(Ms time) {
    if (!ok()) return;
    owed_frames_ += to_seconds(time) * kRate;
    const double frames = std::floor(owed_frames_);
    // The fraction of a frame is carried to the next call, so rounding does not add up: steps of
    // 16 ms are 705.6 frames each, giving 705 first and then 706.
    owed_frames_ -= frames;
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    source_(mix);
    file_.write(mix);
}

}  // namespace pellvane
