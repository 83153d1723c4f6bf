/*
 * Installs the client and, if one is defined, the streaming assets path before gtest runs any
 * test.
 */
#include <gtest/gtest.h>

#include "client/InstallClient.h"
#include "engine/io/Resources.h"

int main(int argc, char** argv) {
    tolvan::InstallClient();
#ifdef TOLVAN_TEST_STREAMING_DIR
    tolvan::engine::Resources::SetStreamingAssetsPath(TOLVAN_TEST_STREAMING_DIR);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
