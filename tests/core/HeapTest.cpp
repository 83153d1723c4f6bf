/*
 * Runs the min and max heaps through the Heap base they share, mostly by comparing the order in
 * which elements leave with a known order. Contents copies the heap's array as it lies, and
 * IsHeapOrdered works out parent positions on that copy, so enumeration has to follow the array
 * layout. Drain takes a heap apart through ExtractDominating and leaves it empty. The last test
 * sets a long mixed run of operations against a plain vector.
 */
#include "core/collections/Heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/MaxHeap.h"
#include "core/collections/MinHeap.h"
#include "engine/math/Rng.h"

namespace tolvan {
namespace {

// Gives the elements in array order, which is sorted only by chance; tests that expect an exact
// layout and the parent arithmetic below both depend on this.
template <class T>
std::vector<T> Contents(const Heap<T>& heap) {
    return std::vector<T>(heap.begin(), heap.end());
}

// Every element is dominated by its parent.
template <class T>
::testing::AssertionResult IsHeapOrdered(const Heap<T>& heap) {
    const std::vector<T> items = Contents(heap);
    // The count comes first, since an enumeration that drops or adds elements could still look
    // well ordered.
    if (static_cast<std::int32_t>(items.size()) != heap.Count()) {
        return ::testing::AssertionFailure() << "enumerated " << items.size() << " of " << heap.Count();
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        // The children of slot p lie at 2p + 1 and 2p + 2, so slots 5 and 6 both give 2. The loop
        // starts at 1 because the root has no parent, and for 0 this unsigned expression would
        // wrap around.
        const std::size_t parent = (i + 1) / 2 - 1;
        // Equal elements may sit above each other, as the case with duplicates does, so Dominates
        // has to hold for a tie as well.
        if (!heap.Dominates(items[parent], items[i])) {
            return ::testing::AssertionFailure() << "index " << i << " (" << ::testing::PrintToString(items[i])
                                                 << ") under parent " << ::testing::PrintToString(items[parent]);
        }
    }
    return ::testing::AssertionSuccess();
}

// Empties the heap it is given, so whatever else a test wants to know about that heap must be
// asked before.
template <class T>
std::vector<T> Drain(Heap<T>& heap) {
    std::vector<T> out;
    while (heap.Count() > 0) {
        out.push_back(heap.ExtractDominating());
    }
    return out;
}

TEST(HeapTest, ExtractionOrderOfMinAndMaxHeaps) {
    struct Case {
        const char* name;
        std::vector<int> input;
        std::vector<int> minOrder;
    };
    const std::vector<Case> cases = {
        {"four values", {5, 3, 8, 1}, {1, 3, 5, 8}},
        {"duplicates", {2, 2, 1, 3, 1}, {1, 1, 2, 2, 3}},
        {"sorted", {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
        {"reversed", {7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7}},
        {"single", {42}, {42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The max heap must give the exact reverse, so {1, 1, 2, 2, 3} is expected as {3, 2, 2, 1,
        // 1}.
        std::vector<int> maxOrder(c.minOrder.rbegin(), c.minOrder.rend());

        MinHeap<int> added;
        MaxHeap<int> addedMax;
        for (int v : c.input) {
            added.Add(v);
            addedMax.Add(v);
        }
        EXPECT_EQ(added.GetMin(), c.minOrder.front());
        // GetMin gives the dominating element in both kinds of heap, which in a max heap is the
        // largest: 8 for {5, 3, 8, 1}.
        EXPECT_EQ(addedMax.GetMin(), maxOrder.front());
        EXPECT_EQ(Drain(added), c.minOrder);
        EXPECT_EQ(Drain(addedMax), maxOrder);

        // Built from a collection, ordered by sifting down from the last parent.
        MinHeap<int> built(c.input);
        MaxHeap<int> builtMax(c.input);
        EXPECT_TRUE(IsHeapOrdered(built));
        EXPECT_TRUE(IsHeapOrdered(builtMax));
        EXPECT_EQ(Drain(built), c.minOrder);
        EXPECT_EQ(Drain(builtMax), maxOrder);
    }
}

TEST(HeapTest, CustomComparerDecidesTheOrder) {
    const std::vector<std::string> words = {"ccc", "a", "bb", "dddd"};
    // A negative result puts x ahead of y in a min heap. The sizes are cast before the subtraction
    // so that it is done on signed numbers: "a" against "bb" gives -1.
    MinHeap<std::string> byLength(words, [](const std::string& x, const std::string& y) {
        return static_cast<int>(x.size()) - static_cast<int>(y.size());
    });
    EXPECT_EQ(Drain(byLength), (std::vector<std::string>{"a", "bb", "ccc", "dddd"}));
    EXPECT_THROW(byLength.SetComparer(nullptr), std::invalid_argument);
    EXPECT_THROW(MinHeap<int>(MinHeap<int>::Comparison{}), std::invalid_argument);
}

TEST(HeapTest, CapacityGrowsByTwiceAndOne) {
    MinHeap<int> heap;
    // Starts with the capacity of the untouched heap and then notes only the changes, so the list
    // shows each growth step once.
    std::vector<std::int32_t> capacities = {heap.Capacity()};
    for (int i = 0; i < 7; ++i) {
        heap.Add(i);
        if (capacities.back() != heap.Capacity()) capacities.push_back(heap.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::int32_t>{0, 1, 3, 7}));
    EXPECT_EQ(heap.Count(), 7);
    // Seven elements just fill a capacity of 7; the eighth makes it grow to 2 * 7 + 1 = 15.
    heap.Add(7);
    EXPECT_EQ(heap.Capacity(), 15);
}

TEST(HeapTest, EmptyHeapRefusesToGiveAnElement) {
    MinHeap<int> heap;
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and the braced list could not be deduced.
    for (auto call :
         {+[](MinHeap<int>& h) { (void)h.GetMin(); }, +[](MinHeap<int>& h) { (void)h.ExtractDominating(); }}) {
        // Caught by hand rather than with EXPECT_THROW because the message is compared too.
        try {
            call(heap);
            ADD_FAILURE() << "expected an error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Heap is empty");
        }
    }
}

TEST(HeapTest, RemoveIfExistEdgeCases) {
    MinHeap<int> heap(std::vector<int>{4, 1, 3});
    const auto before = Contents(heap);
    // Removing a value that is not there is no error and must leave every slot as it was, not
    // merely keep the heap ordered.
    heap.RemoveIfExist(99);
    EXPECT_EQ(Contents(heap), before);
    EXPECT_FALSE(heap.Exist(99));

    MinHeap<int> single;
    single.Add(5);
    // Here the removed slot is the root and the last slot at once, so there is no element left to
    // fill the hole.
    single.RemoveIfExist(5);
    EXPECT_EQ(single.Count(), 0);
    EXPECT_TRUE(Contents(single).empty());

    // Removing the last array slot moves nothing.
    MinHeap<int> tail(std::vector<int>{1, 2, 3});
    tail.RemoveIfExist(Contents(tail).back());
    EXPECT_TRUE(IsHeapOrdered(tail));
    EXPECT_EQ(tail.Count(), 2);
}

TEST(HeapTest, RemovalWhoseFillerBelongsAboveTheHoleSiftsUp) {
    // Array [1, 10, 2, 11, 12, 3, 4]: removing 11 moves 4 under 10, which must then rise.
    MinHeap<int> heap;
    for (int v : {1, 10, 2, 11, 12, 3, 4}) heap.Add(v);
    ASSERT_EQ(Contents(heap), (std::vector<int>{1, 10, 2, 11, 12, 3, 4}));
    // 4 fills slot 3, whose parent in slot 1 is 10, so the two swap; the next parent is 1 and the
    // rise ends. Sifting down alone would leave 4 under 10.
    heap.RemoveIfExist(11);
    EXPECT_TRUE(IsHeapOrdered(heap));
    EXPECT_EQ(Contents(heap), (std::vector<int>{1, 4, 2, 10, 12, 3}));
    EXPECT_EQ(Drain(heap), (std::vector<int>{1, 2, 3, 4, 10, 12}));

    MaxHeap<int> max;
    // The same case mirrored: 70 fills the hole left by 5 and has to rise above 10.
    for (int v : {100, 10, 90, 5, 4, 80, 70}) max.Add(v);
    max.Remove(5);
    EXPECT_TRUE(IsHeapOrdered(max));
    EXPECT_EQ(Drain(max), (std::vector<int>{100, 90, 80, 70, 10, 4}));
}

TEST(HeapTest, ExistAndRemovalOfPointerElementsUseIdentity) {
    auto a = std::make_shared<int>(3);
    auto b = std::make_shared<int>(3);  // equal value, another object
    MinHeap<std::shared_ptr<int>> heap(
        [](const std::shared_ptr<int>& x, const std::shared_ptr<int>& y) { return *x - *y; });
    heap.Add(a);
    EXPECT_TRUE(heap.Exist(a));
    // The comparer calls a and b equal, so a search that relied on it would find b here and the
    // removal below would take a out.
    EXPECT_FALSE(heap.Exist(b));
    heap.RemoveIfExist(b);
    EXPECT_EQ(heap.Count(), 1);
    heap.RemoveIfExist(a);
    EXPECT_EQ(heap.Count(), 0);
}

TEST(HeapTest, RandomAddsRemovalsAndExtractionsKeepHeapOrder) {
    // Fixed seed: the same sequence of operations on every run and every machine.
    engine::Rng rng(20261227);
    for (const bool useMax : {false, true}) {
        SCOPED_TRACE(useMax ? "max" : "min");
        MinHeap<int> minHeap;
        MaxHeap<int> maxHeap;
        // Both heaps exist in each round but only the chosen one is used, through the base. The
        // generator is shared, so the max round continues the number sequence where the min round
        // stopped.
        Heap<int>& heap = useMax ? static_cast<Heap<int>&>(maxHeap) : static_cast<Heap<int>&>(minHeap);
        std::vector<int> model;
        for (int step = 0; step < 4000; ++step) {
            // The upper bound is exclusive, which the index drawn below relies on. Of ten values,
            // 0 to 4 add, 5 to 7 remove a listed value and 8 and 9 extract; an empty model always
            // adds.
            const std::int32_t op = rng.Range(0, 10);
            if (op < 5 || model.empty()) {
                const int value = rng.Range(0, 200);
                heap.Add(value);
                model.push_back(value);
            } else if (op < 8) {
                const int value =
                    model[static_cast<std::size_t>(rng.Range(0, static_cast<std::int32_t>(model.size())))];
                ASSERT_TRUE(heap.Exist(value));
                heap.RemoveIfExist(value);
                // Values repeat, and one removal must take out one copy only, so a single match is
                // erased here and the counts are compared after the step.
                model.erase(std::find(model.begin(), model.end(), value));
            } else {
                const auto expected = useMax ? std::max_element(model.begin(), model.end())
                                             : std::min_element(model.begin(), model.end());
                ASSERT_EQ(heap.ExtractDominating(), *expected) << "step " << step;
                model.erase(expected);
            }
            // Checked after each step, so a failure names the operation that broke the order and
            // not a later one that ran into it.
            ASSERT_TRUE(IsHeapOrdered(heap)) << "step " << step;
            ASSERT_EQ(heap.Count(), static_cast<std::int32_t>(model.size()));
        }
        // The heap's array and the model hold the same values in different orders, so both are
        // sorted before they are compared.
        std::vector<int> contents = Contents(heap);
        std::sort(contents.begin(), contents.end());
        std::sort(model.begin(), model.end());
        EXPECT_EQ(contents, model);
    }
}

}  // namespace
}  // namespace tolvan
