// Construction sites: the build time against the server clock, its skip, the tap road with
// its cooldown, and the removal that stands in for the framework's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "buildings/BuildingStatistics.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "buildings/sites/ConstructionSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "core/events/EventBus.h"
#include "core/events/EventPayload.h"
#include "production/ProductionFixture.h"
#include "protocol/ConstructionSiteSkipRequestModule.h"
#include "protocol/ConstructionSiteSpawnModule.h"
#include "protocol/ConstructionSiteUpdateResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "services/notifications/NotificationTriggerData.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan {
namespace {

using testing::TestIsolation;

constexpr int32_t kCoop = 230301;

// Fixture for site views outside the repair window. SetUp registers one building whose rows cover
// the different build times, and SpawnSite picks a row by copy count and places the start time
// relative to the server clock.
class ConstructionSiteViewTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        // The first copy takes 60 s; the second none; a third has no row before the fourth.
        Record<BuildingDesc>(kCoop, R"({"variants": [{"variant": 1, "size": [2, 2], "Model": {"name": "Coop"}}],
            "scalingProps": [{"count": 0, "buildDuration": 60}, {"count": 1, "buildDuration": 0},
                             {"count": 3, "buildDuration": 30,
                              "buildResources": {"entries": [{"descId": 21001, "amount": 2}]}}]})");
        // The site record itself is empty: what differs between the tests comes from the
        // building's rows and the spawn message.
        site = Record<ConstructionSiteDesc>(230400, "{}");
    }

    // The start is a server time in milliseconds, so callers pass Now() less the time that should
    // have passed. The count chooses the scaling row. Sites that are alive together need different
    // object ids; 70 is only the default.
    ConstructionSiteView* SpawnSite(int32_t count, int64_t start, bool skipped = false, int32_t objId = 70) {
        protocol::ConstructionSiteSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = site->id;
        spawn.position = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.ownerId = kMe;
        spawn.buildingVariant = 1;
        spawn.buildingCount = count;
        spawn.startTime = start;
        spawn.buildTimeSkipped = skipped;
        spawn.buildingDescId = kCoop;
        return dynamic_cast<ConstructionSiteView*>(ObjViewFactory::CreateView(site, objId, spawn).Get());
    }

    std::shared_ptr<ConstructionSiteDesc> site;
};

TEST_F(ConstructionSiteViewTest, ProgressIsTheShareOfTheBuildTimeAndAZeroOrMissingDurationIsDoneAtOnce) {
    const struct {
        const char* name;
        int32_t count;
        // The elapsed time is in milliseconds while the rows give seconds: 15,000 ms of 60 s is a
        // progress of 0.25, and 61,000 ms is capped at 1.
        int64_t elapsedMs;
        bool skipped;
        float progress;
        bool done;
        bool running;
    } cases[] = {
        {"a quarter of 60 s", 0, 15'000, false, 0.25f, false, true},
        {"60 s over", 0, 61'000, false, 1.0f, true, false},
        {"skipped at the spawn", 0, 0, true, 1.0f, true, false},
        {"a row of no build time", 1, 0, false, 1.0f, true, false},
        {"no row for the copy: logged, done", -1, 0, false, 1.0f, true, false},
    };
    // The views of earlier cases stay alive, so each case takes a fresh id, 81 to 85.
    int32_t objId = 80;
    for (const auto& c : cases) {
        int posted = 0;
        // The subscription comes before the spawn because the event is posted while the view is
        // created. A later one would miss it.
        const auto running = TestIsolation::Subscribe(TolvanEvent::BuildDurationRunning,
                                                      EventHandler([&](const EventPayload&) { ++posted; }));
        ConstructionSiteView* view = SpawnSite(c.count, Now() - c.elapsedMs, c.skipped, ++objId);
        ASSERT_NE(view, nullptr) << c.name;
        // A frame runs first, so that the shown progress has been updated when it is read.
        player.RunFrames(1);
        EXPECT_NEAR(view->ShownProgress(), c.progress, 0.01f) << c.name;
        // A plain division would turn 0 ms of a 0 s build time into 0/0, which is NaN. A building
        // without a duration has to count as finished instead.
        EXPECT_FALSE(std::isnan(view->ShownProgress())) << c.name;
        EXPECT_EQ(view->IsInDoneState(), c.done) << c.name;
        // The event is expected only while build time is left. A site that is done at its spawn
        // posts none.
        EXPECT_EQ(posted, c.running ? 1 : 0) << c.name;
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no scaling props row for copy -1"));
}

TEST_F(ConstructionSiteViewTest, TheRunningBuildTimeIsAnnouncedWithWhatIsLeftAndTheBuilding) {
    std::vector<BuildDurationStartedEventData> announced;
    const auto running = TestIsolation::Subscribe(
        TolvanEvent::BuildDurationRunning, EventHandler([&](const EventPayload& data) {
            // A payload of another type gives null and is not recorded, so it would show up as a
            // wrong count below.
            if (const auto* started = data.As<BuildDurationStartedEventData>()) announced.push_back(*started);
        }));
    SpawnSite(0, Now() - 15'000);
    // No frame has run yet, so the announcement belongs to the spawn itself.
    ASSERT_EQ(announced.size(), 1u);
    // 60,000 ms less the 15,000 already passed leaves 45,000. The exact comparison needs a test
    // clock that stands still between the spawn and the event.
    EXPECT_EQ(announced[0].BuildDurationLeft, 45'000);
    ASSERT_NE(announced[0].BuildingDesc, nullptr);
    EXPECT_EQ(announced[0].BuildingDesc->id, kCoop);
}

TEST_F(ConstructionSiteViewTest, ASkipIsAnnouncedOnceAndTheBuyButtonSendsTheSkip) {
    int skips = 0;
    const auto skipped = TestIsolation::Subscribe(TolvanEvent::BuildDurationSkipped,
                                                  EventHandler([&](const EventPayload&) { ++skips; }));
    ConstructionSiteView* view = SpawnSite(0, Now());
    // The request is checked for the message it sends. The announcement is counted after the
    // server's answers have been dispatched.
    view->RequestSkipBuildTime();
    ASSERT_EQ(sender.Sent<protocol::ConstructionSiteSkipRequestModule>().size(), 1u);
    // True marks a skip of the build time. The repair window sends the same message with false
    // when it buys goods.
    EXPECT_TRUE(sender.Sent<protocol::ConstructionSiteSkipRequestModule>().front()->skipBuildDuration);
    // The same answer arrives twice for object 70, the default id of SpawnSite. Only the first one
    // changes the state, so the second must not announce the skip again.
    ObjView::Dispatch(protocol::ConstructionSiteUpdateResponseModule(70, true), 70);
    ObjView::Dispatch(protocol::ConstructionSiteUpdateResponseModule(70, true), 70);
    EXPECT_EQ(skips, 1);
    // The site started just now with 60 s to build, so zero can only come from the skip.
    EXPECT_EQ(view->GetBuildDurationLeftMillis(), 0);
}

TEST_F(ConstructionSiteViewTest, ATapAsksForCompletionOnlyOnceTheTimeIsOverAndNotWithinTheRepairCooldown) {
    // None of the 60 s has passed, so a tap has nothing to complete and sends nothing.
    ConstructionSiteView* growing = SpawnSite(0, Now(), false, 71);
    growing->Interact(nullptr);
    EXPECT_TRUE(sender.Sent<protocol::InteractionRequestModule>().empty());
    ConstructionSiteView* built = SpawnSite(0, Now() - 61'000, false, 72);
    // This site is past its build time just as the ready one below is. The noted request time is
    // the only difference, so it alone holds back the tap.
    built->UpdateRepairRequestTime();
    built->Interact(nullptr);
    EXPECT_TRUE(sender.Sent<protocol::InteractionRequestModule>().empty()) << "within 5000 ms of a request";
    // Site 72 is still in its cooldown while this one answers, so the cooldown belongs to each
    // site and not to all of them together.
    ConstructionSiteView* ready = SpawnSite(0, Now() - 61'000, false, 73);
    ready->Interact(nullptr);
    ASSERT_EQ(sender.Sent<protocol::InteractionRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::InteractionRequestModule>().front()->objId, 73);
    // The row for count 3 takes 30 s and then wants two of item 21001. After 31 s the time is over
    // but the goods are owed, so the site is waiting and not ready.
    ConstructionSiteView* waiting = SpawnSite(3, Now() - 31'000, false, 74);
    EXPECT_TRUE(waiting->IsAcceptingBuildResources());
    // The slots follow the entries and not the amounts: one entry of two items makes one slot.
    EXPECT_EQ(waiting->ResourceUis().size(), 1u) << "one slot per build resource";
    waiting->Interact(nullptr);
    // The count stays at the one request from site 73.
    EXPECT_EQ(sender.Sent<protocol::InteractionRequestModule>().size(), 1u) << "resources go through the repair window";
}

TEST_F(ConstructionSiteViewTest, TheServersRemovalTakesTheSiteOffTheSceneListAndTheCounts) {
    ConstructionSiteView* view = SpawnSite(0, Now());
    // The site counts as a building from its spawn, before it is finished.
    EXPECT_EQ(Game::BuildingStatistics().GetBuildingCount(kCoop), 1);
    // The handle is taken while the view is alive. It serves for the search in the list and later
    // shows whether the object is gone.
    const engine::Handle<ObjView> handle(view);
    ObjViewFactory::DestroyView(70, ObjView::HARD_REMOVE);
    auto& views = Game::ViewsInScene();
    // The list and the count are correct at once, without waiting for a frame.
    EXPECT_EQ(std::find(views.begin(), views.end(), handle), views.end());
    EXPECT_EQ(Game::BuildingStatistics().GetBuildingCount(kCoop), 0);
    // The object itself goes a frame later, and the handle then turns false. The raw view pointer
    // must not be used after the removal.
    player.RunFrames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

TEST(ConstructionSpriteTest, TheSnapshotIsScaledToItsSizeInUnitsAndTheDepthScaleStays) {
    engine::GameObject* root = engine::GameObject::Create("SiteModel");
    auto* renderer = root->AddComponent<engine::SpriteRenderer>();
    // The depth scale of 3 differs from the 1 of the other axes, so a rescale that overwrote it
    // would be noticed.
    renderer->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 3.0f));
    auto* sprite = root->AddComponent<ConstructionSprite>();
    sprite->Renderer = engine::Handle<engine::SpriteRenderer>(renderer);
    sprite->ScaleInUnits = engine::Vector2(1.0f, 1.5f);
    sprite->Rescale();  // no sprite yet: nothing changes
    EXPECT_EQ(renderer->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 3.0f));
    auto snapshot = std::make_shared<engine::Sprite>();
    snapshot->rect = engine::Rect(0.0f, 0.0f, 200.0f, 200.0f);  // 2 x 2 units at 100 pixels a unit
    // Setting the sprite rescales by itself, with no further call to Rescale.
    sprite->SetSprite(snapshot);
    EXPECT_EQ(renderer->sprite, snapshot);
    // The wanted size is divided by the sprite's own size: 1.0 / 2 = 0.5 across and 1.5 / 2 = 0.75
    // up, while the depth stays 3.
    EXPECT_EQ(renderer->transform()->localScale(), engine::Vector3(0.5f, 0.75f, 3.0f));
    // This test runs no frames, so the object is destroyed at once.
    engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace tolvan
