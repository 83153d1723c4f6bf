#pragma once

// File and folder operations that retry, for the build and content tools that share the
// client's code: a file held open by another program often frees up a moment later.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace tolvan {

class IOHelper {
public:
    static constexpr int MaxRetryCount = 10;
    static constexpr std::chrono::milliseconds RetryWait{100};

    using WaitHook = std::function<void(std::chrono::milliseconds)>;

    // Runs the action until it completes, at most maxRetryCount times. A failed attempt
    // (any exception) logs its message as an error and waits RetryWait before going on.
    // True when an attempt completed; false after the last failure or for a count <= 0.
    static bool Retry(const std::function<void()>& action, int maxRetryCount = MaxRetryCount);

    // Copies a file, replacing the destination.
    static bool CopyFile(const std::string& source, const std::string& destination, bool printLog = true,
                         int maxRetryCount = MaxRetryCount);
    // Copies the files directly inside the source folder (in name order, not its
    // subfolders); stops at the first that fails. The source folder must exist
    // (std::filesystem::filesystem_error otherwise).
    static bool CopyDirectoryFiles(const std::string& source, const std::string& destination);
    static bool DeleteDirectory(const std::string& folder, bool printLog = true, int maxRetryCount = MaxRetryCount);
    static bool CreateDirectory(const std::string& folder, bool printLog = true, int maxRetryCount = MaxRetryCount);

    // Waits go through here; tests put a recorder in place of the real sleep. nullptr
    // restores the sleep.
    static void SetWaitHook(WaitHook hook);
    static void Wait(std::chrono::milliseconds duration);
};

}  // namespace tolvan
