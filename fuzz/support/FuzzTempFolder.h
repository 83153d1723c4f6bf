#pragma once

// A private folder for the files one fuzzing process writes. Each process (libFuzzer's
// -jobs and -fork run several) gets its own, so runs side by side never read each
// other's files; it is removed when the process ends normally and left for inspection
// after a crash. It is made in memory (/dev/shm) where there is one: the stores sync
// every write to disk, which would slow fuzzing down to a few runs a second.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace tolvan::fuzz {

class FuzzTempFolder {
public:
    static const std::filesystem::path& Path() {
        static const std::filesystem::path path = Create();
        return path;
    }

    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) std::abort();
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) std::abort();
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Empties the folder, so each input starts from nothing.
    static void Clear() {
        for (const auto& entry : std::filesystem::directory_iterator(Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    static std::filesystem::path Create() {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path parent =
            ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "tolvan-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        static std::filesystem::path created = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(created, ignored);
        });
        return created;
    }
};

}  // namespace tolvan::fuzz
