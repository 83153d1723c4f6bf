// Loads arbitrary bytes as a credential file. Whatever the store keeps must survive a
// write and a load unchanged (the second load finds nothing damaged and writes the same
// file), and every file it writes stays readable by the user alone.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "engine/io/CredentialStore.h"
#include "support/FuzzTempFolder.h"
#include "support/QuietLog.h"

using tolvan::engine::CredentialStore;
using tolvan::fuzz::FuzzTempFolder;

namespace {

// The store writes on every change; setting and deleting a key it does not hold writes
// what it holds.
void WriteAll(CredentialStore& store) {
    std::string probe = "\x7f";
    while (store.Has(probe)) probe += '\x7f';
    if (!store.Set(probe, "probe") || !store.Delete(probe)) std::abort();
}

void RequireOwnerOnly(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return;
    if ((info.st_mode & 077) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tolvan::fuzz::QuietLog::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzTempFolder::Clear();
    const std::filesystem::path file = FuzzTempFolder::Path() / std::string(CredentialStore::FileName);
    std::filesystem::path bad = file;
    bad += ".bad";
    FuzzTempFolder::Write(file, std::string_view(reinterpret_cast<const char*>(data), size));

    CredentialStore first(file);
    RequireOwnerOnly(bad);
    WriteAll(first);
    RequireOwnerOnly(file);
    const std::string written = FuzzTempFolder::Read(file);
    std::filesystem::remove(bad);

    CredentialStore second(file);
    if (std::filesystem::exists(bad)) std::abort();
    WriteAll(second);
    if (FuzzTempFolder::Read(file) != written) std::abort();
    return 0;
}
