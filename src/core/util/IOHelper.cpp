/*
 * Wraps file system calls that throw in a retry loop and turns their outcome into a bool. Copying,
 * deleting and creating each pass a lambda to Retry, which runs it on the calling thread and
 * pauses through Wait between attempts. The pause is a real sleep unless a hook, shared by the
 * whole process, has been set.
 */
#include "core/util/IOHelper.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#include "engine/app/Log.h"

namespace tolvan {

namespace {

IOHelper::WaitHook& CurrentWaitHook() {
    static IOHelper::WaitHook hook;
    return hook;
}

}  // namespace

void IOHelper::SetWaitHook(WaitHook hook) { CurrentWaitHook() = std::move(hook); }

void IOHelper::Wait(std::chrono::milliseconds duration) {
    // An empty std::function tests as false, which is how a nullptr hook leads back to the sleep.
    if (const WaitHook& hook = CurrentWaitHook()) {
        hook(duration);
    } else {
        std::this_thread::sleep_for(duration);
    }
}

bool IOHelper::Retry(const std::function<void()>& action, int maxRetryCount) {
    for (int attempt = 0; attempt < maxRetryCount; ++attempt) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
        } catch (...) {
            engine::Debug::LogError("Unknown error");
        }
        // The wait also follows the last failure: with the defaults, ten failed attempts pause 10
        // * 100 ms, a full second, before false is returned.
        Wait(RetryWait);
    }
    return false;
}

bool IOHelper::CopyFile(const std::string& source, const std::string& destination, bool printLog, int maxRetryCount) {
    const bool copied = Retry(
        [&] { std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing); },
        maxRetryCount);
    if (!copied && printLog) {
        engine::Debug::LogError("Could not copy file '" + source + "' to '" + destination + "' after " +
                                std::to_string(maxRetryCount) + " retries. Please try again manually!");
    }
    return copied;
}

bool IOHelper::CopyDirectoryFiles(const std::string& source, const std::string& destination) {
    std::vector<std::filesystem::path> files;
    // Listing happens outside Retry, so its errors reach the caller as exceptions. The list is
    // complete before the first copy starts.
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes it repeatable which files were
    // already copied when one fails.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        if (!CopyFile(file.string(), destination + "/" + file.filename().string(), true, MaxRetryCount)) {
            return false;
        }
    }
    return true;
}

bool IOHelper::DeleteDirectory(const std::string& folder, bool printLog, int maxRetryCount) {
    const bool deleted = Retry(
        [&] {
            // A folder that is already gone counts as deleted. The test runs again on each
            // attempt, so a retry carries on with whatever is left.
            if (std::filesystem::exists(folder)) {
                std::filesystem::remove_all(folder);
            }
        },
        maxRetryCount);
    if (printLog) {
        if (deleted) {
            engine::Debug::Log("Successfully deleted directory! " + folder);
        } else {
            engine::Debug::LogError("Could not delete directory '" + folder + "' after " +
                                    std::to_string(maxRetryCount) + " retries. Please try again manually!");
        }
    }
    return deleted;
}

bool IOHelper::CreateDirectory(const std::string& folder, bool printLog, int maxRetryCount) {
    const bool created = Retry(
        [&] {
            if (!std::filesystem::exists(folder)) {
                // Missing parent folders are created as well.
                std::filesystem::create_directories(folder);
            }
        },
        maxRetryCount);
    if (!created && printLog) {
        engine::Debug::LogError("Could not create directory '" + folder + "' after " + std::to_string(maxRetryCount) +
                                " retries. Please try again manually!");
    }
    return created;
}

}  // namespace tolvan
