#pragma once

// For tests that hand the design database their records with Register: no index is read.
// Declare it before a log capture, so the asset manager (whose configuration is read when
// it is made) exists before the capture starts.

#include "world/assets/AssetManager.h"

namespace tolvan::testing {

class RegisteredRecordsOnly {
public:
    RegisteredRecordsOnly() { AssetManager::Instance().Config.UseAssetBundles = false; }
    ~RegisteredRecordsOnly() { AssetManager::Instance().Config.UseAssetBundles = true; }
    RegisteredRecordsOnly(const RegisteredRecordsOnly&) = delete;
    RegisteredRecordsOnly& operator=(const RegisteredRecordsOnly&) = delete;
};

}  // namespace tolvan::testing
