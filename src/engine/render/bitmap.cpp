/*
 * Measures, loads and saves pictures. Measuring picks a header reader by the first two bytes and
 * decodes nothing, while loading goes through SDL_image and ends with colours multiplied by alpha.
 * Saving wraps the bitmap's own memory and does not undo that multiplication. Failures come back
 * as an empty optional or false, not as exceptions of this code.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace pellvane {

namespace {

constexpr int kJpegQuality = 92;
constexpr mode_t kPictureMode = 0644;
constexpr std::uint32_t kLongestSide = 1 << 15;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes 0x01 0x02 give 258. Past the end each byte reads as 0xff and the stream turns bad, so
// callers must test the stream before trusting a value. Four bytes are the most that fit.
std::uint32_t read_big_endian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
    return value;
}

// Testing the stream here catches a header that was cut short. Sides of 1 to 32768 pass.
std::optional<Size> plausible_size(const std::istream& in, std::uint32_t width, std::uint32_t height) {
    if (!in || std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
    return Size{width, height};
}

std::optional<Size> measure_png(std::istream& in) {
    constexpr int kSizeOffset = 16;
    // Eight bytes of signature and the first chunk's length and type come before the width. The
    // seek is absolute, so the two bytes already read do not matter.
    in.seekg(kSizeOffset);
    const auto width = read_big_endian(in, 4);
    const auto height = read_big_endian(in, 4);
    return plausible_size(in, width, height);
}

std::optional<Size> measure_jpeg(std::istream& in) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    while (in) {
        const auto marker = read_big_endian(in, 2);
        const auto length = read_big_endian(in, 2);
        // The length counts its own two bytes. A smaller one would wrap round in the unsigned
        // subtraction below.
        if (length < 2) break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            in.ignore(1);  // Bits to a sample.
            // JPEG stores the height before the width, the reverse of PNG.
            const auto height = read_big_endian(in, 2);
            const auto width = read_big_endian(in, 2);
            return plausible_size(in, width, height);
        }
        // A segment of length 16 has 14 bytes left to skip before the next marker.
        in.ignore(length - 2);
    }
    return std::nullopt;
}

void premultiply(Bitmap& bitmap) {
    for (Pixel *p = bitmap.pixels.data(), *end = p + bitmap.pixels.size(); p != end; ++p) {
        if (p->a == 255) continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        p->r = static_cast<std::uint8_t>((p->r * p->a + 127) / 255);
        p->g = static_cast<std::uint8_t>((p->g * p->a + 127) / 255);
        p->b = static_cast<std::uint8_t>((p->b * p->a + 127) / 255);
    }
}

}  // namespace

std::optional<Size> measure_picture(const std::filesystem::path& file) {
    constexpr std::uint32_t kPngStart = 0x8950, kJpegStart = 0xffd8;
    std::ifstream in(file, std::ios::binary);
    switch (read_big_endian(in, 2)) {
        case kPngStart: return measure_png(in);
        case kJpegStart: return measure_jpeg(in);
        default: return std::nullopt;
    }
}

std::optional<Bitmap> load_bitmap(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface. If it fails the surface becomes
        // null, which the next test catches.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        // Rows are copied singly because SDL may pad them, making the pitch larger than the width
        // times four.
        std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
    }
    premultiply(bitmap);
    return bitmap;
}

namespace {

/// The picture replaces whatever had its name, a link included, and is never written through one.
SDL_RWops* open_new_picture(const std::filesystem::path& file) {
    ::unlink(file.c_str());
    // O_EXCL makes this fail if the name still exists after the unlink.
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPictureMode);
    if (handle < 0) return nullptr;
    FILE* stream = ::fdopen(handle, "wb");
    // Until fdopen succeeds the handle is ours to close; afterwards the stream owns it, and
    // SDL_TRUE passes the stream on to the SDL_RWops.
    if (!stream) ::close(handle);
    return stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
}

}  // namespace

bool save_bitmap(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the pixels without copying them, so the bitmap must outlive it. It is
    // made before the file is opened, so a failure here leaves an existing picture in place.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return false;
    SDL_RWops* out = open_new_picture(file);
    if (!out) return false;
    // The comparison is case-sensitive: ".JPG" gets PNG data.
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    // The 1 has SDL_image close `out`.
    return (jpeg ? IMG_SaveJPG_RW(surface.get(), out, 1, kJpegQuality) : IMG_SavePNG_RW(surface.get(), out, 1)) == 0;
}

}  // namespace pellvane
