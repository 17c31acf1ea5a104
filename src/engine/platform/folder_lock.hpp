#pragma once

#include <filesystem>
#include <string>

namespace pellvane {

/// Takes a folder for this process alone for as long as it lives, so that two copies of a program never write the
/// same files. The lock is a file in the folder, so that taking it needs no right to list the folder, only to write
/// there; the system frees it when the process ends, however it ends, so a crash or a kill never leaves the folder
/// taken. Only the other holders of such a lock see it: it keeps nothing else out.
class FolderLock {
public:
    /// The file in the folder that holders lock. It stays there once made, and a link in its place is never followed.
    static constexpr char kFileName[] = ".lock";

    /// Takes the folder where it exists and nobody holds it. One that may not be written to is only taken where its
    /// lock file is there already.
    explicit FolderLock(std::filesystem::path folder, bool writable = true);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return handle_ >= 0; }
    /// Another process holds the folder. Once it has, this one never takes it again.
    bool taken_elsewhere() const { return taken_elsewhere_; }
    /// Where the folder is neither held here nor elsewhere, the system's words for why it could not be taken, and the
    /// lock file's path where something else has its name.
    const std::string& failure() const { return failure_; }

    /// Whether the folder is still held here. A folder that was deleted and made again, or whose lock file was
    /// removed, is taken again, unless another process was quicker.
    bool hold();

private:
    void take();
    void release();
    bool still_in_place() const;

    std::filesystem::path folder_;
    bool writable_;
    int handle_ = -1;
    bool taken_elsewhere_ = false;
    std::string failure_;
};

}  // namespace pellvane
