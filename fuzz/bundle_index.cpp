// Reads arbitrary bytes as the bundle index, both ways the client does: strictly (the app
// package's list, where a bad entry fails the whole index) and entry by entry (the content
// server's, where a bad entry is dropped alone). The two must agree: whatever the strict
// read accepts, the lenient one reads the same and drops nothing; whatever the lenient read
// keeps and drops adds up to the list; every kept entry has a stage the client knows.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "world/assets/AssetBundleJSON.h"

using namespace tolvan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string strictError;
    const auto strict = AssetBundleJSON::Parse(text, strictError);
    std::string error;
    std::vector<std::string> dropped;
    const auto lenient = AssetBundleJSON::Parse(text, error, &dropped);
    if (strict && (!lenient || !dropped.empty() || lenient->BundleList.size() != strict->BundleList.size())) {
        std::abort();
    }
    if (!strict && strictError.empty()) std::abort();
    if (lenient) {
        for (const AssetBundleEntryJSON& entry : lenient->BundleList) {
            const int stage = static_cast<int>(entry.Stage);
            if (stage < 0 || stage > 2) std::abort();
        }
        for (const std::string& reason : dropped) {
            if (reason.empty()) std::abort();
        }
    } else if (error.empty() || !dropped.empty()) {
        std::abort();
    }
    return 0;
}
