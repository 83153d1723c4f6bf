// The scene's list of views: views leave from the front, the middle and the back without
// the others moving out of order, also once the empty places are closed up; a view that
// is not listed, listed twice or carries another's place is handled as a list would.

#include "core/collections/HandleList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "world/views/EmptyView.h"

namespace tolvan {
namespace {

class HandleListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterClientTypes(); }
    void TearDown() override {
        for (const auto& object : objects) engine::Object::DestroyImmediate(object.Get());
    }

    std::vector<ObjView*> NewViews(int count) {
        std::vector<ObjView*> made;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = engine::GameObject::Create("view");
            objects.emplace_back(object);
            made.push_back(object->AddComponent<EmptyView>());
        }
        return made;
    }
    static std::vector<ObjView*> Listed(const HandleList<ObjView>& list) {
        std::vector<ObjView*> listed;
        for (const engine::Handle<ObjView>& view : list) listed.push_back(view.Get());
        return listed;
    }

    engine::Player player;
    std::vector<engine::Handle<engine::GameObject>> objects;
};

TEST_F(HandleListTest, ViewsLeaveFromAnywhereAndTheRestKeepTheirOrder) {
    // Few views, and enough that the empty places are dropped and closed up on the way.
    for (int count : {5, 400}) {
        SCOPED_TRACE(count);
        const std::vector<ObjView*> views = NewViews(count);
        HandleList<ObjView> list;
        for (ObjView* view : views) list.emplace_back(view);
        std::vector<ObjView*> expected = views;
        auto leave = [&](ObjView* view) {
            EXPECT_TRUE(list.Remove(view));
            EXPECT_FALSE(list.Remove(view)) << "only once";
            std::erase(expected, view);
        };
        // The back, the front, then two of every three from the middle.
        leave(views.back());
        leave(views.front());
        for (std::size_t i = 1; i + 1 < views.size(); ++i)
            if (i % 3 != 0) leave(views[i]);
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(Listed(list), expected);
        // A view that comes later goes to the back; then the rest leave in order.
        const std::vector<ObjView*> late = NewViews(1);
        list.emplace_back(late[0]);
        expected.push_back(late[0]);
        EXPECT_EQ(Listed(list), expected);
        for (ObjView* view : std::vector<ObjView*>(expected)) {
            leave(view);
            EXPECT_EQ(Listed(list), expected);
        }
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
        // The list starts over.
        list.emplace_back(views[1]);
        EXPECT_EQ(Listed(list), std::vector<ObjView*>{views[1]});
    }
}

TEST_F(HandleListTest, ClosingUpBehindAViewThatStaysLeavesThePlacesOfTheViewsAfterTheGapAlone) {
    // A teardown's order: the first view stays while those after it leave from the front,
    // so the empty places are closed up more than once with the first view still there.
    const std::vector<ObjView*> views = NewViews(400);
    HandleList<ObjView> list;
    for (ObjView* view : views) list.emplace_back(view);
    std::vector<std::uint64_t> places;
    for (ObjView* view : views) places.push_back(view->HandleListPosition());
    for (std::size_t i = 1; i < 350; ++i) ASSERT_TRUE(list.Remove(views[i]));
    for (std::size_t i = 350; i < views.size(); ++i) EXPECT_EQ(views[i]->HandleListPosition(), places[i]) << i;
    std::vector<ObjView*> expected{views[0]};
    expected.insert(expected.end(), views.begin() + 350, views.end());
    EXPECT_EQ(Listed(list), expected);
    // Every view is still found where it says it is, the one that moved and those that did not.
    const std::vector<ObjView*> late = NewViews(1);
    list.emplace_back(late[0]);
    for (ObjView* view : {views[0], late[0], views[399], views[350], views[375]}) EXPECT_TRUE(list.Remove(view));
    EXPECT_EQ(list.size(), 47u);
    for (std::size_t i = 351; i < 399; ++i)
        if (i != 375) EXPECT_TRUE(list.Remove(views[i])) << i;
    EXPECT_TRUE(list.empty());
}

TEST_F(HandleListTest, AViewNotListedListedTwiceOrWithAnothersPlaceIsFoundByItself) {
    const std::vector<ObjView*> views = NewViews(3);
    HandleList<ObjView> list;
    EXPECT_FALSE(list.Remove(views[0]));
    list.emplace_back(views[0]);
    list.emplace_back(views[1]);
    // A copy of a view carries the original's place, but is not the original.
    views[2]->HandleListPosition() = views[0]->HandleListPosition();
    EXPECT_FALSE(list.Remove(views[2]));
    EXPECT_EQ(Listed(list), (std::vector<ObjView*>{views[0], views[1]}));
    // Listed twice: it leaves twice.
    list.emplace_back(views[0]);
    EXPECT_TRUE(list.Remove(views[0]));
    EXPECT_TRUE(list.Remove(views[0]));
    EXPECT_FALSE(list.Remove(views[0]));
    EXPECT_EQ(Listed(list), std::vector<ObjView*>{views[1]});
    // A destroyed view stays listed until it is removed or the list is cleared.
    engine::Object::DestroyImmediate(views[1]->gameObject());
    EXPECT_EQ(list.size(), 1u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

}  // namespace
}  // namespace tolvan
