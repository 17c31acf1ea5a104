/*
 * Turns a picture file into a GPU image on first demand and keeps the coverage worked out from the
 * same bitmap. Until that exists, and for rendered textures, a part counts as wholly covered.
 */
#include "engine/render/texture.hpp"

#include "engine/base/log.hpp"

namespace pellvane {

const GpuImage* Texture::image(Gpu& gpu, Log& log) {
    // The flag is set before the attempt, so a picture that failed is not decoded again at each
    // draw.
    if (!image_ && !std::exchange(tried_, true)) upload(gpu, log);
    return image_ ? &*image_ : nullptr;
}

void Texture::upload(Gpu& gpu, Log& log) {
    if (std::max(size_.width, size_.height) > gpu.max_image_side()) {
        return log.error_once("The picture " + path_ + " is too large for this graphics card");
    }
    const std::optional<Bitmap> bitmap = load_bitmap(file_);
    if (!bitmap) return log.error_once("Cannot read the picture " + path_);
    coverage_.emplace(*bitmap);
    image_ = gpu.make_image(*bitmap);
}

const Silhouette& Texture::silhouette(const Bounds& source) {
    if (coverage_) return coverage_->silhouette(source);
    // This result lives in a shared member, so the next such call on this texture overwrites it.
    return untraced_ = {{source}, {{source}}};
}

std::vector<Bounds> Texture::strips(const Bounds& source) const {
    if (coverage_) return coverage_->strips(source);
    return {source};
}

}  // namespace pellvane
