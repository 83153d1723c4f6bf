#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/app/Log.h"
#include "engine/io/Files.h"

namespace tolvan::engine {

namespace fs = std::filesystem;

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), folder_(std::move(other.folder_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        folder_ = std::move(other.folder_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops the lock
    fd_ = -1;
}

bool DataFolderLock::Acquire(const fs::path& folder, std::string& error) {
    Release();
    const fs::path file = folder / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        error = cause == EWOULDBLOCK ? "the data folder " + folder.string() + " is in use by another running client"
                                     : "cannot lock " + file.string() + ": " + std::strerror(cause);
        return false;
    }
    fd_ = fd;
    folder_ = folder;
    return true;
}

void DataFolderLock::RemoveLeftoverTemporaries() const {
    if (!held()) return;
    std::error_code error;
    fs::recursive_directory_iterator it(folder_, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it.depth() > 4) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(error) || !Files::IsTempName(it->path().filename().string())) continue;
        std::error_code ignored;
        if (fs::remove(it->path(), ignored)) Debug::Log("Removed what an interrupted write left: " + it->path().string());
    }
}

}  // namespace tolvan::engine
