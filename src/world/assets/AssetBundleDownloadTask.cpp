#include "world/assets/AssetBundleDownloadTask.h"

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/io/Utf8.h"

namespace tolvan {

namespace {
// Far above any bundle of the game; a body beyond it is a fault, not a bundle.
constexpr std::size_t kMaxBundleSize = 512u * 1024u * 1024u;
constexpr std::chrono::seconds kTimeout{60};
}  // namespace

void AssetBundleDownloadTask::Run() {
    done = false;
    fromCache = false;
    errorString.clear();
    bundle.reset();
    if (std::optional<std::string> cached = cache.Load(BundleName, crc)) {
        Open(std::move(*cached), "cache");
        if (bundle) {
            fromCache = true;
            return;
        }
        engine::Debug::LogWarningFormat("Cached bundle '{}' does not open ({}); fetching it again",
                                        engine::Utf8::EscapeForLog(BundleName), errorString);
        cache.Forget(BundleName);
        done = false;
        errorString.clear();
    }
    request = http.Get(
        BundleUrl, [this](platform::HttpResult& result) { OnResponse(result); }, kTimeout, kMaxBundleSize);
}

void AssetBundleDownloadTask::OnResponse(platform::HttpResult& result) {
    if (!result.HasResponse()) {
        done = true;
        errorString = "no answer: " + result.Error;
        return;
    }
    platform::HttpResponse& response = *result.Response;
    if (response.StatusCode < 200 || response.StatusCode > 299) {
        done = true;
        errorString = fmt::format("HTTP {} {}", response.StatusCode, response.StatusMessage);
        return;
    }
    // Moved, not copied: a bundle near the size limit must not be held twice.
    std::string bytes = std::move(response.Body);
    // Checked and opened before the cache keeps it: a copy that matches its CRC but does
    // not open would otherwise be read back on every retry and never fetched again.
    done = true;
    if (!BundleCache::CrcMatches(BundleName, bytes, crc)) {
        errorString = "not stored (CRC mismatch)";
        return;
    }
    std::shared_ptr<engine::FileAssetBundle> opened = OpenBundle(std::move(bytes), "download", errorString);
    if (!opened) return;
    if (!cache.Store(BundleName, opened->Bytes(), crc)) {
        engine::Debug::LogWarningFormat("Bundle '{}' is used but could not be cached",
                                        engine::Utf8::EscapeForLog(BundleName));
    }
    bundle = std::move(opened);
}

void AssetBundleDownloadTask::Open(std::string bytes, std::string_view where) {
    done = true;
    bundle = OpenBundle(std::move(bytes), where, errorString);
}

void AssetBundleDownloadTask::Abort() {
    if (!request.IsPending()) return;
    engine::Debug::LogWarning("Abort: NetworkError: False - HttpError: False - Message: " + errorString);
    request.Abort();
}

}  // namespace tolvan
