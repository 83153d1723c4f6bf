/*
 * Creates and empties folders through the std::filesystem overloads that throw on failure, and
 * turns backslashes in paths into forward slashes.
 */
#include "core/util/PathHelper.h"

#include <algorithm>
#include <filesystem>

#include "core/util/IOHelper.h"

namespace tolvan {

void PathHelper::MakeSureDirectoryExists(const std::string& folder) {
    if (!std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
    }
}

void PathHelper::CleanDirectory(const std::string& folder) {
    if (std::filesystem::exists(folder)) {
        std::filesystem::remove_all(folder);
    }
    // The wait runs even when there was nothing to delete.
    IOHelper::Wait(IOHelper::RetryWait);
    std::filesystem::create_directories(folder);
}

std::string PathHelper::ConvertSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

}  // namespace tolvan
