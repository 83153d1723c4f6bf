#pragma once

// The user's data folder: "$XDG_DATA_HOME/tolvan", else "~/.local/share/tolvan", unless
// the command line ("--data-dir DIR") or a test chose another.

#include <filesystem>

namespace tolvan::engine {

class Paths {
public:
    // The root of everything the client stores for the user.
    static std::filesystem::path DataRoot();
    // Overrides the root; an empty path returns to the default.
    static void SetDataRoot(std::filesystem::path root);

    // Files that persist between runs (preferences, credentials, exports).
    static std::filesystem::path PersistentDataPath();
    // Files that may be removed between runs ("<root>/cache").
    static std::filesystem::path TemporaryCachePath();

    // The default root from the environment, ignoring any override.
    static std::filesystem::path DefaultDataRoot();
};

}  // namespace tolvan::engine
