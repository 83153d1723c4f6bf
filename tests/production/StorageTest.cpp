#include "production/Storage.h"

#include <gtest/gtest.h>

#include <limits>

namespace tolvan {
namespace {

// Huge amounts from the server must not wrap into a storage that looks empty and
// lets every harvest in.
TEST(StorageTest, OccupiedCapacityIsHeldAtTheLimitInsteadOfWrapping) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    Storage storage;
    storage.Update({{1, 5}, {2, 7}}, 50, 0);
    EXPECT_EQ(storage.OccupiedCapacity(), 12);

    storage.Update({{1, Max}, {2, Max}, {3, 10}}, 50, 0);
    EXPECT_EQ(storage.OccupiedCapacity(), Max);

    storage.PredictedCapacity = 3;
    EXPECT_EQ(storage.OccupiedCapacity(), Max);
}

}  // namespace
}  // namespace tolvan
