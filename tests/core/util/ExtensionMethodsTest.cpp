/*
 * Checks a set of small stateless helpers: conversions between engine vectors, integer clipping
 * points and wire messages, plus callback, map, list and text utilities. The vector conversions
 * follow two conventions. Ground-plane ones map x and z to a 2D x and y and drop the height, while
 * wire ones copy each axis as it is. The other tests mostly pin down what happens when something
 * is absent: an unset callback, a null reference, a missing key or an empty list.
 */
#include "core/util/ExtensionMethods.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

using EM = ExtensionMethods;

TEST(ExtensionMethodsTest, ClippingPointsRoundHalvesToEven) {
    struct Case {
        float world;
        long long steps;
    };
    for (const Case& c : {Case{0.125f, 12}, Case{0.135f, 14}, Case{-0.125f, -12}, Case{1.0f, 100}, Case{-2.5f, -250}}) {
        EXPECT_EQ(EM::ToInt(engine::Vector2(c.world, c.world)).X, c.steps) << c.world;
        // The 99 in y would show up at once if the height were taken instead of z.
        EXPECT_EQ(EM::ToInt(engine::Vector3(c.world, 99.0f, c.world)).Y, c.steps) << c.world << ": z, not y";
    }
    EXPECT_EQ(EM::ToInt(engine::Vector2(std::nanf(""), 1e30f)).X, 0) << "NaN is no step";
    // Converting a float that is out of the integer's range is undefined in C++, so the value has
    // to be limited before the cast.
    EXPECT_GT(EM::ToInt(engine::Vector2(0.0f, 1e30f)).Y, 0) << "a huge value saturates instead of wrapping";
    EXPECT_EQ(EM::ToV3(ClipperLib::IntPoint(150, -25)), engine::Vector3(1.5f, 0.0f, -0.25f));
    EXPECT_EQ(EM::ToV2(ClipperLib::IntPoint(150, -25)), engine::Vector2(1.5f, -0.25f));
    EXPECT_FLOAT_EQ(EM::ToClipperScalar(0.3f), 30.0f);
}

TEST(ExtensionMethodsTest, GroundPlaneConversions) {
    EXPECT_EQ(EM::ToV2(engine::Vector3(1, 2, 3)), engine::Vector2(1, 3));
    // The round trip loses the height: y = 2 comes back as 0. The overload with a second argument
    // supplies the height instead.
    EXPECT_EQ(EM::ToV3(EM::ToV2(engine::Vector3(1, 2, 3))), engine::Vector3(1, 0, 3));
    EXPECT_EQ(EM::ToV2(engine::Vector4(1, 2, 3, 4)), engine::Vector2(1, 3));
    EXPECT_EQ(EM::ToV3(engine::Vector2(5, -6), 7.5f), engine::Vector3(5, 7.5f, -6));
    EXPECT_EQ(EM::Divide(engine::Vector3(6, -8, 1), engine::Vector3(3, 2, 4)), engine::Vector3(2, -4, 0.25f));
}

TEST(ExtensionMethodsTest, WireVectorsKeepTheEngineAxes) {
    const protocol::Vector3fModule wire = EM::ToV3Module(engine::Vector3(1.5f, -2.0f, 3.25f));
    EXPECT_EQ(wire.x, 1.5f);
    EXPECT_EQ(wire.y, -2.0f);
    EXPECT_EQ(wire.z, 3.25f);
    EXPECT_EQ(EM::ToV3(wire), engine::Vector3(1.5f, -2.0f, 3.25f));

    const protocol::Vector2IntModule grid = EM::ToV2IntModule(Vector2Int(-4, 9));
    EXPECT_EQ(grid.x, -4);
    EXPECT_EQ(grid.y, 9);

    // A path keeps the number and order of its corners, heights included.
    const std::vector<engine::Vector3> corners{{0, 0, 0}, {1, 0, 2}, {3, 1, 2}};
    const protocol::PathModule path = EM::ToPathModule(corners);
    ASSERT_EQ(path.points.size(), 3u);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(EM::ToV3(path.points[i]), corners[i]);
    }
    EXPECT_TRUE(EM::ToPathModule({}).points.empty());
}

TEST(ExtensionMethodsTest, RadianToVector3LiesOnTheGround) {
    const float quarter = 1.5707964f;
    const engine::Vector3 east = EM::RadianToVector3(0.0f, 2.0f);
    const engine::Vector3 north = EM::RadianToVector3(quarter, 2.0f);
    EXPECT_EQ(east, engine::Vector3(2, 0, 0));
    // The cosine of a float quarter turn is a tiny number rather than exactly 0, hence the
    // tolerance on x. The angle runs from +x towards +z.
    EXPECT_NEAR(north.x, 0.0f, 1e-6f);
    EXPECT_EQ(north.y, 0.0f);
    EXPECT_FLOAT_EQ(north.z, 2.0f);
}

TEST(ExtensionMethodsTest, CallSkipsUnsetCallbacks) {
    int calls = 0;
    std::function<void()> none;
    // Calling an empty std::function directly would throw std::bad_function_call.
    EM::Call(none);
    EM::Call(std::function<void()>([&] { ++calls; }));
    std::function<void(int, bool)> two = [&](int value, bool flag) { calls += flag ? value : 0; };
    EM::Call(two, 10, true);
    std::function<void(int, bool)> unsetTwo;
    EM::Call(unsetTwo, 10, true);
    // 1 from the plain callback plus 10 from the one with arguments; the two unset ones add
    // nothing.
    EXPECT_EQ(calls, 11);
}

// Offers only IsReallyNull(), which is enough for CallOrLogIfNull to tell an unassigned reference
// from one whose object is gone.
struct FakeHandle {
    bool empty;
    bool IsReallyNull() const { return empty; }
};

TEST(ExtensionMethodsTest, CallOrLogIfNull) {
    testing::LogCapture log;
    int calls = 0;
    const int value = 3;
    EM::CallOrLogIfNull(
        &value, [&] { ++calls; }, "never logged");
    EM::CallOrLogIfNull(
        static_cast<const int*>(nullptr), [&] { ++calls; }, "no value");
    // A destroyed object is still an assigned reference.
    EM::CallOrLogIfNull(
        FakeHandle{false}, [&] { ++calls; }, "never logged");
    EM::CallOrLogIfNull(
        FakeHandle{true}, [&] { ++calls; }, "no handle");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Messages(engine::LogType::Error), (std::vector<std::string>{"no value", "no handle"}));
}

TEST(ExtensionMethodsTest, GetValueOrDefault) {
    const std::unordered_map<int, int> counts{{1, 10}};
    EXPECT_EQ(EM::GetValueOrDefault(counts, 1, -1), 10);
    EXPECT_EQ(EM::GetValueOrDefault(counts, 2, -1), -1);

    const auto object = std::make_shared<std::string>("stored");
    const std::map<std::int64_t, std::shared_ptr<std::string>> objects{{7, object}};
    EXPECT_EQ(EM::GetValueOrDefault(objects, std::int64_t{7}, nullptr), object);
    EXPECT_EQ(EM::GetValueOrDefault(objects, std::int64_t{8}, nullptr), nullptr);

    // The provider runs only on a miss: the lookup of 7 leaves the counter at 0 and the lookup of
    // 9 raises it to 1. The made value is returned without being added to the map.
    int providerCalls = 0;
    const auto provider = [&] {
        ++providerCalls;
        return std::make_shared<std::string>("made");
    };
    EXPECT_EQ(EM::GetValueOrDefault(objects, std::int64_t{7}, provider), object);
    EXPECT_EQ(providerCalls, 0);
    EXPECT_EQ(*EM::GetValueOrDefault(objects, std::int64_t{9}, provider), "made");
    EXPECT_EQ(providerCalls, 1);
    EXPECT_EQ(objects.size(), 1u);
}

TEST(ExtensionMethodsTest, ArrayHelpers) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(EM::MapToArray(numbers, [](int n) { return std::to_string(n * n); }),
              (std::vector<std::string>{"1", "4", "9"}));
    EXPECT_TRUE((EM::MapToArray<int, int>({}, [](int n) { return n; }).empty()));

    std::vector<int> list{1, 2, 3, 4};
    // Swap works in place and returns the same list, so calls can be chained.
    std::vector<int>& same = EM::Swap(list, 0, 3);
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, (std::vector<int>{4, 2, 3, 1}));
    // Index 4 is one past the end of four elements; it throws rather than touching memory outside
    // the list.
    EXPECT_THROW(EM::Swap(list, 0, 4), std::out_of_range);

    EXPECT_EQ(EM::Concat(std::vector<int>{1, 2}, std::vector<int>{3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EM::Concat(std::vector<int>{}, std::vector<int>{}), std::vector<int>{});
}

TEST(ExtensionMethodsTest, AsString) {
    EXPECT_EQ(EM::AsString(std::vector<std::string>{}), "{ }");
    EXPECT_EQ(EM::AsStringOf(), "{ }");
    EXPECT_EQ(EM::AsStringOf(1, "a"), "{ '1', 'a' }");
    // A null C string and an empty optional both print as 'null'. The check must come before the
    // text is read, since building a string from a null pointer is undefined.
    const char* noText = nullptr;
    const std::optional<int> noNumber;
    EXPECT_EQ(EM::AsStringOf(std::string("key"), noText, noNumber, 2.5), "{ 'key', 'null', 'null', '2.5' }");
}

}  // namespace
}  // namespace tolvan
