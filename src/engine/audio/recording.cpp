#include "engine/audio/recording.hpp"

#include <sndfile.h>

#include <cmath>

namespace pellvane {

SoundRecording::SoundRecording(std::shared_ptr<SoundDevice> device, const std::filesystem::path& file)
    : device_(std::move(device)), file_(nullptr, sf_close) {
    SF_INFO info{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    if (device_) file_.reset(sf_open(file.c_str(), SFM_WRITE, &info));
}

void SoundRecording::take(Ms time) {
    if (!ok()) return;
    owed_frames_ += to_seconds(time) * kRate;
    const double frames = std::floor(owed_frames_);
    owed_frames_ -= frames;
    const std::vector<float> samples = device_->render(static_cast<long>(frames));
    sf_writef_float(file_.get(), samples.data(), static_cast<sf_count_t>(frames));
}

}  // namespace pellvane
