#pragma once

// The content server on a test server's HTTP endpoint: the bundle index
// "assetbundles.json" and the bundle files, below
//   /assetbundles/<prefix><platform>/bundle_<version>/
// (any prefix and version are served). A bundle's stage is 1 (Tutorial) when its name
// starts with "tutorial", else 2 (All). Faults make every answer misbehave for tests and
// for `tolvan-testserver --fault NAME`.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testserver/net/HttpEndpoint.h"

namespace tolvan::testserver {

enum class ContentFault {
    None,
    NotFound,      // every answer is 404
    ServerError,   // every answer is 500
    Truncated,     // bundle bodies lose their second half
    WrongCrc,      // the index's CRCs are off by one
    Slow,          // every answer waits SlowDelay first
    NoAnswer,      // requests are read and never answered
    EmptyIndex,    // the index lists no bundle
    HostileNames,  // the index also lists "../x", absolute paths, "%2e%2e" and backslashes
    RefChain,        // the index also lists a bundle of RefChainLinks assets, each referring to the
                     // next, the last to one that does not exist
    GarbageBundle,   // bundle bodies are bytes that do not open, the index's CRCs theirs
    OversizedIndex,  // the index is padded beyond 20 MB
    MalformedEntry,  // the index also lists entries with a "Crc" of 1.5 and a "Stage" of 3
};

std::optional<ContentFault> ParseContentFault(const std::string& name);

class ContentServer {
public:
    // Serves on `endpoint`, which must outlive this object's use.
    explicit ContentServer(HttpEndpoint& endpoint);

    void Add(const std::string& name, std::string bytes, int stage);
    // Adds every regular file below `folder`, named by its path relative to it; returns
    // how many.
    std::size_t AddFolder(const std::filesystem::path& folder);
    void SetFault(ContentFault fault);

    std::string IndexJson() const;
    // The path below the origin of this content version's folder, ending in "/".
    static std::string FolderPath(const std::string& version);
    static constexpr std::chrono::milliseconds SlowDelay{300};
    static constexpr int RefChainLinks = 20000;
    static constexpr const char* RefChainBundle = "tutorial/refchain";

private:
    struct Bundle {
        std::string Name;
        std::string Bytes;
        int Stage = 2;
        std::uint32_t Crc = 0;
    };
    std::optional<HttpAnswer> Answer(const std::string& target);
    // The bodies the faults serve in place of the bundles'.
    static const std::string& RefChainBytes();
    static std::string GarbageFor(const std::string& name);

    HttpEndpoint& endpoint;
    mutable std::mutex mutex;
    std::vector<Bundle> bundles;
    ContentFault fault = ContentFault::None;
};

}  // namespace tolvan::testserver
