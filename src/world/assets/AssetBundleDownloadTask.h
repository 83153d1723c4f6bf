#pragma once

// A bundle from the content server through the download cache: a cached copy whose CRC
// matches and that opens is used as it is; otherwise the bundle is fetched, its CRC
// checked, opened and only then cached. A failed, damaged or interrupted download, or one
// that does not open, caches nothing, and a cached copy that does not open is dropped.

#include "platform/HttpClient.h"
#include "world/assets/BundleCache.h"
#include "world/assets/DownloadTask.h"

namespace tolvan {

class AssetBundleDownloadTask final : public DownloadTask {
public:
    AssetBundleDownloadTask(std::string bundleName, std::string url, std::uint32_t crc, BundleCache& cache,
                            platform::HttpClient& http)
        : DownloadTask(std::move(bundleName), std::move(url), crc), cache(cache), http(http) {}
    ~AssetBundleDownloadTask() override { request.Abort(); }

    void Run() override;
    bool IsDone() const override { return done; }
    std::string GetError() const override { return errorString; }
    void Abort() override;
    std::shared_ptr<engine::AssetBundle> GetBundle() override { return std::move(bundle); }

    // True when the last run found the bundle in the cache and fetched nothing.
    bool CameFromCache() const { return fromCache; }

private:
    void Open(std::string bytes, std::string_view where);
    void OnResponse(platform::HttpResult& result);

    BundleCache& cache;
    platform::HttpClient& http;
    platform::HttpRequest request;
    bool done = false;
    bool fromCache = false;
    std::string errorString;
    std::shared_ptr<engine::AssetBundle> bundle;
};

}  // namespace tolvan
