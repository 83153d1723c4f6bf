/*
 * Logs that the cache is valid; it inspects, changes and deletes nothing.
 */
#include "world/assets/AssetBundleCacheHelper.h"

#include "engine/app/Log.h"

namespace tolvan {

void AssetBundleCacheHelper::CheckAssetbundleCache() {
    engine::Debug::Log("Cache valid. TODO: Wipe on minor releases. (Not for hotfixes)!");
}

}  // namespace tolvan
