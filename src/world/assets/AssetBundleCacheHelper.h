#pragma once

// The check of the download cache against the app's version. Nothing wipes the cache on a
// version change yet: stale bundles go through the downloader's clean-up by index instead.

namespace tolvan {

class AssetBundleCacheHelper {
public:
    // Only reports the cache as valid.
    static void CheckAssetbundleCache();
};

}  // namespace tolvan
