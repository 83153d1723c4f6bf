#include <gtest/gtest.h>

#include "client/InstallClient.h"

int main(int argc, char** argv) {
    tolvan::InstallClient();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
