/*
 * Finds pictures, sheets and fonts through caches keyed by asset path, and remembers failures as
 * well as successes. A frame is looked up in its sheet, which is built from the atlas beside the
 * picture, and the picture comes from the cache of textures. Frames share ownership of their
 * texture, and release_unused reads those use counts to tell what is still shown. Fonts stay
 * cached for the life of the Assets.
 */
#include "engine/render/assets.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/frame_painter.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/font.hpp"

namespace pellvane {

namespace {

/// What could not be read is kept as null, so that it is not tried again.
template <class T>
using Cache = std::unordered_map<std::string, std::shared_ptr<T>>;

// Runs `load` only for a path not seen before and stores whatever it returns, null included.
template <class T, class Load>
std::shared_ptr<T> cached(Cache<T>& cache, const std::string& path, Load load) {
    const auto found = cache.find(path);
    if (found != cache.end()) return found->second;
    return cache.emplace(path, load()).first->second;
}

// Throws when a required key is missing or has the wrong type, or when the frame leaves the sheet;
// read_atlas catches it. An entry without the source keys counts as untrimmed: its offset is zero
// and its full size is that of the cut-out.
Frame read_frame(const nlohmann::json& entry, const std::shared_ptr<Texture>& texture) {
    const Size size{entry.at("width").get<double>(), entry.at("height").get<double>()};
    const Point corner{entry.at("x").get<double>(), entry.at("y").get<double>()};
    const Bounds source = Bounds{0, 0, size.width, size.height}.moved(corner);
    const Bounds sheet{0, 0, texture->size().width, texture->size().height};
    // Two opposite corners are enough for a rectangle. An entry at 10, 20 that is 30 wide and 40
    // high needs a sheet covering 10, 20 and 40, 60.
    if (!sheet.covers(corner) || !sheet.covers({source.xMax, source.yMax})) throw std::range_error("off the sheet");
    return {.texture = texture,
            .source = source,
            .offset = {entry.value("sourceX", 0.0), entry.value("sourceY", 0.0)},
            .size = {entry.value("sourceWidth", size.width), entry.value("sourceHeight", size.height)},
            .name = entry.at("name").get<std::string>()};
}

// All or nothing: one bad entry discards the whole atlas.
std::optional<Sheet::Frames> read_atlas(const std::string& text, const std::shared_ptr<Texture>& texture) {
    try {
        const auto atlas = nlohmann::json::parse(text);
        Sheet::Frames frames;
        for (const auto& entry : atlas.at("frames")) {
            const Frame frame = read_frame(entry, texture);
            frames.emplace(frame.name, frame);
        }
        return frames;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Holds references to the files and the log, so both must outlive the Assets.
struct Assets::Caches {
    const Files& files;
    Log& log;
    Cache<Texture> textures;
    Cache<const Sheet> sheets;
    Cache<Font> fonts;
    std::unordered_map<std::string, FontTuning> tunings;

    std::shared_ptr<Texture> load_texture(const std::string& path) {
        const auto file = files.path(Folder::assets, path);
        if (const auto size = file ? measure_picture(*file) : std::nullopt)
            return std::make_shared<Texture>(path, *file, *size);
        log.error_once("Cannot read the picture " + path);
        return nullptr;
    }

    Sheet::Frames load_frames(const std::shared_ptr<Texture>& texture) {
        // No message here, as load_texture has already logged the picture.
        if (!texture) return {};
        // For example "ui/icons.png" leads to "ui/icons.json".
        const std::string path = std::filesystem::path(texture->path()).replace_extension(".json").string();
        auto frames = read_atlas(files.read(Folder::assets, path).value_or(""), texture);
        if (!frames) log.error_once("Cannot read the atlas " + path);
        return std::move(frames).value_or(Sheet::Frames{});
    }

    std::shared_ptr<Font> load_font(const std::string& path) {
        std::shared_ptr<Font> font = Font::open(files.read(Folder::assets, path).value_or(""));
        if (font) {
            // Picks up a tuning that was set before the font was loaded; an untuned path gets the
            // defaults.
            font->tuning = tunings[path];
        } else {
            log.error_once("Cannot read the font " + path);
        }
        return font;
    }
};

Assets::Assets(const Files& files, Log& log) : caches_(new Caches{files, log}) {}

// Defined here because the unique_ptr needs the complete Caches to delete it.
Assets::~Assets() = default;

Frame Assets::picture(const std::string& path) {
    auto texture = cached(caches_->textures, path, [&] { return caches_->load_texture(path); });
    return texture ? whole_frame(std::move(texture)) : Frame{};
}

// The texture enters no cache, so the returned frame and its copies are its only owners.
Frame Assets::temporary_picture(const std::string& name) const {
    const auto file = caches_->files.path(Folder::temporary, name);
    const auto size = file ? measure_picture(*file) : std::nullopt;
    return size ? whole_frame(std::make_shared<Texture>(name, *file, *size)) : Frame{};
}

// Never null: a failed load gives an empty sheet, which is cached too. frame() relies on this when
// it dereferences the result.
std::shared_ptr<const Sheet> Assets::sheet(const std::string& image_path) {
    return cached(caches_->sheets, image_path,
                  [&] { return std::make_shared<const Sheet>(caches_->load_frames(picture(image_path).texture)); });
}

Frame Assets::frame(const std::string& image_path, std::string_view name) {
    const auto found_in = sheet(image_path);
    if (const Frame* found = found_in->find(name)) return *found;
    // An unreadable sheet has had its one error.
    if (!found_in->frames().empty()) caches_->log.error_once(fmt::format("No frame \"{}\" in {}", name, image_path));
    return {};
}

std::shared_ptr<Font> Assets::font(const std::string& path) {
    return cached(caches_->fonts, path, [&] { return caches_->load_font(path); });
}

// Works in either order: the tuning is stored for a later load, and applied at once to a font
// already loaded. A null entry is a font that could not be read.
void Assets::tune_font(const std::string& path, FontTuning tuning) {
    caches_->tunings[path] = tuning;
    const auto loaded = caches_->fonts.find(path);
    if (loaded != caches_->fonts.end() && loaded->second) loaded->second->tuning = tuning;
}

void Assets::release_unused() {
    // Sheets go first, since their frames keep the textures' counts up. With three frames a count
    // of 4 means that nobody else holds the texture; an object showing one of them makes it 5, and
    // the sheet stays. Empty sheets are kept, so a failed atlas is not read again.
    std::erase_if(caches_->sheets, [](const auto& entry) {
        const auto& frames = entry.second->frames();
        // Each frame holds the texture once, and so does the cache of textures.
        return !frames.empty() && frames.begin()->second.texture.use_count() == std::ssize(frames) + 1;
    });
    // A count of 1 is the cache alone. Null entries count 0 and remain as remembered failures.
    std::erase_if(caches_->textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace pellvane
