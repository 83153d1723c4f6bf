#pragma once

// One running client a data folder: two clients writing the same account and queue files
// would overwrite each other's. The lock is an exclusive advisory lock on "<folder>/.lock",
// held as long as the object lives and released by the system when the process ends, however
// it ends; a second client finds it taken and stops before it writes anything.

#include <filesystem>
#include <string>

namespace tolvan::engine {

class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    ~DataFolderLock();

    // Takes the folder's lock. False, with `error` saying why, when another process holds it
    // or the lock file cannot be opened.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }

    // Removes what interrupted writes left ("<file>.tmp" and "<file>.tmp.<n>" files) from the
    // folder and its sub-folders; only the lock's holder may, as nobody else writes there.
    void RemoveLeftoverTemporaries() const;

    static constexpr const char* FileName = ".lock";

private:
    void Release();

    int fd_ = -1;
    std::filesystem::path folder_;
};

}  // namespace tolvan::engine
