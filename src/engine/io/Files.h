#pragma once

// File access for the engine and the game: whole-file reads, atomic replacement
// (temp file, fsync, rename) and folder helpers. Failures are logged with the path and
// reported through the result; nothing here throws.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::engine {

class Files {
public:
    // The steps of WriteAtomic, in order; a fault hook can fail any of them.
    enum class WriteStep { Open, Write, Sync, Rename };
    using FaultHook = std::function<bool(WriteStep step, const std::filesystem::path& target)>;

    // nullopt when the file is missing or unreadable; a missing file is not logged.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

    // Replaces `file` with `contents` so that a reader sees either the old or the new file,
    // never a part: writes "<file>.tmp" (created with `mode`), syncs it, renames it over
    // `file` and syncs the folder. Creates missing parent folders. On failure the previous
    // file is left as it was and the temp file is removed.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view contents,
                            std::filesystem::perms mode = DefaultMode());
    static bool WriteAtomic(const std::filesystem::path& file, const std::vector<std::uint8_t>& contents,
                            std::filesystem::perms mode = DefaultMode());

    // Appends `contents` to `file`, which is created (or narrowed to) the user's alone, 0600.
    static bool AppendPrivate(const std::filesystem::path& file, std::string_view contents);

    // `path` made absolute against the current working folder; empty stays empty.
    static std::filesystem::path Absolute(std::filesystem::path path);

    // The name WriteAtomic writes before the rename: "<file>.tmp.<process id>".
    static std::filesystem::path TempPathFor(const std::filesystem::path& file);
    // Whether a file name is one of those temporaries (or "<file>.tmp", as older builds named
    // them): what an interrupted write left behind.
    static bool IsTempName(const std::string& fileName);

    static bool EnsureDirectory(const std::filesystem::path& folder);
    // Like EnsureDirectory, for a folder that holds secrets: missing folders on the way are
    // created for the user only (0700), and `folder` itself is narrowed by RestrictToOwner.
    // False only when `folder` is not there afterwards. An empty path is the working folder,
    // taken as it is.
    static bool EnsurePrivateDirectory(const std::filesystem::path& folder);
    // Takes group's and others' access away from an existing file or folder (logged when
    // there was some); nothing happens to a missing one, nor to a shared folder with the
    // sticky bit (like /tmp). False when it stays open to others.
    static bool RestrictToOwner(const std::filesystem::path& path);
    // Entries of a folder, sorted by name; empty when it does not exist.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
    // Removes a folder and everything in it; true when it is gone afterwards.
    static bool DeleteDirectory(const std::filesystem::path& folder);
    static bool DeleteFile(const std::filesystem::path& file);

    // For tests: called before each step of WriteAtomic; returning false makes that step
    // fail as if the system had refused it. nullptr removes the hook.
    static void SetFaultHook(FaultHook hook);

    static constexpr std::filesystem::perms DefaultMode() {
        using std::filesystem::perms;
        return perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    }
    static constexpr std::filesystem::perms OwnerOnlyMode() {
        using std::filesystem::perms;
        return perms::owner_read | perms::owner_write;
    }
};

}  // namespace tolvan::engine
