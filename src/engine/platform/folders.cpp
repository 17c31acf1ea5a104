/*
 * Works out where the game's assets, saves, pictures and temporary files live, from the program's
 * own location, environment variables and the user's folder settings. Missing assets, or having no
 * place to name for saves, throw a StartupError; the pictures folder falls back to a default, and
 * a failed temporary folder gives an empty path.
 */
#include "engine/platform/folders.hpp"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "engine/base/baked_mark.hpp"
#include "engine/base/startup_error.hpp"

namespace pellvane {

namespace fs = std::filesystem;

namespace {

// Copies the string before freeing it; null gives an empty path.
fs::path take_path(char* from_sdl) {
    const fs::path path = from_sdl ? from_sdl : "";
    SDL_free(from_sdl);
    return path;
}

// A variable that is set but empty counts as unset.
fs::path from_environment(const char* name, const fs::path& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

}  // namespace

fs::path find_asset_folder(const std::string& name) {
    return find_asset_folder((take_path(SDL_GetBasePath()) / "..").lexically_normal(), name);
}

fs::path find_asset_folder(const fs::path& prefix, const std::string& name) {
    const std::array<fs::path, 2> tried{prefix / "assets", prefix / "share" / "games" / name};
    for (const fs::path& folder : tried) {
        std::error_code ignored;
        // The mark file decides, not the folder's existence, so an unbaked "assets" folder is
        // passed over.
        if (fs::is_regular_file(folder / kBakedMark, ignored)) return folder;
    }
    throw StartupError("The game's baked pictures and sounds are in neither " + tried[0].string() + " nor " +
                       tried[1].string() + ".");
}

fs::path find_save_folder(const std::string& name) {
    // Only named here: a folder that cannot be made is told of by the first save, and the game plays on without it.
    const fs::path data_home = from_environment("XDG_DATA_HOME", "");
    // A relative value is ignored, so saves never depend on the working directory through it.
    if (data_home.is_absolute()) return data_home / name;
    const fs::path home = from_environment("HOME", "");
    if (home.empty()) throw StartupError("There is no folder to keep saved games in; name one with --data-dir.");
    return home / ".local" / "share" / name;
}

fs::path find_pictures_folder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"", kHome = "$HOME";
    const fs::path home = from_environment("HOME", ".");
    std::ifstream settings(from_environment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting)) continue;
        // The prefix includes the opening quote, so the text up to the last quote is the folder:
        // "$HOME/Images" with a home of /home/me gives /home/me/Images.
        const std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        return folder.starts_with(kHome) ? home.string() + folder.substr(kHome.size()) : folder;
    }
    return home / "Pictures";
}

fs::path make_private_folder() {
    std::string pattern = from_environment("TMPDIR", "/tmp") / "pellvane-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so pattern must be a writable string
    // and holds the result afterwards.
    return ::mkdtemp(pattern.data()) ? pattern : "";
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace pellvane
