#pragma once

namespace tolvan {

// Holds nothing: the asset helpers are the static classes beside it (AssetBundleHelper,
// AssetBundleCacheHelper, PlatformHelper).
class AssetHelper {};

}  // namespace tolvan
