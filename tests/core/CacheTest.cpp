/*
 * Checks a pool that hands out its oldest valid object first and creates a new one when none is
 * left. Use and Get both hand out, but only Use records the object, so that RecycleAllUsed can
 * bring it back later; what Get handed out returns through Recycle. The fixture numbers its
 * objects and counts the calls made on them, which lets a test tell one object from another.
 */
#include "core/collections/Cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tolvan {
namespace {

struct Item {
    int id = 0;
    bool valid = true;
    int uses = 0;
    int recycles = 0;
};
using ItemPtr = std::shared_ptr<Item>;

class CacheTest : public ::testing::Test {
protected:
    int created = 0;
    // The callbacks are, in order: create, check validity, prepare on hand-out, and the step run
    // on return.
    Cache<ItemPtr> cache{[this] { return std::make_shared<Item>(Item{++created}); },
                         [](const ItemPtr& item) { return item->valid; }, [](ItemPtr& item) { ++item->uses; },
                         [](ItemPtr& item) { ++item->recycles; }};
};

TEST_F(CacheTest, GetDropsInvalidPooledObjectsAndTakesTheNextValidOne) {
    struct Case {
        const char* name;
        std::vector<bool> pooledValid;  // oldest first
        int expectedId;                 // 0: a new object
        int expectedPooledLeft;
    };
    const std::vector<Case> cases = {
        {"empty pool creates", {}, 0, 0},
        {"oldest valid is taken", {true, true}, 1, 1},
        {"three invalid dropped, fourth taken", {false, false, false, true}, 4, 0},
        {"all invalid: new object", {false, false, false}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects get id 100, away from the pooled ids 1 to 4, so the id shows whether Get
        // reused or created.
        Cache<ItemPtr> pool([] { return std::make_shared<Item>(Item{100}); },
                            [](const ItemPtr& item) { return item->valid; });
        for (std::size_t i = 0; i < c.pooledValid.size(); ++i) {
            // Ids follow the pooling order: flags false, false, false, true give ids 1 to 4, and
            // Get drops 1, 2 and 3 to return 4.
            pool.Recycle(std::make_shared<Item>(Item{static_cast<int>(i) + 1, c.pooledValid[i]}));
        }
        const ItemPtr got = pool.Get();
        EXPECT_EQ(got->id, c.expectedId == 0 ? 100 : c.expectedId);
        EXPECT_EQ(pool.GetPooledCount(), c.expectedPooledLeft);
        EXPECT_EQ(pool.GetUsedCount(), 0);  // Get does not record
    }
}

TEST_F(CacheTest, RecycleAllUsedReturnsWhatUseHandedOutInOrder) {
    const ItemPtr first = cache.Use();
    const ItemPtr second = cache.Use();
    const ItemPtr third = cache.Use();
    const ItemPtr loose = cache.Get();
    EXPECT_EQ(cache.GetUsedCount(), 3);
    cache.RecycleAllUsed();
    EXPECT_EQ(cache.GetUsedCount(), 0);
    EXPECT_EQ(cache.GetPooledCount(), 3);
    EXPECT_EQ(first->recycles, 1);
    EXPECT_EQ(loose->recycles, 0);
    // Pooled in the order they were taken out.
    EXPECT_EQ(cache.Get(), first);
    EXPECT_EQ(cache.Get(), second);
    EXPECT_EQ(cache.Get(), third);
    EXPECT_EQ(first->uses, 2);  // prepared on every hand-out
}

TEST_F(CacheTest, RecyclingTheSameObjectTwicePoolsItTwice) {
    const ItemPtr item = cache.Get();
    // Recycle does not look for duplicates, so the two Gets below hand out the same object twice;
    // a caller must return an object once per hand-out.
    cache.Recycle(item);
    cache.Recycle(item);
    EXPECT_EQ(cache.GetPooledCount(), 2);
    EXPECT_EQ(item->recycles, 2);
    EXPECT_EQ(cache.Get(), item);
    EXPECT_EQ(cache.Get(), item);
    EXPECT_FALSE(cache.IsPooledObjectAvailable());
    EXPECT_EQ(created, 1);
}

TEST(CacheWithoutOptionalSteps, OnlyCreatesAndPools) {
    int created = 0;
    Cache<int> cache([&] { return ++created; });
    EXPECT_EQ(cache.Use(), 1);
    EXPECT_EQ(cache.Use(), 2);
    cache.RecycleAllUsed();
    EXPECT_TRUE(cache.IsPooledObjectAvailable());
    EXPECT_EQ(cache.Get(), 1);
    EXPECT_EQ(cache.Get(), 2);
    EXPECT_EQ(cache.Get(), 3);
}

}  // namespace
}  // namespace tolvan
