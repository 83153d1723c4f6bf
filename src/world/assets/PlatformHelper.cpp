/*
 * Maps a platform to its bundle folder, with the trailing slash included so that a file name can
 * follow directly.
 */
#include "world/assets/PlatformHelper.h"

namespace tolvan {

std::string PlatformHelper::GetAssetBundleSubfolderPathByRuntimePlatform(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "android/";
        case RuntimePlatform::WindowsPlayer: return "windows/";
        case RuntimePlatform::IPhonePlayer: return "ios/";
        case RuntimePlatform::WebGLPlayer: return "webgl/";
        // Listing Other instead of using a default lets a compiler warn when a new platform has no
        // case.
        case RuntimePlatform::Other: break;
    }
    return {};
}

}  // namespace tolvan
