// The registry's table of views by id: ids far apart, negative, at the ends of the range
// and at the edges of its pages go in, come back in id order and leave without disturbing
// their neighbours.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "world/views/EmptyView.h"
#include "world/views/ObjViewTable.h"

namespace tolvan {
namespace {

using ViewHandle = engine::Handle<ObjView>;

class ObjViewTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterClientTypes(); }

    ViewHandle NewView() {
        engine::GameObject* object = engine::GameObject::Create("view");
        objects.emplace_back(object);
        return ViewHandle(object->AddComponent<EmptyView>());
    }
    void TearDown() override {
        for (const auto& object : objects) engine::Object::DestroyImmediate(object.Get());
    }

    // Everything the table yields, in its order.
    static std::vector<std::pair<int32_t, ViewHandle>> Listed(const ObjViewTable& table) {
        std::vector<std::pair<int32_t, ViewHandle>> listed;
        for (const auto& [id, view] : table) listed.emplace_back(id, view);
        return listed;
    }
    static std::vector<std::pair<int32_t, ViewHandle>> Listed(const std::map<int32_t, ViewHandle>& expected) {
        return {expected.begin(), expected.end()};
    }

    engine::Player player;
    std::vector<engine::Handle<engine::GameObject>> objects;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST_F(ObjViewTableTest, IdsAnywhereComeBackInIdOrderAndLeaveOneByOne) {
    // Out of order, on both sides of zero, at page edges and at the ends of the range.
    const std::vector<int32_t> ids = {70000, -1, 255, 0, kMax, 256, -300, kMin, 5, -256, 511, 1000};
    ObjViewTable table;
    std::map<int32_t, ViewHandle> expected;
    for (int32_t id : ids) {
        const ViewHandle view = NewView();
        ASSERT_TRUE(table.TryAdd(id, view)) << id;
        expected.emplace(id, view);
    }
    EXPECT_EQ(table.size(), ids.size());
    EXPECT_EQ(Listed(table), Listed(expected));

    // A taken id keeps its first view.
    EXPECT_FALSE(table.TryAdd(255, NewView()));
    ASSERT_NE(table.Find(255), nullptr);
    EXPECT_EQ(*table.Find(255), expected[255]);
    EXPECT_EQ(table.Find(254), nullptr);
    EXPECT_EQ(table.Find(-2), nullptr);

    // Removals that empty a page in the middle, one at an end, and ids never added.
    for (int32_t id : {256, 511, kMin, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(table.Remove(id));
        EXPECT_FALSE(table.Remove(id));
        EXPECT_EQ(table.Find(id), nullptr);
        expected.erase(id);
        EXPECT_EQ(Listed(table), Listed(expected));
    }
    EXPECT_FALSE(table.Remove(12345));
    EXPECT_EQ(table.size(), expected.size());

    // An id comes back after it left; the table empties whole.
    const ViewHandle again = NewView();
    EXPECT_TRUE(table.TryAdd(511, again));
    EXPECT_EQ(*table.Find(511), again);
    table.Clear();
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(Listed(table).empty());
    EXPECT_EQ(table.Find(0), nullptr);
}

TEST_F(ObjViewTableTest, AnEntryKeepsItsHandleEvenWhenTheViewIsGone) {
    ObjViewTable table;
    const ViewHandle view = NewView();
    ASSERT_TRUE(table.TryAdd(7, view));
    engine::Object::DestroyImmediate(view->gameObject());
    // Still listed: only an unregistration takes it out.
    ASSERT_NE(table.Find(7), nullptr);
    EXPECT_TRUE(table.Find(7)->IsDestroyed());
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(Listed(table).size(), 1u);
}

}  // namespace
}  // namespace tolvan
