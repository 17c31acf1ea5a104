#pragma once

#include <filesystem>

namespace pellvane {

/// Takes a folder for this process alone for as long as it lives, so that two copies of a program never write the
/// same files. The system frees it when the process ends, however it ends, so a crash or a kill never leaves the
/// folder taken. Only the other holders of such a lock see it: it keeps nothing else out.
class FolderLock {
public:
    /// Takes the folder where it exists and nobody holds it. A missing folder, or one on a file system that has no
    /// locks, is taken by nobody.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return handle_ >= 0; }
    /// Another process holds the folder.
    bool taken_elsewhere() const { return taken_elsewhere_; }

private:
    int handle_ = -1;
    bool taken_elsewhere_ = false;
};

}  // namespace pellvane
