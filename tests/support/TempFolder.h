#pragma once

// A fresh folder under the system temp folder, removed with everything in it when the
// object goes away.

#include <filesystem>
#include <string>
#include <string_view>

namespace tolvan::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

    // Writes `contents` to `relative` (parents created), returning the full path.
    std::filesystem::path Write(std::string_view relative, std::string_view contents) const;
    // The whole file, or "<missing>" when it does not exist.
    static std::string Read(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
};

}  // namespace tolvan::testing
