#include "engine/audio/sound.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace pellvane {

Decoder::Decoder(const std::filesystem::path& file) : file_(nullptr, sf_close) {
    SF_INFO info{};
    file_.reset(sf_open(file.c_str(), SFM_READ, &info));
    frames_ = info.frames;
    channels_ = info.channels;
    rate_ = info.samplerate;
}

std::vector<std::int16_t> Decoder::read(long count) {
    if (!ok()) return {};
    // Read as floats: decoded MP3 can overshoot full scale, and must clip instead of wrapping round.
    std::vector<float> exact(static_cast<std::size_t>(count * channels_));
    const sf_count_t got = std::max<sf_count_t>(sf_readf_float(file_.get(), exact.data(), count), 0);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(got * channels_));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float level = exact[i] == exact[i] ? std::clamp(exact[i], -1.0F, 1.0F) : 0.0F;
        samples[i] = static_cast<std::int16_t>(level * std::numeric_limits<std::int16_t>::max());
    }
    return samples;
}

void Decoder::rewind() {
    if (ok()) sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace pellvane
