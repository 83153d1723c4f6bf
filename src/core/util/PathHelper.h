#pragma once

// Folder chores for the build and content tools.

#include <string>
#include <string_view>

namespace tolvan {

class PathHelper {
public:
    static void MakeSureDirectoryExists(const std::string& folder);
    // Deletes the folder with its contents, waits 100 ms (IOHelper::Wait) for the file
    // system to let go of it, then creates it empty.
    static void CleanDirectory(const std::string& folder);
    static std::string ConvertSlashes(std::string_view path);
};

}  // namespace tolvan
