#pragma once

#include <filesystem>
#include <string>

namespace pellvane {

/// The first folder that holds baked assets of these two: "assets" in the folder above the program's own (a build), or
/// "share/games/NAME" there (an install, where Debian keeps games' data: apart from the save folder, which is
/// ~/.local/share/NAME in an install to ~/.local). A checkout's asset sources are never taken for baked ones. Throws
/// StartupError, naming both folders.
std::filesystem::path find_asset_folder(const std::string& name);
/// The same above any program folder.
std::filesystem::path find_asset_folder(const std::filesystem::path& prefix, const std::string& name);
/// The user's folder for the saves of the program of that name, $XDG_DATA_HOME/NAME or ~/.local/share/NAME, which
/// may not exist yet or be impossible to make. Throws StartupError where there is no home folder.
std::filesystem::path find_save_folder(const std::string& name);
std::filesystem::path find_pictures_folder();
/// A new, empty folder among the system's temporary files that only this user can open; empty on failure.
std::filesystem::path make_private_folder();

/// A private folder that is deleted, with all in it, together with this object.
class ScratchFolder {
public:
    ScratchFolder() : path_(make_private_folder()) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace pellvane
