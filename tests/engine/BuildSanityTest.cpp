/*
 * Passes once the test program has built, linked and started.
 */
#include <gtest/gtest.h>

TEST(Build, Links) { SUCCEED(); }
