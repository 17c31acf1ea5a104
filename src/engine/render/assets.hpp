#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sheet.hpp"

namespace pellvane {

class Files;
class Font;
class Log;

/// Evens out fonts, so that layouts can name one size whatever the face.
struct FontTuning {
    double scale = 1;        ///< Multiplies every size.
    double line_height = 1;  ///< Multiplies the face's own line spacing.
    double baseline = 0;     ///< Moves glyphs down by this share of the size.
};

/// Loads and caches pictures, sheets and fonts by asset path. What cannot be read is logged once as an ERROR and yields
/// nothing. Measuring needs no graphics context: pixels are decoded and uploaded when first drawn.
class Assets {
public:
    Assets(const Files& files, Log& log);
    ~Assets();

    /// The whole picture; without a texture when it cannot be read.
    Frame picture(const std::string& path);
    /// A picture that the game wrote to the temporary folder, read anew each time; a missing one is not logged.
    Frame temporary_picture(const std::string& name) const;
    /// The sheet of a picture with an atlas of the same name ending in ".json"; empty when either cannot be read.
    std::shared_ptr<const Sheet> sheet(const std::string& image_path);
    /// One frame of a sheet; an unknown name is logged once as an ERROR.
    Frame frame(const std::string& image_path, std::string_view name);
    std::shared_ptr<Font> font(const std::string& path);
    void tune_font(const std::string& path, FontTuning tuning);

    /// Frees the pictures and sheets that no object shows.
    void release_unused();

private:
    struct Caches;
    std::unique_ptr<Caches> caches_;
};

}  // namespace pellvane
