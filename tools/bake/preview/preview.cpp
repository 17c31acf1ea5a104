/*
 * Turns picture sources into one contact sheet image and gathers what went wrong on the way.
 * preview() expands the given paths into sources and handles them one by one, so a SourceError in
 * one is noted and the next still gets its turn. For a source, the planned frames are filtered,
 * painted, put on the shared sheet, then encoded, checked and perhaps written out. The sheet is
 * drawn once, after the last source, because its cards come from all of them.
 */
#include "bake/preview/preview.hpp"

#include <fmt/format.h>

#include <regex>

#include "bake/files.hpp"
#include "bake/picture/pictures.hpp"

namespace pellvane::bake {
namespace fs = std::filesystem;
namespace {

// A path that is no folder is kept whatever its extension; only the contents of folders are
// narrowed to ".svg".
std::vector<fs::path> find_sources(const std::vector<fs::path>& paths) {
    std::vector<fs::path> sources;
    for (const fs::path& path : paths) {
        if (!fs::is_directory(path)) {
            sources.push_back(path);
            continue;
        }
        for (const fs::path& file : list_files(path))
            if (file.extension() == ".svg") sources.push_back(path / file);
    }
    return sources;
}

std::string label(const Frame& frame) {
    return frame.files.empty() ? frame.name : fs::path(frame.files.front()).stem().string();
}

// A drawing in which nothing is baked shows all its frames even without `all`, since it would
// otherwise add nothing to the sheet.
std::vector<Frame> chosen_frames(const Drawing& drawing, const PreviewOptions& options) {
    std::vector<Frame> frames = plan_frames(drawing);
    const bool all = options.all || std::ranges::none_of(frames, &Frame::is_baked);
    const std::regex filter(options.filter);
    std::erase_if(frames, [&](const Frame& frame) {
        const auto matches = [&](const std::string& name) { return std::regex_search(name, filter); };
        // One match among the id, the name, the sheet and the file paths is enough, and the
        // expression may match any part of them.
        const bool wanted = matches(frame.sprite.node->id) || matches(frame.name) || matches(frame.sheet) ||
                            std::ranges::any_of(frame.files, matches);
        return !wanted || !(all || frame.is_baked());
    });
    return frames;
}

void add_source(const fs::path& source, ContactSheet& sheet, const PreviewOptions& options, Workers& workers) {
    const Drawing drawing(source);
    const std::vector<Picture> pictures = paint_frames(chosen_frames(drawing, options), workers);
    // Cards go on the sheet before the encoding and the path checks, so a SourceError from those
    // still leaves this source's pictures to look at.
    for (const Picture& picture : pictures) sheet.add(label(picture.frame), picture.image, picture.error.has_value());
    const Outputs outputs = encode_pictures(pictures, workers);
    check_paths(source, outputs);
    if (options.files.empty()) return;
    for (const Output& output : outputs) write_file(options.files / output.path, output.bytes);
}

}  // namespace

std::vector<std::string> preview(const PreviewOptions& options, Workers& workers) {
    ContactSheet sheet(options.look);
    std::vector<std::string> errors;
    for (const fs::path& source : find_sources(options.sources)) {
        try {
            add_source(source, sheet, options, workers);
        } catch (const SourceError& error) {
            errors.emplace_back(error.what());
        }
    }
    // With no cards nothing is written, so a sheet from an earlier run stays on disk untouched.
    if (sheet.empty())
        errors.emplace_back("no pictures to show");
    else
        write_file(options.sheet, encode_png(sheet.draw()));
    return errors;
}

Rgba parse_background(const std::string& text) {
    // Palette names are tried first. A known colour whose action is not to paint has no shade to
    // return, so it goes on to the hex test like any other text.
    if (const auto colour = find_colour(text); colour && colour->action == Colour::Action::paint)
        return palette_colour(colour->ramp, colour->step);
    std::smatch hex;
    if (!std::regex_match(text, hex, std::regex("#?([0-9a-fA-F]{6})")))
        throw std::runtime_error(fmt::format("unknown colour \"{}\"", text));
    // The group leaves out the "#": both "#66777a" and "66777a" give 0x66777a.
    return Rgba::opaque(std::stoul(hex[1], nullptr, 16));
}

}  // namespace pellvane::bake
