#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/coverage.hpp"
#include "engine/render/gpu.hpp"

namespace pellvane {

class Log;

/// The pixels behind pictures: a file, which is decoded when first drawn, or something that was rendered.
class Texture {
public:
    Texture(std::string asset_path, std::filesystem::path file, Size size)
        : path_(std::move(asset_path)), file_(std::move(file)), size_(size) {}
    explicit Texture(GpuImage rendered) : size_(rendered.size()), image_(std::move(rendered)) {}

    /// Empty for a rendered one.
    const std::string& path() const { return path_; }
    Size size() const { return size_; }

    /// Uploads it if need be. Null, and logged once as an ERROR, when the file turns out to be damaged.
    const GpuImage* image(Gpu& gpu, Log& log);
    /// What shows of a part of it. Ask only once it has an image.
    const Silhouette& silhouette(const Bounds& source);
    /// The same in strips, however small the part (`Coverage::strips`).
    std::vector<Bounds> strips(const Bounds& source) const;

private:
    void upload(Gpu& gpu, Log& log);

    std::string path_;
    std::filesystem::path file_;
    Size size_;
    std::optional<GpuImage> image_;
    std::optional<Coverage> coverage_;
    Silhouette untraced_;
    bool tried_ = false;
};

}  // namespace pellvane
