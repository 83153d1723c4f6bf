/*
 * Checks when LazyInstance runs its creation function, by counting the calls: on the first
 * Instance that finds nothing held, and again after the held object is set to null or creation
 * gave null.
 */
#include "core/LazyInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tolvan {
namespace {

TEST(LazyInstanceTest, CreatesOnceOnFirstUse) {
    int calls = 0;
    LazyInstance<std::string> lazy([&] {
        ++calls;
        return std::make_shared<std::string>("made");
    });
    EXPECT_FALSE(lazy.IsCreated());
    // Asking this way must not create anything, which the call count confirms.
    EXPECT_EQ(lazy.NonCreateInstance(), nullptr);
    EXPECT_EQ(calls, 0);
    const auto first = lazy.Instance();
    const auto second = lazy.Instance();
    EXPECT_EQ(*first, "made");
    EXPECT_EQ(first, second);
    EXPECT_EQ(lazy.NonCreateInstance(), first);
    EXPECT_EQ(calls, 1);
}

TEST(LazyInstanceTest, SetReplacesAndEmptyingMakesItCreateAgain) {
    int calls = 0;
    LazyInstance<int> lazy([&] { return std::make_shared<int>(++calls); });
    // An object set before the first use takes the place of creation, so the function is not
    // called until the holder is emptied.
    lazy.SetInstance(std::make_shared<int>(50));
    EXPECT_EQ(*lazy.Instance(), 50);
    EXPECT_EQ(calls, 0);
    lazy.SetInstance(nullptr);
    EXPECT_FALSE(lazy.IsCreated());
    // The value is the call count, so 1 shows that this was the first creation.
    EXPECT_EQ(*lazy.Instance(), 1);
}

TEST(LazyInstanceTest, CreationThatYieldsNothingIsTriedAgain) {
    int calls = 0;
    LazyInstance<int> lazy([&]() -> std::shared_ptr<int> {
        ++calls;
        return calls < 2 ? nullptr : std::make_shared<int>(2);
    });
    // A null result is handed to the caller but not kept as the instance, so the next call runs
    // the function again.
    EXPECT_EQ(lazy.Instance(), nullptr);
    EXPECT_EQ(*lazy.Instance(), 2);
    EXPECT_EQ(calls, 2);
}

TEST(LazyInstanceTest, WithoutACreationFunctionStaysEmpty) {
    // Having no function is allowed and gives null instead of a failing call.
    LazyInstance<int> lazy(nullptr);
    EXPECT_EQ(lazy.Instance(), nullptr);
}

}  // namespace
}  // namespace tolvan
