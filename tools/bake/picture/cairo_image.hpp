#pragma once

#include <cairo.h>

#include <memory>

namespace pellvane::bake {

/// A blank cairo image and the context that draws on it.
class CairoImage {
public:
    CairoImage(cairo_format_t format, int width, int height)
        : surface_(cairo_image_surface_create(format, width, height), cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_t* context() const { return context_.get(); }

    /// The pixels of a row, with all drawing finished.
    template <class Pixel>
    Pixel* row(int y) const {
        cairo_surface_flush(surface_.get());
        unsigned char* pixels = cairo_image_surface_get_data(surface_.get());
        return reinterpret_cast<Pixel*>(pixels + y * cairo_image_surface_get_stride(surface_.get()));
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace pellvane::bake
