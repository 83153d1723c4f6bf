#include <gtest/gtest.h>

#include <memory>

#include "client/InstallClient.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"

int main(int argc, char** argv) {
    // A case reads its settings from an empty store, never from the preferences of whoever
    // last played on this machine: a sound switched off there would switch it off here.
    tolvan::engine::Preferences::UseStore(std::make_unique<tolvan::engine::PreferenceStore>());
    tolvan::InstallClient();
#ifdef TOLVAN_TEST_STREAMING_DIR
    tolvan::engine::Resources::SetStreamingAssetsPath(TOLVAN_TEST_STREAMING_DIR);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
