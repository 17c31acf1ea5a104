#include "engine/platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace pellvane {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // The lock is on the folder itself, so that taking it writes nothing, and it goes with the open handle.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        handle_ = handle;
        return;
    }
    taken_elsewhere_ = errno == EWOULDBLOCK;
    ::close(handle);
}

FolderLock::~FolderLock() {
    if (held()) ::close(handle_);
}

}  // namespace pellvane
