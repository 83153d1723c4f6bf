#include "engine/io/Paths.h"

#include <cstdlib>
#include <mutex>

#include <pwd.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace tolvan::engine {

namespace {

std::mutex rootMutex;
fs::path rootOverride;

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    // No home at all (a bare container): stay beside the working folder rather than fail.
    return fs::current_path();
}

}  // namespace

fs::path Paths::DefaultDataRoot() {
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "tolvan";
    }
    return HomeFolder() / ".local" / "share" / "tolvan";
}

fs::path Paths::DataRoot() {
    {
        std::lock_guard lock(rootMutex);
        if (!rootOverride.empty()) return rootOverride;
    }
    return DefaultDataRoot();
}

void Paths::SetDataRoot(fs::path root) {
    // Fixed now, so a later change of the working folder does not move the data.
    root = Files::Absolute(std::move(root));
    std::lock_guard lock(rootMutex);
    rootOverride = std::move(root);
}

fs::path Paths::PersistentDataPath() { return DataRoot(); }

fs::path Paths::TemporaryCachePath() { return DataRoot() / "cache"; }

}  // namespace tolvan::engine
