#include "bake/audio/encoder.hpp"

#include <lame.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace pellvane::bake::audio {
namespace {

/// LAME's variable bit rate, from 0, the best, to 10, the smallest.
constexpr float mp3_quality = 2.5;
/// LAME's effort, from 0 to 9. From 7 on it shapes each frame's noise more roughly, in two thirds of the time; a rate
/// one step higher makes up for it. Against the mastered mix, the error stays within half a decibel of what the finer
/// coding leaves and is smaller above 6 kHz, and the files come out smaller.
constexpr int mp3_effort = 7;

/// Opening a sound file and starting the MP3 coder both fill tables that all threads share.
std::mutex start_up;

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

Samples interleave(const Channels& channels) {
    Samples frames;
    frames.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& side : channels) frames.push_back(side[i]);
    }
    return frames;
}

std::string encode_wav(const Channels& channels) {
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{};
    info.samplerate = sample_rate;
    info.channels = static_cast<int>(channels.size());
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    MemoryFile memory;
    std::unique_lock lock(start_up);
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    lock.unlock();
    if (!file) throw std::invalid_argument(sf_strerror(nullptr));
    const Samples frames = interleave(channels);
    const sf_count_t length = std::ssize(channels.front());
    const sf_count_t written = sf_writef_float(file, frames.data(), length);
    if (sf_close(file) != 0 || written != length) throw std::invalid_argument("cannot encode a WAV file");
    return std::move(memory.bytes);
}

using Lame = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Lame start_lame(int channels) {
    Lame lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sample_rate);
    lame_set_out_samplerate(lame.get(), sample_rate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 2 ? JOINT_STEREO : MONO);
    lame_set_VBR(lame.get(), vbr_mtrh);
    lame_set_VBR_quality(lame.get(), mp3_quality);
    lame_set_quality(lame.get(), mp3_effort);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    const std::scoped_lock lock(start_up);
    if (lame_init_params(lame.get()) < 0) throw std::invalid_argument("cannot start the MP3 coder");
    return lame;
}

/// The LAME tag in the first frame tells a decoder how many samples of delay and of padding to drop.
class LameTag {
public:
    explicit LameTag(std::string& bytes) : bytes_(bytes), tag_(find_tag()) {}

    /// Makes the decoder drop `start` more samples before the sound and `end` more after it.
    void drop_more(std::uint32_t start, std::uint32_t end) {
        // Twelve bits each, the delay first.
        constexpr int bits = 12;
        constexpr std::uint32_t most = (1u << bits) - 1;
        std::uint32_t both = 0;
        for (int i = 0; i < 3; ++i) both = both << 8 | static_cast<unsigned char>(byte(delay_offset + i));
        const std::uint32_t delay = (both >> bits) + start;
        const std::uint32_t padding = (both & most) + end;
        if (delay > most || padding > most) throw std::invalid_argument("too much for the MP3 tag to drop");
        both = delay << bits | padding;
        for (int i = 0; i < 3; ++i) byte(delay_offset + i) = static_cast<char>(both >> (8 * (2 - i)));
        seal();
    }

private:
    /// From the start of the LAME tag: its version, its flags and levels, and then the delay and the padding.
    static constexpr std::size_t delay_offset = 21;
    /// Where the tag's own checksum lies; it covers every byte of the frame before it.
    static constexpr std::size_t checksum_offset = 34;
    /// The frame header and the side information that come before the tag's name.
    static constexpr std::size_t header_bytes = 4;
    static constexpr std::size_t most_side_bytes = 32;

    std::size_t find_name() const {
        for (const char* name : {"Info", "Xing"}) {
            const std::size_t found = bytes_.find(name, header_bytes);
            if (found <= header_bytes + most_side_bytes) return found;
        }
        throw std::invalid_argument("no MP3 tag");
    }

    std::size_t find_tag() const {
        const std::size_t xing = find_name();
        // After the name come the flags, and then a field for each flag: frames, bytes, table of contents and scale.
        constexpr std::size_t field_bytes[] = {4, 4, 100, 4};
        const auto flags = static_cast<unsigned char>(bytes_.at(xing + 7));
        std::size_t tag = xing + 8;
        for (std::size_t bit = 0; bit < std::size(field_bytes); ++bit) tag += (flags >> bit & 1) ? field_bytes[bit] : 0;
        if (bytes_.compare(tag, 4, "LAME") != 0) throw std::invalid_argument("no MP3 tag");
        return tag;
    }

    char& byte(std::size_t offset) { return bytes_.at(tag_ + offset); }

    /// CRC-16 with the reflected polynomial 0xA001, starting from 0, stored high byte first.
    void seal() {
        constexpr std::uint16_t polynomial = 0xA001;
        std::uint16_t crc = 0;
        for (std::size_t i = 0; i < tag_ + checksum_offset; ++i) {
            crc ^= static_cast<unsigned char>(bytes_[i]);
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ polynomial : crc >> 1;
        }
        byte(checksum_offset) = static_cast<char>(crc >> 8);
        byte(checksum_offset + 1) = static_cast<char>(crc & 0xFF);
    }

    std::string& bytes_;
    std::size_t tag_;
};

/// A loop with its end before it and its start after it, so that the coder sees the music that surrounds each side of
/// the joint instead of silence, and codes both sides alike.
Channels surround_loop(const Channels& channels, std::size_t context) {
    Channels around;
    for (const Samples& side : channels) {
        Samples& ring = around.emplace_back(side.end() - static_cast<std::ptrdiff_t>(context), side.end());
        ring.insert(ring.end(), side.begin(), side.end());
        ring.insert(ring.end(), side.begin(), side.begin() + static_cast<std::ptrdiff_t>(context));
    }
    return around;
}

std::string encode_mp3(const Channels& channels) {
    const Lame lame = start_lame(static_cast<int>(channels.size()));
    const int length = static_cast<int>(channels.front().size());
    // The most that LAME can make of `length` samples, by its own reckoning.
    constexpr double worst_bytes_per_sample = 1.25;
    constexpr int worst_extra_bytes = 7200;
    std::string bytes(static_cast<std::size_t>(worst_bytes_per_sample * length) + worst_extra_bytes, '\0');
    auto* const buffer = reinterpret_cast<unsigned char*>(bytes.data());
    int written = lame_encode_buffer_ieee_float(lame.get(), channels.front().data(), channels.back().data(), length,
                                                buffer, static_cast<int>(bytes.size()));
    if (written >= 0)
        written += lame_encode_flush(lame.get(), buffer + written, static_cast<int>(bytes.size()) - written);
    if (written < 0) throw std::invalid_argument("cannot encode an MP3 file");
    bytes.resize(written);
    // The first frame was kept for the tag that tells a decoder how much padding to drop, so that the file decodes
    // to exactly the samples that went in and loops without a gap.
    if (lame_get_lametag_frame(lame.get(), buffer, bytes.size()) == 0) throw std::invalid_argument("no MP3 tag");
    return bytes;
}

std::string encode_mp3_loop(const Channels& channels) {
    // Two frames of the coder on each side.
    constexpr std::size_t context_samples = 2304;
    const std::size_t context = std::min(context_samples, channels.front().size());
    std::string bytes = encode_mp3(surround_loop(channels, context));
    const auto dropped = static_cast<std::uint32_t>(context);
    LameTag(bytes).drop_more(dropped, dropped);
    return bytes;
}

}  // namespace

std::string encode(const Channels& channels, const std::filesystem::path& name, Ending ending) {
    if (name.extension() == ".wav") return encode_wav(channels);
    if (name.extension() == ".mp3") return ending == Ending::loops ? encode_mp3_loop(channels) : encode_mp3(channels);
    throw std::invalid_argument("'" + name.string() + "' is neither .wav nor .mp3");
}

}  // namespace pellvane::bake::audio
