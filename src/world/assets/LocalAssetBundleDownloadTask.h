#pragma once

// A bundle read from a file (the app package's bundle folder, or a local bundle folder).

#include "world/assets/DownloadTask.h"

namespace tolvan {

class LocalAssetBundleDownloadTask final : public DownloadTask {
public:
    // `crc` 0 skips the check (the app package's own list may carry none).
    LocalAssetBundleDownloadTask(std::string bundleName, std::string path, std::uint32_t crc)
        : DownloadTask(std::move(bundleName), std::move(path), crc) {}

    void Run() override;
    bool IsDone() const override { return done; }
    std::string GetError() const override { return error; }
    void Abort() override {}
    std::shared_ptr<engine::AssetBundle> GetBundle() override { return std::move(bundle); }

private:
    bool done = false;
    std::string error;
    std::shared_ptr<engine::AssetBundle> bundle;
};

}  // namespace tolvan
