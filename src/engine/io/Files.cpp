/*
 * Whole-file reads, all-or-nothing writes, private appends and folder upkeep, built on
 * std::filesystem and, where modes or syncing matter, on POSIX calls. WriteAtomic takes a name
 * from TempPathFor, makes the folder, passes its bytes through WriteAll and ends with a rename,
 * asking StepAllowed before each stage. The one piece of shared state is the fault hook, which
 * SetFaultHook stores and StepAllowed copies under hookMutex. EnsurePrivateDirectory hands the
 * finished folder to RestrictToOwner, whose verdict does not change its own result.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/app/Log.h"

namespace fs = std::filesystem;

namespace tolvan::engine {

namespace {

std::mutex hookMutex;
Files::FaultHook faultHook;

bool StepAllowed(Files::WriteStep step, const fs::path& target) {
    Files::FaultHook hook;
    {
        // The hook is copied under the lock and called after it is released, so a hook may itself
        // call SetFaultHook without deadlocking on the non-recursive mutex.
        std::lock_guard lock(hookMutex);
        hook = faultHook;
    }
    return hook == nullptr || hook(step, target);
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes the descriptor on every path out of WriteAtomic.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        if (fd_ < 0) return true;
        const int result = ::close(fd_);
        // Cleared even when close failed: the number may already belong to another open file, so a
        // second close could hit that one.
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than offered: if 4 of 10 are accepted, the next round starts
        // at data + 4 with 6 left.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth failing the write for,
// the new file is already in place.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

template <typename Container>
std::optional<Container> ReadWhole(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogErrorFormat("Files: cannot open {} for reading", file.string());
        return std::nullopt;
    }
    // An empty file gives an empty container, not nullopt. The extra parentheses keep the line
    // from being parsed as a function declaration.
    Container contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogErrorFormat("Files: read of {} failed", file.string());
        return std::nullopt;
    }
    return contents;
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& file) { return ReadWhole<std::string>(file); }

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

bool Files::AppendPrivate(const fs::path& file, std::string_view contents) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (fd.Get() < 0) return false;
    // A file an older build left open to others is narrowed too.
    ::fchmod(fd.Get(), S_IRUSR | S_IWUSR);
    // Close runs only after a complete write, and its failure counts as a failed append; otherwise
    // the destructor closes.
    return WriteAll(fd.Get(), contents.data(), contents.size()) && fd.Close();
}

fs::path Files::Absolute(fs::path path) {
    if (path.empty() || path.is_absolute()) return path;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

fs::path Files::TempPathFor(const fs::path& file) {
    // Named for the process: two processes writing one file never share a temporary.
    fs::path temp = file;
    // += extends the last component where /= would add a folder level: "prefs.json" in process
    // 4711 gives "prefs.json.tmp.4711". The temporary stays in the target's folder because rename
    // cannot cross file systems.
    temp += ".tmp." + std::to_string(::getpid());
    return temp;
}

bool Files::IsTempName(const std::string& fileName) {
    // For "save.json.tmp.4711" the match is at 9 and the rest is ".4711", so it passes; "a.tmpl"
    // leaves "l" and is refused. A match at 0 has no target name before it and is refused too.
    const std::size_t at = fileName.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = fileName.substr(at + 4);
    if (rest.empty()) return true;
    if (rest[0] != '.' || rest.size() == 1) return false;
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return false;
    return true;
}

bool Files::WriteAtomic(const fs::path& file, const std::vector<std::uint8_t>& contents, fs::perms mode) {
    return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()), mode);
}

bool Files::WriteAtomic(const fs::path& file, std::string_view contents, fs::perms mode) {
    const fs::path temp = TempPathFor(file);
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !EnsureDirectory(folder)) return false;

    // Takes the error by value, so errno is read at the call, before logging or remove can
    // overwrite it. The temp file may not exist yet, hence the ignored result.
    auto fail = [&](std::string_view what, int error) {
        Debug::LogErrorFormat("Files: writing {} failed at {}: {}", file.string(), what, ErrnoText(error));
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    };

    // A temp file left by an interrupted run may carry other permissions; start afresh so
    // the new file is created with exactly `mode`.
    ::unlink(temp.c_str());
    if (!StepAllowed(WriteStep::Open, file)) return fail("open", EIO);
    const auto modeBits = static_cast<mode_t>(static_cast<unsigned>(mode) & 07777u);
    // O_EXCL makes open fail if the name has reappeared since the unlink, instead of writing into
    // another file or through a link.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeBits));
    if (fd.Get() < 0) return fail("open", errno);
    // The umask may have narrowed the mode; never widen beyond what was asked.
    ::fchmod(fd.Get(), modeBits);

    if (!StepAllowed(WriteStep::Write, file)) return fail("write", EIO);
    if (!WriteAll(fd.Get(), contents.data(), contents.size())) return fail("write", errno);

    if (!StepAllowed(WriteStep::Sync, file)) return fail("sync", EIO);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // pointing at an empty or partial file.
    if (::fsync(fd.Get()) != 0) return fail("sync", errno);
    // Closed by hand because the destructor would drop the result, and a late write error can
    // surface here.
    if (!fd.Close()) return fail("close", errno);

    if (!StepAllowed(WriteStep::Rename, file)) return fail("rename", EIO);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("rename", errno);

    SyncFolder(folder);
    return true;
}

bool Files::EnsureDirectory(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    fs::create_directories(folder, error);
    if (error) {
        Debug::LogErrorFormat("Files: cannot create folder {}: {}", folder.string(), error.message());
        return false;
    }
    return true;
}

bool Files::EnsurePrivateDirectory(const fs::path& folder) {
    if (folder.empty()) return true;
    // One level at a time, each created with its final mode: chmod after a plain create
    // would leave a moment in which others could open the folder.
    fs::path current;
    // For "/data/a/b", current runs through "/", "/data", "/data/a" and "/data/a/b"; folders that
    // already exist are passed over here.
    for (const fs::path& part : folder) {
        current /= part;
        std::error_code error;
        if (fs::is_directory(current, error)) continue;
        // EEXIST is accepted because another process may create the folder between the check and
        // mkdir. If the name belongs to something else, the check after the loop catches it.
        if (::mkdir(current.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            Debug::LogErrorFormat("Files: cannot create folder {}: {}", current.string(), ErrnoText(errno));
            return false;
        }
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Debug::LogErrorFormat("Files: {} is not a folder", folder.string());
        return false;
    }
    // A folder that stays open (shared, or not ours) is logged; the files in it still carry
    // their own modes, so writing goes on.
    RestrictToOwner(folder);
    return true;
}

bool Files::RestrictToOwner(const fs::path& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return true;
    constexpr mode_t Others = S_IRWXG | S_IRWXO;
    if ((info.st_mode & Others) == 0) return true;
    if (S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0) {
        // A folder shared by design (like /tmp) is nobody's to close.
        Debug::LogWarningFormat("Files: {} is a shared folder; leaving its permissions alone", path.string());
        return false;
    }
    Debug::LogWarningFormat("Files: {} was open to others; restricting it to the user", path.string());
    // Drops the file type bits and those of group and others, keeping the owner's: 0755 becomes
    // 0700, 0644 becomes 0600.
    if (::chmod(path.c_str(), info.st_mode & 07777 & ~Others) != 0) {
        Debug::LogErrorFormat("Files: cannot restrict {}: {}", path.string(), ErrnoText(errno));
        return false;
    }
    return true;
}

std::vector<fs::path> Files::List(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    // increment(error) is used because ++ would throw. A folder that cannot be opened gives an
    // empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool Files::DeleteDirectory(const fs::path& folder) {
    std::error_code error;
    // A folder already missing is no error to remove_all, so it counts as deleted.
    fs::remove_all(folder, error);
    if (error) {
        Debug::LogErrorFormat("Files: cannot delete folder {}: {}", folder.string(), error.message());
        return false;
    }
    return !fs::exists(folder, error);
}

bool Files::DeleteFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) {
        Debug::LogErrorFormat("Files: cannot delete {}: {}", file.string(), error.message());
        return false;
    }
    return true;
}

void Files::SetFaultHook(FaultHook hook) {
    std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

}  // namespace tolvan::engine
