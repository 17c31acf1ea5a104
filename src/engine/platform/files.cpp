#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "engine/platform/folders.hpp"

namespace pellvane {

namespace fs = std::filesystem;

namespace {

constexpr char kDraftEnding[] = ".new";

bool stays_inside(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::error_code last_error() {
    return {errno, std::generic_category()};
}

std::error_code write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return last_error();
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(file) == 0 ? std::error_code{} : last_error();
}

constexpr mode_t kFileMode = 0644;

/// So that a rename in the folder outlasts a power cut. Some file systems cannot sync a folder, and the file itself is
/// on disk already, so this is done as well as the system allows.
void sync_folder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

/// Whether the file is a draft that some writer left, "NAME.PID.new".
bool is_draft(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.ends_with(kDraftEnding)) return false;
    const fs::path stem = file.stem();
    const std::string writer = stem.extension().string();
    return writer.size() > 1 &&
           std::all_of(writer.begin() + 1, writer.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The draft of one writer: two copies of the game that write the same file never share a draft.
fs::path draft_of(const fs::path& target) {
    return fs::path(target) += "." + std::to_string(::getpid()) + kDraftEnding;
}

/// Whatever has the draft's name is gone first: one of this process's that was left by a failure, or a link that
/// someone planted to have the game write elsewhere. A folder of that name stays, and the draft cannot be made.
std::error_code write_draft(const fs::path& draft, std::string_view bytes) {
    ::unlink(draft.c_str());
    return write_new_file(draft, bytes);
}

/// Makes the folder if it is missing; fails where it cannot be made or something else has its name.
std::error_code make_folder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error) || error) return error;
    return fs::is_directory(folder, error) || error ? error : std::make_error_code(std::errc::not_a_directory);
}

/// A folder that cannot be made shows in the result of the first write. A read-only one is not made either.
fs::path made_unless_read_only(const fs::path& folder, bool read_only) {
    if (!read_only) make_folder(folder);
    return folder;
}

/// Where the folder is a link to nothing, what it links to. The system would say that the folder exists. A loop of
/// links leads nowhere too, but the system's words for it say so.
std::optional<fs::path> dangling_target(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_symlink(folder, error) || fs::status(folder, error).type() != fs::file_type::not_found) {
        return std::nullopt;
    }
    const fs::path target = fs::read_symlink(folder, error);
    return error ? std::nullopt : std::optional((folder.parent_path() / target).lexically_normal());
}

/// The system's words for why the folder cannot be made, naming the file that stands in the way of a folder above it or
/// the missing target of a link, which the words alone would leave the player to find.
std::string folder_error(const fs::path& folder, const std::error_code& error) {
    for (fs::path above = folder; above != above.parent_path(); above = above.parent_path()) {
        if (const auto target = dangling_target(above)) {
            return std::make_error_code(std::errc::no_such_file_or_directory).message() + ": " + target->string();
        }
        std::error_code ignored;
        if (error == std::errc::not_a_directory && above != folder && fs::exists(above, ignored) &&
            !fs::is_directory(above, ignored)) {
            return error.message() + ": " + above.string();
        }
    }
    return error.message();
}

}  // namespace

std::error_code write_new_file(const fs::path& file, std::string_view bytes) {
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (handle < 0) return last_error();
    const std::error_code error = write_all(handle, bytes);
    return ::close(handle) == 0 || error ? error : last_error();
}

Files::Files(fs::path assets, fs::path documents, bool read_only_documents)
    : assets_(std::move(assets)),
      documents_(std::move(documents)),
      read_only_documents_(read_only_documents),
      documents_lock_(made_unless_read_only(documents_, read_only_documents_), !read_only_documents_) {
    // Whoever holds the folder is its only writer, so the drafts there were left by writers that were stopped.
    if (documents_lock_.held()) remove_drafts();
}

Files::~Files() {
    std::error_code ignored;
    if (!temporary_.empty()) fs::remove_all(temporary_, ignored);
}

std::optional<fs::path> Files::path(Folder folder, std::string_view name) const {
    auto file = locate(folder, name);
    if (file && on_open) on_open(*file);
    return file;
}

std::optional<fs::path> Files::locate(Folder folder, std::string_view name) const {
    if (!stays_inside(name)) return std::nullopt;
    if (folder == Folder::temporary && temporary_.empty()) temporary_ = make_private_folder();
    const fs::path& base = folder == Folder::assets ? assets_ : folder == Folder::documents ? documents_ : temporary_;
    if (base.empty()) return std::nullopt;
    return base / name;
}

bool Files::exists(Folder folder, std::string_view name) const {
    const auto file = locate(folder, name);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

std::optional<std::string> Files::read(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    std::error_code error = file ? std::error_code{} : std::make_error_code(std::errc::no_such_file_or_directory);
    const auto size = file ? fs::file_size(*file, error) : 0;
    if (!error && folder == Folder::documents && size > kLargestDocument) {
        error = std::make_error_code(std::errc::file_too_large);
    }
    if (error) {
        errno = error.value();
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

WriteResult Files::write(Folder folder, std::string_view name, std::string_view bytes) const {
    const auto target = path(folder, name);
    if (!target || folder == Folder::assets) {
        return {std::make_error_code(std::errc::permission_denied).message(), target.value_or(fs::path(name))};
    }
    if (folder == Folder::documents) {
        if (const auto refused = documents_refused()) return {*refused, *target};
    }
    const fs::path draft = draft_of(*target);
    std::error_code error = write_draft(draft, bytes);
    const bool drafted = !error;
    if (drafted) fs::rename(draft, *target, error);
    if (!error) {
        sync_folder(target->parent_path());
        return {};
    }
    if (drafted) ::unlink(draft.c_str());
    return {error.message(), *target, drafted};
}

std::optional<std::string> Files::documents_refused() const {
    const auto words = [](std::errc error) { return std::make_error_code(error).message(); };
    if (documents_taken_elsewhere()) return words(std::errc::device_or_resource_busy);
    if (read_only_documents_) return words(std::errc::read_only_file_system);
    if (const std::error_code error = make_folder(documents_)) return folder_error(documents_, error);
    if (documents_lock_.hold()) return std::nullopt;
    if (documents_taken_elsewhere()) return words(std::errc::device_or_resource_busy);
    return documents_lock_.failure();
}

/// The documents folder is not made for a removal or a rename: there is nothing in a missing one.
bool Files::may_change(Folder folder) const {
    if (folder == Folder::assets) return false;
    if (folder != Folder::documents) return true;
    return !read_only_documents_ && !documents_taken_elsewhere() && documents_lock_.hold();
}

bool Files::rename(Folder folder, std::string_view from, std::string_view to) const {
    const auto source = locate(folder, from), target = locate(folder, to);
    if (!source || !target || !may_change(folder)) {
        errno = EACCES;
        return false;
    }
    if (::rename(source->c_str(), target->c_str()) != 0) return false;
    sync_folder(target->parent_path());
    return true;
}

void Files::remove_drafts() const {
    if (!may_change(Folder::documents)) return;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(documents_, error)) {
        if (is_draft(entry.path())) ::unlink(entry.path().c_str());
    }
}

bool Files::remove(Folder folder, std::string_view name) const {
    const auto file = locate(folder, name);
    return file && may_change(folder) && ::unlink(file->c_str()) == 0;
}

}  // namespace pellvane
