#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/folder_lock.hpp"

namespace pellvane {

enum class Folder {
    assets,     ///< Read only.
    documents,  ///< The saves.
    temporary,  ///< Private to this run, and deleted at its end.
};

struct WriteResult {
    std::string error;           ///< The system's words for what went wrong; empty on success.
    std::filesystem::path file;  ///< The whole path of the file that was to be written.
    bool file_at_fault = false;  ///< The folder took the draft, and the fault lies with what has the file's name.

    explicit operator bool() const { return error.empty(); }
};

/// Writes a file where there was none, never through a link, and flushes it to disk; EEXIST where anything, a link
/// included, has the name already.
std::error_code write_new_file(const std::filesystem::path& file, std::string_view bytes);

/// The three folders that the game may touch. A name that is absolute or contains ".." names no file. Nothing here
/// logs. The documents folder is this process's alone while it lives: where another process holds it, nothing here
/// writes to it or removes from it.
class Files {
public:
    /// Far more than any save or note that the game writes, which are some kilobytes.
    static constexpr std::uintmax_t kLargestDocument = std::uintmax_t{16} << 20;

    /// Makes the documents folder if need be, and again before each write to it, and takes it (`FolderLock`),
    /// clearing the drafts that writers which were stopped mid-write left there. Nothing is written or removed there
    /// unless it is held: where it was deleted and made again, it is taken again, and where another process took it
    /// meanwhile, it is that process's from then on. For tests, a read-only one refuses
    /// every write and removal as one on a read-only file system does, which a test cannot always mount.
    Files(std::filesystem::path assets, std::filesystem::path documents, bool read_only_documents = false);
    Files(const Files&) = delete;
    ~Files();

    const std::filesystem::path& assets() const { return assets_; }
    const std::filesystem::path& documents() const { return documents_; }
    /// Another process holds the documents folder, so this one must not write there.
    bool documents_taken_elsewhere() const { return documents_lock_.taken_elsewhere(); }
    /// Nothing for a name that is refused.
    std::optional<std::filesystem::path> path(Folder folder, std::string_view name) const;
    bool exists(Folder folder, std::string_view name) const;
    /// Nothing, with the cause in errno, when the file cannot be read; a document larger than `kLargestDocument` is
    /// not read at all (EFBIG), so that a damaged one cannot take all the memory there is.
    std::optional<std::string> read(Folder folder, std::string_view name) const;
    /// Writes a draft beside the target, flushes it to disk, renames it over the target and syncs the folder, so that
    /// a failure leaves the old file whole and a power cut loses neither. Each process has drafts of its own, made anew
    /// each time and never through a link. Where the documents folder cannot be made or taken, the error is the
    /// system's reason for that.
    WriteResult write(Folder folder, std::string_view name, std::string_view bytes) const;
    /// Gives whether there was such a file and it is gone.
    bool remove(Folder folder, std::string_view name) const;
    /// Gives the file another name, replacing any file of that name; false, with the cause in errno, when it cannot.
    bool rename(Folder folder, std::string_view from, std::string_view to) const;

    /// For development tools: hears of every file that is read, written or asked for by its `path`.
    std::function<void(const std::filesystem::path&)> on_open;

private:
    std::optional<std::filesystem::path> locate(Folder folder, std::string_view name) const;
    bool may_change(Folder folder) const;
    /// Where the documents folder cannot be changed, why.
    std::optional<std::string> documents_refused() const;
    void remove_drafts() const;

    std::filesystem::path assets_;
    std::filesystem::path documents_;
    bool read_only_documents_;
    mutable FolderLock documents_lock_;
    mutable std::filesystem::path temporary_;
};

}  // namespace pellvane
