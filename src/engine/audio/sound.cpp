/*
 * Reads sound files through libsndfile and hands out their frames as stereo floats. A `Decoder`
 * keeps its place in the file: `read` moves it on, `read_all` repeats `read` until a block comes
 * back empty, and `rewind` returns to the start. On a file that is not `ok`, reads are empty and
 * rewinding does nothing.
 */
#include "engine/audio/sound.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace pellvane {
namespace {

constexpr long kReadBlockFrames = 4096;

/// Decoded MP3 can overshoot full scale, and a damaged file can hold what is no number.
float within_full_scale(float sample) {
    // NaN alone is unequal to itself, and `std::clamp` would let it through.
    return sample == sample ? std::clamp(sample, -1.0F, 1.0F) : 0.0F;
}

}  // namespace

Decoder::Decoder(const std::filesystem::path& file) : file_(nullptr, sf_close) {
    SF_INFO info{};
    file_.reset(sf_open(file.c_str(), SFM_READ, &info));
    frames_ = info.frames;
    channels_ = info.channels;
    rate_ = info.samplerate;
}

std::vector<float> Decoder::read(long count) {
    if (!ok()) return {};
    std::vector<float> exact(static_cast<std::size_t>(count * channels_));
    const sf_count_t got = std::max<sf_count_t>(sf_readf_float(file_.get(), exact.data(), count), 0);
    std::vector<float> stereo(static_cast<std::size_t>(got) * 2);
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(got); ++frame) {
        const std::size_t from = frame * static_cast<std::size_t>(channels_);
        stereo[2 * frame] = within_full_scale(exact[from]);
        // The frame's last channel: in mono that is the same sample as the left, in stereo the
        // second one.
        stereo[2 * frame + 1] = within_full_scale(exact[from + static_cast<std::size_t>(channels_) - 1]);
    }
    return stereo;
}

std::vector<float> Decoder::read_all() {
    std::vector<float> samples;
    for (auto block = read(kReadBlockFrames); !block.empty(); block = read(kReadBlockFrames)) {
        samples.insert(samples.end(), block.begin(), block.end());
    }
    return samples;
}

void Decoder::rewind() {
    if (ok()) sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace pellvane
