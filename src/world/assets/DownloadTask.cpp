/*
 * Opens bundle bytes held in memory and rejects a bundle whose own name differs from the task's.
 * `error` is written only on failure, so a caller that reuses the string has to clear it first.
 */
#include "world/assets/DownloadTask.h"

#include "engine/assets/FileAssetBundle.h"

namespace tolvan {

std::shared_ptr<engine::FileAssetBundle> DownloadTask::OpenBundle(std::string bytes, std::string_view where,
                                                              std::string& error) const {
    auto opened = engine::FileAssetBundle::FromBytes(std::move(bytes), where);
    if (!opened.bundle) {
        error = opened.error;
        return nullptr;
    }
    if (opened.bundle->Name() != BundleName) {
        error = "the file holds the bundle " + opened.bundle->Name();
        return nullptr;
    }
    return opened.bundle;
}

}  // namespace tolvan
