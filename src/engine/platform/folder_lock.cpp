#include "engine/platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace pellvane {

namespace {

/// Never through a link, and never waiting on something that is not a file.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr mode_t kLockMode = 0644;

/// Read-only where the file is another user's: a lock needs no right to write.
int open_lock_file(const std::filesystem::path& file, bool writable) {
    const int handle = writable ? ::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, kLockMode) : -1;
    if (handle >= 0 || (writable && errno != EACCES && errno != EROFS)) return handle;
    // Where there is no lock file to share, the reason is why none could be made.
    const int cannot_make = writable ? errno : EROFS;
    const int shared = ::open(file.c_str(), O_RDONLY | kOpenFlags);
    if (shared < 0 && errno == ENOENT) errno = cannot_make;
    return shared;
}

bool is_plain_file(int handle) {
    struct stat status {};
    return ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path folder, bool writable) : folder_(std::move(folder)), writable_(writable) {
    take();
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::take() {
    const std::filesystem::path file = folder_ / kFileName;
    const int handle = open_lock_file(file, writable_);
    // Where something else has the lock file's name, the words say what.
    if (handle < 0) {
        failure_ = errno == ELOOP ? std::strerror(errno) + (": " + file.string()) : std::strerror(errno);
        return;
    }
    if (!is_plain_file(handle)) {
        failure_ = std::strerror(EINVAL) + (": " + file.string());
    } else if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        handle_ = handle;
        failure_.clear();
        return;
    } else {
        taken_elsewhere_ = errno == EWOULDBLOCK;
        failure_ = std::strerror(errno);
    }
    ::close(handle);
}

void FolderLock::release() {
    if (held()) ::close(std::exchange(handle_, -1));
}

bool FolderLock::still_in_place() const {
    struct stat held_file {
    }, named_file{};
    return ::fstat(handle_, &held_file) == 0 && ::lstat((folder_ / kFileName).c_str(), &named_file) == 0 &&
           held_file.st_dev == named_file.st_dev && held_file.st_ino == named_file.st_ino;
}

bool FolderLock::hold() {
    if (taken_elsewhere_) return false;
    if (held() && still_in_place()) return true;
    release();
    take();
    return held();
}

}  // namespace pellvane
