/*
 * Reads a bundle file in one blocking Run, so the task is done when Run returns, whether or not it
 * succeeded.
 */
#include "world/assets/LocalAssetBundleDownloadTask.h"

#include <fstream>

#include "engine/io/Crc32.h"

namespace tolvan {

void LocalAssetBundleDownloadTask::Run() {
    done = true;
    // Retry calls Run again on the same object, so the previous bundle and error are cleared
    // before the new attempt.
    bundle.reset();
    error.clear();
    std::ifstream in(BundleUrl, std::ios::binary);
    if (!in) {
        error = "cannot read " + BundleUrl;
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (crc != 0 && engine::Crc32::Of(bytes) != crc) {
        error = "CRC mismatch in " + BundleUrl;
        return;
    }
    bundle = OpenBundle(std::move(bytes), BundleUrl, error);
}

}  // namespace tolvan
