#pragma once

// The folder of the content server that holds a platform's bundles.

#include <string>

namespace tolvan {

class PlatformHelper {
public:
    enum class RuntimePlatform { Android, WindowsPlayer, IPhonePlayer, WebGLPlayer, Other };

    // The platform this client runs as: none of the four players, so its bundles sit
    // directly below the prefix.
    static RuntimePlatform CurrentRuntimePlatform() { return RuntimePlatform::Other; }

    // "android/", "windows/", "ios/", "webgl/", or the empty string for any other platform.
    static std::string GetAssetBundleSubfolderPathByRuntimePlatform(RuntimePlatform platform);
    static std::string GetAssetBundleSubfolderPathByRuntimePlatform() {
        return GetAssetBundleSubfolderPathByRuntimePlatform(CurrentRuntimePlatform());
    }
};

}  // namespace tolvan
