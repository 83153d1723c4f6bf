#include "world/assets/AssetBundleDownloadTask.h"

#include <fmt/format.h>

#include "engine/app/Log.h"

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
        fromCache = true;
        Open(std::move(*cached), "cache");
        return;
    }
    request = http.Get(
        BundleUrl, [this](const platform::HttpResult& result) { OnResponse(result); }, kTimeout, kMaxBundleSize);
}

void AssetBundleDownloadTask::OnResponse(const platform::HttpResult& result) {
    if (!result.HasResponse()) {
        done = true;
        errorString = "no answer: " + result.Error;
        return;
    }
    const platform::HttpResponse& response = *result.Response;
    if (response.StatusCode < 200 || response.StatusCode > 299) {
        done = true;
        errorString = fmt::format("HTTP {} {}", response.StatusCode, response.StatusMessage);
        return;
    }
    std::string bytes(response.Body.begin(), response.Body.end());
    if (!cache.Store(BundleName, bytes, crc)) {
        done = true;
        errorString = "not stored (CRC mismatch or cache error)";
        return;
    }
    Open(std::move(bytes), "download");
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
