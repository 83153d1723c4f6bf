// Direction markers: where they sit and point, when they show, what a tap on them does, and
// the farmer head pictures they carry.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "BubbleTestSupport.h"
#include "avatars/FarmerView.h"
#include "support/SnapshotRig.h"
#include "ui/bubbles/DirectionBubbleBehaviours.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "world/views/ObjViewRegistry.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Spawns direction markers for farmers, views and bare transforms, moves the targets about and
// checks the markers after a step. The template here gives a marker the parts its fields point to
// by path, and the fixture registers it before anything is spawned. The manager owns the list of
// markers, while behaviours added to it decide which views deserve one. A marker works out its own
// visibility, edge position and angle from where its target stands. Several tests set the own
// farmer in shared game state and must clear it again at the end.
nlohmann::json MarkerTemplate() {
    return {{"name", "DirectionBubbleUi"},
            {"transform", {{"$type", "Engine.RectTransform"}}},
            {"components",
             {{{"$type", "Tolvan.DirectionBubbleUi"},
               {"bubbleGroup", {{"$path", "Group"}}},
               {"contentRect", {{"$path", "Content"}}},
               {"icon", {{"$path", "Content/Icon"}}},
               {"clickTrigger", {{"$path", ""}}}},
              {{"$type", "Engine.EventTrigger"}}}},
            {"children",
             {Part("Group", ""),
              {{"name", "Content"},
               {"transform", {{"$type", "Engine.RectTransform"}}},
               {"children", {Part("Icon", "Engine.Image")}}}}}};
}

class DirectionBubblesTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        // Registered before the manager is fetched, so the template is in place for the first
        // marker that is spawned.
        templates["Bubbles.DirectionBubbleUi"] = MarkerTemplate();
        directions = Catalogue().DirectionBubblesManagerUi.Instance().Get();
        ASSERT_NE(directions, nullptr);
    }
    FarmerView* MakeFarmer(const char* name, Vector3 at, int32_t objectId) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        // The head mesh gives the picture test something to photograph; the other tests need just
        // the position and the id.
        AddMeshChild(object, "Head", SphereMesh(0.5f, 64));
        auto* farmer = object->AddComponent<FarmerView>();
        farmer->ObjectId = objectId;
        return farmer;
    }

    DirectionBubblesManagerUi* directions = nullptr;
};

struct MarkerClipCase {
    Vector2 viewport;
    Vector2 clipped;
    float angle;
};

TEST_F(DirectionBubblesTest, MarkersClipToTheirRectangleAndPointWithoutWrappingTheAngle) {
    // Measured from the screen centre, the limits are 0.42 right, 0.4 left, 0.44 up and 0.4 down.
    // The angle is the mathematical direction less 270 degrees: right is 0 - 270 = -270, up is 90
    // - 270 = -180, left is 180 - 270 = -90 and down is -90 - 270 = -360. The results stay
    // unwrapped, so down is not 0.
    const std::vector<MarkerClipCase> cases = {
        {{3.0f, 0.5f}, {0.42f, 0.0f}, -270.0f},   // right: 92 % of the width
        {{0.5f, -1.0f}, {0.0f, -0.4f}, -360.0f},  // below
        {{0.5f, 1.7f}, {0.0f, 0.44f}, -180.0f},   // above
        {{-1.0f, 0.5f}, {-0.4f, 0.0f}, -90.0f},   // left
    };
    for (const MarkerClipCase& c : cases) {
        // ClipPosition works with offsets from the centre, so viewport (3, 0.5) goes in as (2.5,
        // 0) and comes out as (0.42, 0).
        const Vector2 p = DirectionBubbleUi::ClipPosition(c.viewport - Vector2(0.5f, 0.5f));
        EXPECT_NEAR(p.x, c.clipped.x, 1e-4f);
        EXPECT_NEAR(p.y, c.clipped.y, 1e-4f);
        EXPECT_NEAR(DirectionBubbleUi::PointerAngle(p), c.angle, 0.01f);
    }
}

TEST_F(DirectionBubblesTest, AnOffScreenMarkerShowsExactlyWhileItsFarmerIsOffScreenAndSitsAtTheEdge) {
    FarmerView* friendFarmer = MakeFarmer("Friend", Vector3(1, 1, 0), 12);
    DirectionBubbleUi* marker = directions->SpawnDirectionBubble(friendFarmer, true);
    ASSERT_NE(marker, nullptr);
    Step();
    EXPECT_FALSE(marker->BubbleVisible);
    // The expected viewport x of 3 means a visible width of 16/9 * 10 world units: 44.4 / 17.8 +
    // 0.5 = 3.
    friendFarmer->transform()->SetPosition(Vector3(16.0f / 9.0f * 25.0f, 0, 0));  // viewport (3, 0.5)
    Step();
    EXPECT_TRUE(marker->BubbleVisible);
    // The clipped offset 0.42 plus the centre 0.5 is 0.92 of the width, or 1766.4 pixels; the
    // height stays in the middle.
    EXPECT_NEAR(marker->transform()->position().x, 0.92f * 1920.0f, 0.5f);
    EXPECT_NEAR(marker->transform()->position().y, 540.0f, 0.5f);
    EXPECT_NEAR(marker->bubbleGroup->localEulerAngles().z, 90.0f, 0.01f) << "-270 degrees";
    friendFarmer->transform()->SetPosition(Vector3(0, 0, 0));
    Step();
    EXPECT_FALSE(marker->BubbleVisible);
}

TEST_F(DirectionBubblesTest, AMarkerWithAViewHidesNearTheOwnFarmerAndOneWithoutAViewNever) {
    FarmerView* me = MakeFarmer("Me", Vector3(0, 0, 0), 1);
    Game::Me() = engine::Handle<FarmerView>(me);
    ObjView* post = MakeView("TravelPost", Vector3(1, 0, 0));
    DirectionBubbleUi* viewMarker = directions->SpawnDirectionBubble(post, false);
    // Passes a null view with the same transform, so both markers follow one point and differ only
    // in having a view.
    DirectionBubbleUi* pointMarker = directions->SpawnDirectionBubble(nullptr, post->transform(), false);
    Step();
    EXPECT_FALSE(viewMarker->BubbleVisible) << "closer than 2.5";
    EXPECT_TRUE(pointMarker->BubbleVisible) << "no view: however near";
    // Three units away is beyond the limit of 2.5, so the marker with a view comes back.
    post->transform()->SetPosition(Vector3(3, 0, 0));
    Step();
    EXPECT_TRUE(viewMarker->BubbleVisible);
    // The own farmer is shared state, so it is cleared before another test can measure distances
    // from it.
    Game::Me() = {};
}

TEST_F(DirectionBubblesTest, AMarkerWhoseTargetIsGoneRemovesItselfASecondLater) {
    ObjView* post = MakeView("TravelPost", Vector3(30, 0, 0));
    DirectionBubbleUi* marker = directions->SpawnDirectionBubble(post, false);
    // Tells the removal of the marker from its destruction: it leaves the manager's list first,
    // while its object lives on for up to a second.
    const engine::Handle<DirectionBubbleUi> alive(marker);
    engine::Object::Destroy(post->gameObject());
    Step();
    Step();
    EXPECT_TRUE(alive);
    EXPECT_TRUE(marker->IsRemoved());
    EXPECT_TRUE(directions->Bubbles().empty());
    Run(1.0);
    EXPECT_FALSE(alive);
}

TEST_F(DirectionBubblesTest, ATapOnAMarkerOfAnObjectTapsTheObject) {
    struct Counting : ObjView {
        // A tap is accepted at any time here, so the count shows whether the marker passed it on.
        bool IsTapValid() const override { return true; }
        void OnTap() override { ++taps; }
        int taps = 0;
    };
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<Counting>();
    DirectionBubbleUi* marker = directions->SpawnDirectionBubble(gate, false);
    engine::PointerEventData click;
    // The click enters through the marker's event trigger, as a real one would, and must reach the
    // object exactly once.
    marker->GetComponent<engine::EventTrigger>()->OnPointerClick(click);
    EXPECT_EQ(gate->taps, 1);
}

// The nearest views of the tracked kinds get the markers; a marker that is no longer needed
// moves to the view that came in, and a failed condition takes every marker away.
TEST_F(DirectionBubblesTest, TheClosestObjectsKeepTheMarkersAndAFailedConditionEndsThem) {
    FarmerView* me = MakeFarmer("Me", Vector3(0, 0, 0), 1);
    Game::Me() = engine::Handle<FarmerView>(me);
    auto tree = std::make_shared<ObjDesc>();
    tree->id = 7001;
    auto rock = std::make_shared<ObjDesc>();
    rock->id = 7002;
    std::vector<ObjView*> views;
    // Distances from the own farmer are 1, 5 and 3. With two markers to give, the tree at 1 and
    // the rock at 3 get them and the tree at 5 goes without.
    for (const auto& [id, x, desc] : {std::tuple{41, 1.0f, tree}, std::tuple{42, 5.0f, tree}, std::tuple{43, 3.0f, rock}}) {
        ObjView* view = MakeView("View", Vector3(x, 0, 0));
        // The desc is set before the view is registered, because the tracker picks views by desc
        // id.
        view->ObjDesc = desc;
        ObjViewRegistry::Instance().RegisterView(id, view);
        views.push_back(view);
    }
    bool wanted = true;
    // The condition holds a reference to the local flag, so the tracker must not be asked again
    // once this test has returned.
    auto tracker = std::make_shared<DirectionBubbleBehaviourTrackClosestObjects>(
        *directions, std::vector<int32_t>{7001, 7002}, 2, [&wanted] { return wanted; });
    directions->AddBubbleBehaviour(tracker);
    // Skips markers already marked as removed and sorts by address, since the order of the markers
    // does not matter here.
    const auto targets = [&] {
        std::vector<ObjView*> shown;
        for (DirectionBubbleUi* bubble : directions->Bubbles())
            if (!bubble->IsRemoved()) shown.push_back(bubble->TargetView.Get());
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    const auto sorted = [](std::vector<ObjView*> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(targets(), sorted({views[0], views[2]}));
    // The list keeps all three candidates, not just the two with markers, and stores squared
    // distances: the nearest has 1 * 1 = 1.
    ASSERT_EQ(tracker->closestHarvestableObjViews.size(), 3u);
    EXPECT_EQ(tracker->closestHarvestableObjViews[0].SqrDistance, 1.0f);

    // Remembers the marker object on the rock, to show later that it was given a new target
    // instead of being replaced.
    DirectionBubbleUi* onRock = nullptr;
    for (DirectionBubbleUi* bubble : directions->Bubbles())
        if (bubble->TargetView.Get() == views[2]) onRock = bubble;
    // The distances become 1, 0.5 and 3, so the rock is now the farthest and loses its place.
    views[1]->transform()->SetPosition(Vector3(0.5f, 0, 0));
    Step();
    EXPECT_EQ(targets(), sorted({views[0], views[1]}));
    EXPECT_EQ(onRock->TargetView.Get(), views[1]) << "the rock's marker moved to the tree that came near";

    wanted = false;
    Step();
    EXPECT_TRUE(targets().empty());
    // Drops the tracker before the flag it refers to goes out of scope and before the views are
    // destroyed.
    directions->ClearBubbleBehaviours();
    Game::Me() = {};
    ObjViewRegistry::Instance().DestroyAllViews();
}

// A farmer's looks change, so every marker takes a fresh head picture and none is kept.
TEST_F(DirectionBubblesTest, AFarmersMarkerTakesAFreshHeadPictureEveryTime) {
    // The rigs must be installed before the first farmer marker is spawned, as the picture is
    // taken during the spawn.
    InstallSnapshotRigs();
    FarmerView* friendFarmer = MakeFarmer("Friend", Vector3(30, 0, 0), 12);
    DirectionBubbleUi* marker = directions->SpawnDirectionBubble(friendFarmer, true);
    ASSERT_NE(marker->MainIcon(), nullptr);
    // Held weakly, so the test itself does not keep the replaced picture alive and spoil the check
    // that it expires.
    const std::weak_ptr<engine::Sprite> old = marker->MainIcon();
    DirectionBubbleUi* second = directions->SpawnDirectionBubble(friendFarmer, true);
    ASSERT_NE(second->MainIcon(), nullptr);
    EXPECT_NE(second->MainIcon(), marker->MainIcon()) << "a picture per call, not one per farmer";
    // Destroyed at once, so that one marker is left for the update that follows.
    engine::Object::DestroyImmediate(second->gameObject());

    directions->UpdateBubbleIcon(marker, friendFarmer);
    ASSERT_NE(marker->MainIcon(), nullptr);
    EXPECT_NE(marker->MainIcon(), old.lock()) << "new looks, new picture";
    EXPECT_TRUE(old.expired()) << "the replaced picture is let go";
    // Marker pictures bypass the icon cache; a cached one would go on showing old looks.
    EXPECT_EQ(directions->CachedIcons(), 0u);
}

}  // namespace
}  // namespace tolvan::testing
