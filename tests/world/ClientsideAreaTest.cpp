// Client-side trigger circles and travel posts: map exits that fire once and travel nowhere, and
// the direction bubble a pending invitation puts on a post.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "client/ports/WorldObjectWindows.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "support/RecordingTravel.h"
#include "support/ScopedPort.h"
#include "world/views/MapExitArea.h"
#include "world/views/MatchmakeTravelPost.h"

namespace tolvan {
namespace {

constexpr int32_t kVillage = 210017;
constexpr int32_t kForest = 210030;

// Holds the own farmer and the objects a test places. No frame loop runs here, so a test moves the
// farmer and calls Update itself.
class ClientsideAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // Travel goes to a recorder, so a test can prove that none was asked for by finding
        // travelledTo empty.
        Game::InstallTravel(&travel);
        farmer = engine::GameObject::Create("Me");
        Game::Me() = engine::Handle<FarmerView>(farmer->AddComponent<FarmerView>());
    }
    // What Game holds is cleared first: the handle before the farmer is destroyed, and the travel
    // pointer before the recorder goes with the fixture. A test that destroys one of its objects
    // itself must also take it out of created, or it would be destroyed twice here.
    void TearDown() override {
        Game::Me().Reset();
        Game::InstallTravel(nullptr);
        for (engine::GameObject* object : created) engine::Object::DestroyImmediate(object);
        engine::Object::DestroyImmediate(farmer);
    }

    MapExitArea* Exit(int32_t group, float x, float radius) {
        engine::GameObject* object = engine::GameObject::Create("Exit");
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        // Group and radius are set after the component is added, and before the test's first
        // Update.
        auto* exit = object->AddComponent<MapExitArea>();
        exit->sceneGroupDescId = group;
        exit->radius = radius;
        created.push_back(object);
        return exit;
    }
    MatchmakeTravelPost* Post(int32_t group) {
        engine::GameObject* object = engine::GameObject::Create("Post");
        auto* post = object->AddComponent<MatchmakeTravelPost>();
        post->sceneGroupDescId = group;
        created.push_back(object);
        return post;
    }
    void WalkTo(float x) { farmer->transform()->SetPosition({x, 0.0f, 0.0f}); }

    testing::RecordingTravel travel;
    engine::GameObject* farmer = nullptr;
    std::vector<engine::GameObject*> created;
};

// Walking into an exit used to ask for the travel; the world map is the way out.
TEST_F(ClientsideAreaTest, AMapExitFiresOnceAndTravelsNowhere) {
    MapExitArea* exit = Exit(kVillage, 10.0f, 2.0f);
    // The exit covers x from 8 to 12. The farmer is outside at 0, inside at 8.5, outside again,
    // then inside at 9 and 10, so the circle is entered twice. Update follows each step, since an
    // unseen position counts for nothing.
    for (const float x : {0.0f, 8.5f, 0.0f, 9.0f, 10.0f}) {
        WalkTo(x);
        exit->Update();
    }
    EXPECT_TRUE(exit->HasFired());
    EXPECT_TRUE(travel.travelledTo.empty());
    // Tells about the last position, x = 10, not about the firing.
    EXPECT_TRUE(exit->IsInside());
}

TEST_F(ClientsideAreaTest, AFarmerWhoAppearsInsideFiresInTheFirstFrame) {
    // The farmer is placed before the exit exists, so no step from outside to inside is ever seen.
    // Being inside at the first Update has to be enough.
    WalkTo(10.0f);
    MapExitArea* exit = Exit(kVillage, 10.0f, 2.0f);
    exit->Update();
    EXPECT_TRUE(exit->HasFired());
    EXPECT_TRUE(travel.travelledTo.empty());
}

TEST_F(ClientsideAreaTest, NothingFiresWithoutTheOwnFarmer) {
    MapExitArea* exit = Exit(kVillage, 0.0f, 2.0f);
    // Only the handle is emptied; the farmer object lives until TearDown. Update has to cope with
    // having nobody to measure.
    Game::Me().Reset();
    exit->Update();
    EXPECT_FALSE(exit->HasFired());
    EXPECT_TRUE(travel.travelledTo.empty());
}

TEST_F(ClientsideAreaTest, ExitsAreFoundByTheirSceneGroupInCreationOrder) {
    // Two exits share this scene group, and Find gives the one created first.
    MapExitArea* first = Exit(kVillage, 0.0f, 1.0f);
    Exit(kVillage, 5.0f, 1.0f);
    MapExitArea* forest = Exit(kForest, 9.0f, 1.0f);
    EXPECT_EQ(MapExitArea::Find(kVillage), first);
    EXPECT_EQ(MapExitArea::Find(kForest), forest);
    // No exit has this group, so the result is null and not the nearest or first exit.
    EXPECT_EQ(MapExitArea::Find(210001), nullptr);
    engine::Object::DestroyImmediate(first->gameObject());
    // The first exit's object is at the front of created. It was just destroyed, so it must leave
    // the list before TearDown walks it.
    created.erase(created.begin());
    // With the first exit gone, Find has to move on to the second one of the same group and not
    // return the old pointer.
    EXPECT_NE(MapExitArea::Find(kVillage), nullptr);
    EXPECT_NE(MapExitArea::Find(kVillage), first);
}

// A tap used to travel at once; it opens the friend list for the post's zone instead.
TEST_F(ClientsideAreaTest, ATapOnATravelPostOpensTheFriendListForItsZone) {
    MatchmakeTravelPost* post = Post(kForest);
    // Stands in for the windows and notes each request. The info panel stays optional here, so
    // that "not given" can be told from false.
    struct RecordingList final : WorldObjectWindows {
        struct Opened {
            int32_t group;
            bool expedition;
            std::optional<bool> infoPanel;
        };
        std::vector<Opened> opened;
        bool OpenMatchmakingFriendlist(int32_t group, bool expedition, std::optional<bool> infoPanel,
                                       engine::Transform* /*under*/) override {
            opened.push_back({group, expedition, infoPanel});
            return true;
        }
    } windows;
    // Declared after the windows it points to, so it is destroyed before them.
    testing::ScopedPort<IWorldObjectWindows> shownBy(&windows);
    engine::PointerEventData click;
    post->OnPointerClick(click);
    // An ASSERT, because the lines below read the first entry.
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].group, kForest);
    EXPECT_FALSE(windows.opened[0].expedition);
    EXPECT_FALSE(windows.opened[0].infoPanel.has_value());
    EXPECT_TRUE(travel.travelledTo.empty());
}

TEST_F(ClientsideAreaTest, ATravelPostShowsOneBubbleForAnInvitationToItsZone) {
    MatchmakeTravelPost* post = Post(kForest);
    // The direction bubbles belong to the window manager, which this fixture has not.
    struct ChildBubble final : WorldObjectWindows {
        // The bubble becomes a child of the post, which lets the child count below stand for the
        // number of bubbles.
        engine::GameObject* TravelPostBubble(MatchmakeTravelPost& at) override {
            return engine::GameObject::Create("Bubble", at.transform());
        }
    } bubbles;
    testing::ScopedPort<IWorldObjectWindows> shownBy(&bubbles);
    EventBus& bus = Game::EventBus();
    // The result is checked on the very next line, so the event has to be handled before Post
    // returns.
    bus.Post(TolvanEvent::FriendAZInviteRecieved, kVillage);
    EXPECT_EQ(post->TravelBubble(), nullptr) << "another zone";
    bus.Post(TolvanEvent::FriendAZInviteRecieved, kForest);
    engine::GameObject* bubble = post->TravelBubble();
    ASSERT_NE(bubble, nullptr);
    // A repeated invitation keeps the bubble that is there: the pointer stays the same and the
    // post still has one child.
    bus.Post(TolvanEvent::FriendAZInviteRecieved, kForest);
    EXPECT_EQ(post->TravelBubble(), bubble);
    EXPECT_EQ(post->transform()->childCount(), 1);
    // The event names no zone, and the post takes its bubble down all the same.
    bus.Post(TolvanEvent::FriendAZInvitePopupClosed);
    EXPECT_EQ(post->TravelBubble(), nullptr);
    bus.Post(TolvanEvent::FriendAZInviteRecieved, kForest);
    EXPECT_NE(post->TravelBubble(), nullptr) << "the next invitation makes a new bubble";
}

}  // namespace
}  // namespace tolvan
