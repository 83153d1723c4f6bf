// Loads arbitrary bytes as a preference file. Whatever the store keeps must survive a
// save and a load unchanged: the second load finds nothing damaged, keeps as many keys,
// and saving it again writes the same file.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/PreferenceStore.h"
#include "support/FuzzTempFolder.h"
#include "support/QuietLog.h"

using tolvan::engine::PreferenceStore;
using tolvan::fuzz::FuzzTempFolder;

namespace {

// Save writes only after a change; setting and deleting a key the store does not hold
// is a change that leaves its values as they were.
void SaveAll(PreferenceStore& store) {
    std::string probe = "\x7f";
    while (store.HasKey(probe)) probe += '\x7f';
    store.SetInt(probe, 1);
    store.DeleteKey(probe);
    if (!store.Save()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tolvan::fuzz::QuietLog::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzTempFolder::Clear();
    const std::filesystem::path file = FuzzTempFolder::Path() / "prefs.json";
    std::filesystem::path bad = file;
    bad += ".bad";
    FuzzTempFolder::Write(file, std::string_view(reinterpret_cast<const char*>(data), size));

    PreferenceStore first(file);
    const std::size_t count = first.Count();
    SaveAll(first);
    const std::string saved = FuzzTempFolder::Read(file);
    std::filesystem::remove(bad);

    PreferenceStore second(file);
    if (second.HasUnsavedChanges() || std::filesystem::exists(bad)) std::abort();
    if (second.Count() != count) std::abort();
    SaveAll(second);
    if (FuzzTempFolder::Read(file) != saved) std::abort();
    return 0;
}
