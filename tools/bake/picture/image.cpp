/*
 * Enlarges pixel images and encodes them in memory as PNG, JPEG or SVG. The PNG and JPEG encoders
 * hand the pixel storage straight to their libraries, and so rely on rows of four-byte pixels
 * packed without padding. The SVG encoder instead gathers runs of equal pixels into one path per
 * colour.
 */
#include "bake/picture/image.hpp"

#include <fmt/format.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

// Needs <cstdio> first.
#include <jpeglib.h>

namespace pellvane::bake {
namespace {

constexpr int jpeg_quality = 96;

void describe(jpeg_compress_struct& jpeg, const Image& image) {
    jpeg.image_width = image.box().width();
    jpeg.image_height = image.box().height();
    jpeg.input_components = sizeof(Rgba);
    // This layout skips the fourth byte of each pixel, so alpha is dropped.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space and overwrite quality and sampling, so they
    // come after the one and before the others.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpeg_quality, TRUE);
    // Subsampled colour would smear the pixels' edges.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
}

void compress(jpeg_compress_struct& jpeg, const Image& image) {
    jpeg_start_compress(&jpeg, TRUE);
    // Writing a row advances next_scanline, which ends the loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<Rgba*>(image.data() + jpeg.next_scanline * jpeg.image_width));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
}

/// One path to a colour, a rectangle to each run of its pixels in a row.
std::map<std::uint32_t, std::string> runs_by_colour(const Image& image) {
    std::map<std::uint32_t, std::string> paths;
    const Box& box = image.box();
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right;) {
            const Rgba pixel = image.at(x, y);
            int end = x + 1;
            while (end < box.right && image.at(end, y) == pixel) ++end;
            // Alpha takes the lowest byte, so that encode_svg can split the key into colour and
            // opacity.
            const std::uint32_t key = pixel.red << 24 | pixel.green << 16 | pixel.blue << 8 | pixel.alpha;
            // Positions count from the box's corner. A row of red, red, blue adds "M0 0h2v1h-2z"
            // to red and "M2 0h1v1h-1z" to blue. Transparent runs are skipped.
            if (pixel) paths[key] += fmt::format("M{} {}h{}v1h-{}z", x - box.left, y - box.top, end - x, end - x);
            x = end;
        }
    }
    return paths;
}

}  // namespace

Image enlarge(const Image& image, int zoom, const Box& box) {
    Image large(box);
    // The box is in enlarged pixels: at zoom 3, columns 3, 4 and 5 all read column 1.
    box.each([&](int x, int y) { large(x, y) = image.at(x / zoom, y / zoom); });
    return large;
}

std::string encode_png(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.box().width()),
                  .height = static_cast<png_uint_32>(image.box().height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound, so one write is enough. The call then lowers the size to the bytes
    // used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<char> buffer(size);
    if (!png_image_write_to_memory(&png, buffer.data(), &size, 0, image.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return {buffer.data(), size};
}

std::string encode_jpeg(const Image& image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, the library allocates one with malloc. The pointer and size are
    // final only after compression finishes, and the caller frees the memory.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    describe(jpeg, image);
    compress(jpeg, image);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

std::string encode_svg(const Image& image) {
    const int width = image.box().width(), height = image.box().height();
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                  R"(viewBox="0 0 {0} {1}" shape-rendering="crispEdges">)"
                                  "\n",
                                  width, height);
    for (const auto& [key, path] : runs_by_colour(image)) {
        const unsigned alpha = key & 0xff;
        // Opaque paths go without the attribute; an alpha of 128 gives 0.502.
        const std::string opacity = alpha == 255 ? "" : fmt::format(R"( fill-opacity="{:.4g}")", alpha / 255.0);
        svg += fmt::format(R"(<path fill="#{:06x}"{} d="{}"/>)"
                           "\n",
                           key >> 8, opacity, path);
    }
    return svg + "</svg>\n";
}

}  // namespace pellvane::bake
