#pragma once

// One bundle load in a download slot of the bundle downloader. A task is run, polled
// once a frame until done, then asked for its bundle; a task that delivered none may be
// retried in its slot.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/FileAssetBundle.h"

namespace tolvan {

class DownloadTask {
public:
    DownloadTask(std::string bundleName, std::string bundleUrl, std::uint32_t crc)
        : BundleName(std::move(bundleName)), BundleUrl(std::move(bundleUrl)), crc(crc) {}
    virtual ~DownloadTask() = default;

    virtual void Run() = 0;
    virtual bool IsDone() const = 0;
    virtual std::string GetError() const = 0;
    virtual void Abort() = 0;
    // The loaded bundle, or none when the load failed.
    virtual std::shared_ptr<engine::AssetBundle> GetBundle() = 0;

    void Retry() {
        ++RetryCount;
        Run();
    }

    int RetryCount = 0;
    const std::string BundleName;
    const std::string BundleUrl;

protected:
    // The bundle in `bytes` when it opens and is the bundle this task is for; otherwise
    // none, with the reason in `error`.
    std::shared_ptr<engine::FileAssetBundle> OpenBundle(std::string bytes, std::string_view where,
                                                    std::string& error) const;

    const std::uint32_t crc;
};

}  // namespace tolvan
