// The broad phase's box tree: after many inserts, moves and removals its answers are those of
// testing every box, and it stays balanced.

#include "engine/physics/internal/AabbTree.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

namespace tolvan::engine {
namespace {

class AabbTreeTest : public ::testing::Test {
protected:
    Aabb RandomBox() {
        const Vector3 c(between(0, 100), between(0, 10), between(0, 100));
        const Vector3 h(between(0.1f, 3), between(0.1f, 3), between(0.1f, 3));
        return {c - h, c + h};
    }
    float between(float a, float b) { return a + (b - a) * unit(random); }

    void ExpectSameAsEveryBox() {
        for (int i = 0; i < 200; ++i) {
            const Aabb probe = RandomBox();
            std::set<int> expected;
            for (const auto& [payload, leaf] : leaves) {
                if (tree.box(leaf).Overlaps(probe)) expected.insert(payload);
            }
            std::set<int> found;
            tree.Query(probe, [&](std::int32_t payload) {
                EXPECT_TRUE(found.insert(payload).second) << "reported twice";
                return true;
            });
            EXPECT_EQ(found, expected);

            const TreeRay ray(Vector3(between(-10, 110), between(-5, 15), between(-10, 110)),
                              Vector3(between(-1, 1), between(-1, 1), between(-1, 1)));
            const float maxT = between(1, 150);
            std::set<int> crossed;
            for (const auto& [payload, leaf] : leaves) {
                if (ray.Enter(tree.box(leaf), maxT) >= 0.0f) crossed.insert(payload);
            }
            std::set<int> visited;
            tree.Raycast(ray, maxT, [&](std::int32_t payload, float t) {
                visited.insert(payload);
                return t;
            });
            EXPECT_EQ(visited, crossed);
        }
        const double bound = 2.0 * std::ceil(std::log2(double(leaves.size()) + 1.0)) + 1.0;
        EXPECT_LE(tree.height(), bound) << "unbalanced with " << leaves.size() << " leaves";
    }

    std::mt19937 random{42};
    std::uniform_real_distribution<float> unit{0.0f, 1.0f};
    AabbTree tree;
    std::map<int, int> leaves;  // payload -> leaf
};

TEST_F(AabbTreeTest, AnswersAsTestingEveryBoxThroughChurn) {
    for (int i = 0; i < 1000; ++i) leaves[i] = tree.Insert(RandomBox(), i);
    ExpectSameAsEveryBox();

    for (int i = 0; i < 1000; i += 3) tree.Update(leaves[i], RandomBox());
    for (int i = 1; i < 1000; i += 4) {
        tree.Remove(leaves[i]);
        leaves.erase(i);
    }
    for (int i = 1000; i < 1300; ++i) leaves[i] = tree.Insert(RandomBox(), i);
    ExpectSameAsEveryBox();

    // Rebuilt whole, with new leaf ids, and changed again after.
    EXPECT_TRUE(tree.WantsRebuild());
    const auto rebuilt = tree.Rebuild();
    EXPECT_FALSE(tree.WantsRebuild());
    ASSERT_EQ(rebuilt.size(), leaves.size());
    for (const auto& [payload, leaf] : rebuilt) leaves.at(payload) = leaf;
    ExpectSameAsEveryBox();
    for (int i = 0; i < 1000; i += 5) {
        if (leaves.count(i)) tree.Update(leaves[i], RandomBox());
    }
    for (int i = 1300; i < 1400; ++i) leaves[i] = tree.Insert(RandomBox(), i);
    ExpectSameAsEveryBox();

    // Boxes inserted in sorted order are the classic way to unbalance a naive tree.
    AabbTree sorted;
    for (int i = 0; i < 4096; ++i) sorted.Insert({Vector3(float(i), 0, 0), Vector3(float(i) + 0.5f, 1, 1)}, i);
    EXPECT_LE(sorted.height(), 2 * 12 + 1);

    for (const auto& [payload, leaf] : leaves) tree.Remove(leaf);
    leaves.clear();
    EXPECT_TRUE(tree.empty());
    tree.Query({Vector3(-1000, -1000, -1000), Vector3(1000, 1000, 1000)}, [](std::int32_t) {
        ADD_FAILURE() << "an empty tree found something";
        return true;
    });
}

TEST_F(AabbTreeTest, RetiredLeavesLeaveEveryQueryAtOnceAndTheTreeAtItsFlushOrRebuild) {
    for (int i = 0; i < 1000; ++i) leaves[i] = tree.Insert(RandomBox(), i);
    for (const auto& [payload, leaf] : tree.Rebuild()) leaves.at(payload) = leaf;

    // A few retired: gone from every answer at once, out of the tree at the flush, and
    // their nodes serve new leaves after.
    for (int i = 0; i < 1000; i += 97) {
        tree.Retire(leaves[i]);
        leaves.erase(i);
    }
    EXPECT_EQ(tree.leafCount(), static_cast<int>(leaves.size()));
    EXPECT_FALSE(tree.WantsRebuild()) << "a few removals are not worth a rebuild";
    ExpectSameAsEveryBox();
    tree.FlushRetired();
    ExpectSameAsEveryBox();
    for (int i = 1000; i < 1020; ++i) leaves[i] = tree.Insert(RandomBox(), i);
    ExpectSameAsEveryBox();

    // Most of them retired, as a farm's teardown does: the flush leaves them to the rebuild,
    // which keeps only the live ones.
    for (int i = 0; i < 1000; ++i) {
        if (i % 10 == 0 || leaves.count(i) == 0) continue;
        tree.Retire(leaves[i]);
        leaves.erase(i);
    }
    ExpectSameAsEveryBox();
    tree.FlushRetired();
    EXPECT_TRUE(tree.WantsRebuild());
    const auto rebuilt = tree.Rebuild();
    ASSERT_EQ(rebuilt.size(), leaves.size());
    for (const auto& [payload, leaf] : rebuilt) leaves.at(payload) = leaf;
    ExpectSameAsEveryBox();
}

TEST_F(AabbTreeTest, ATreeGrownFromEmptyAsksForARebuild) {
    // A scene's load: every leaf is new, so the grown tree is worth building again.
    for (int i = 0; i < 100; ++i) leaves[i] = tree.Insert(RandomBox(), i);
    EXPECT_TRUE(tree.WantsRebuild());
    tree.Rebuild();
    EXPECT_FALSE(tree.WantsRebuild());
    AabbTree small;
    for (int i = 0; i < 10; ++i) small.Insert(RandomBox(), i);
    EXPECT_FALSE(small.WantsRebuild()) << "a handful of leaves is not worth it";
}

TEST_F(AabbTreeTest, ARayParallelToAnAxisAndClippingStopEarly) {
    leaves[0] = tree.Insert({Vector3(0, 0, 5), Vector3(1, 1, 6)}, 0);
    leaves[1] = tree.Insert({Vector3(0, 0, 10), Vector3(1, 1, 11)}, 1);
    leaves[2] = tree.Insert({Vector3(0, 0, 20), Vector3(1, 1, 21)}, 2);
    // Along +z on the boxes' edge plane x = 0: parallel to x and y, inside both slabs.
    const TreeRay ray(Vector3(0, 0.5f, 0), Vector3(0, 0, 1));
    std::vector<int> order;
    tree.Raycast(ray, 100, [&](std::int32_t payload, float t) {
        order.push_back(payload);
        return payload == 1 ? 10.0f : t;  // a hit at 10 clips the farther box
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    order.clear();
    tree.Raycast(ray, 100, [&](std::int32_t payload, float) {
        order.push_back(payload);
        return -1.0f;  // any hit will do
    });
    EXPECT_EQ(order, (std::vector<int>{0}));
    EXPECT_LT(TreeRay(Vector3(1.5f, 0.5f, 0), Vector3(0, 0, 1)).Enter(tree.box(leaves[0]), 100), 0.0f);
}

}  // namespace
}  // namespace tolvan::engine
