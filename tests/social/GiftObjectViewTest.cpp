// Gifts share the scene's gift spawn points first come first served and give them back when
// they go; a tap on the own farm claims a gift only when the storage has room for what its
// reward pool may hold.

#include "social/GiftObjectView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventSubscription.h"
#include "economy/PlayerExp.h"
#include "economy/records/RewardPoolDesc.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "production/Storage.h"
#include "protocol/GiftClaimRequestModule.h"
#include "protocol/GiftObjectSpawnModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/records/ItemDesc.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks how gifts share a queue of spawn points and when a tap turns into a claim, using a scene
// whose ownership a test can switch. The queue and its init flag are static members of
// GiftObjectView, so they outlive a test and the fixture resets them before and after each one. A
// gift takes its point while handling the spawn message and hands it back when it is removed or
// destroyed. The claim tests add a reward pool and a storage on top, and read the outcome from the
// recorded requests and the storage-full event.
class OwnOrOtherScene : public SceneView {
public:
    bool mine = true;
    bool IsMyScene() const override { return mine; }
};

constexpr int32_t kWheat = 20001;
constexpr int32_t kPool = 70101;
constexpr int32_t kGiftingConfig = 130016;

class GiftObjectViewTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared before any gift exists, so the first gift of the test finds the points created
        // below and not those of an earlier test.
        GiftObjectView::availableSpawnpoints.clear();
        GiftObjectView::spawnpointsInit = false;
        scene = GameObject::Create("Farm")->AddComponent<OwnOrOtherScene>();
        Game::GameLevel() = engine::Handle<SceneView>(scene);
        GameObject* points = GameObject::Create("Gifts");
        points->SetTag(GiftObjectView::SpawnpointTag);
        // The two points differ only in x, which is why x alone is enough to tell which one a gift
        // got.
        for (float x : {1.0f, 2.0f}) GameObject::Create("Point", points->transform())->transform()->SetPosition({x, 0, 5});
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        // The sender is installed by address and is a member of this fixture, so it has to be
        // withdrawn before the fixture goes.
        ModuleSender::Uninstall(&sender);
        Game::GameLevel().Reset();
        GiftObjectView::availableSpawnpoints.clear();
        GiftObjectView::spawnpointsInit = false;
        EngineTest::TearDown();
    }
    static GiftObjectView* Gift(int32_t giftId) {
        auto* gift = GameObject::Create("Gift")->AddComponent<GiftObjectView>();
        protocol::GiftObjectSpawnModule spawn;
        spawn.objId = 900 + giftId;
        spawn.giftId = giftId;
        spawn.sourcePlayerId = 77;
        spawn.sourcePlayerName = "Mia";
        spawn.position = protocol::Vector3fModule(9.0f, 0.0f, 9.0f);
        // Placed before the sync, because the sync moves a gift that gets a point; setting the
        // position afterwards would undo that move. A gift without a point can then be recognised
        // by still standing at 9, 0, 9.
        gift->transform()->SetPosition({9, 0, 9});
        gift->OnStateSync(spawn);
        return gift;
    }
    // Turns a gift without a point into an empty optional, so a test can compare both outcomes in
    // the same way and never reads x from a missing point.
    static std::optional<float> PointX(const GiftObjectView* gift) {
        return gift->Spawnpoint() ? std::optional<float>(gift->Spawnpoint()->x) : std::nullopt;
    }

    OwnOrOtherScene* scene = nullptr;
    testing::RecordingModuleSender sender;
};

TEST_F(GiftObjectViewTest, GiftsTakeTheSpawnPointsInTurnAndGiveThemBackWhenTheyGo) {
    testing::LogCapture log;
    GiftObjectView* first = Gift(1);
    GiftObjectView* second = Gift(2);
    GiftObjectView* third = Gift(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Found 2 spawnpoints for gifts"));
    EXPECT_EQ(PointX(first), 1.0f);
    EXPECT_EQ(first->transform()->position(), Vector3(1, 0, 5));
    EXPECT_EQ(PointX(second), 2.0f);
    EXPECT_EQ(PointX(third), std::nullopt);
    EXPECT_EQ(third->transform()->position(), Vector3(9, 0, 9)) << "no point left: it stays where it spawned";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No valid spawnpoint found while spawning gift object"));
    EXPECT_EQ(first->GiftId, 1);
    EXPECT_EQ(first->SourcePlayerName, "Mia");

    // The two ways for a gift to go, each of which has to return the point. Point 1 comes back
    // before point 2, so the queue hands them out in that order again.
    first->Remove(0);
    engine::Object::DestroyImmediate(second->gameObject());
    GiftObjectView* fourth = Gift(4);
    GiftObjectView* fifth = Gift(5);
    EXPECT_EQ(PointX(fourth), 1.0f) << "the point given back first is taken first";
    EXPECT_EQ(PointX(fifth), 2.0f);
    // Two points returned and two taken leave nothing; a point returned twice would still be
    // waiting here.
    EXPECT_TRUE(GiftObjectView::availableSpawnpoints.empty()) << "each point was given back once";
}

TEST_F(GiftObjectViewTest, ANewSceneRebuildsTheQueueWithItsFirstGift) {
    Gift(1);
    Gift(2);
    EXPECT_TRUE(GiftObjectView::availableSpawnpoints.empty());
    // The gifts of the first scene are still alive and hold both points, so the third gift can get
    // point 1 only if the change of scene made the queue fill anew.
    Game::GameLevel() = engine::Handle<SceneView>(GameObject::Create("House")->AddComponent<OwnOrOtherScene>());
    EXPECT_EQ(PointX(Gift(3)), 1.0f);
}

class GiftClaimTest : public GiftObjectViewTest {
protected:
    void SetUp() override {
        GiftObjectViewTest::SetUp();
        // The front end may already exist from an earlier test and is then reused, so the records
        // registered below have to be taken out again in TearDown.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& designDb = FrontEnd::Instance()->DesignDB();
        auto wheat = std::make_shared<ItemDesc>();
        wheat->id = kWheat;
        designDb.Register(wheat);
        auto pool = std::make_shared<RewardPoolDesc>();
        pool->id = kPool;
        RewardPoolEntry entry;
        entry.descId = kWheat;
        entry.weight = 1.0f;
        entry.minAmount = 1;
        // The pool can give up to two wheat, so 10 stored items leave ample room below the limit
        // of 50 and 50 stored items leave none.
        entry.maxAmount = 2;
        entry.maxLevel = 99;
        pool->entries = {entry};
        designDb.Register(pool);
        auto config = std::make_shared<GiftingConfigDesc>();
        config->id = kGiftingConfig;
        // The records are linked by id: the config names the pool and the pool names the wheat, so
        // all three have to be registered for a claim to be judged.
        config->rewardsByLevel = {{1, 3, kPool}};
        designDb.Register(config);
    }
    void TearDown() override {
        // Empties the storage, which is global, so that no wheat is left in it once its record is
        // unregistered.
        Game::Items().Update({}, 0, 0);
        GiftClaimTest::Unregister();
        GiftObjectViewTest::TearDown();
    }
    static void Unregister() {
        DesignDB& designDb = FrontEnd::Instance()->DesignDB();
        for (int32_t id : {kWheat, kPool, kGiftingConfig}) designDb.Unregister(id);
    }
};

TEST_F(GiftClaimTest, OnTheOwnFarmAGiftIsClaimedWhenTheStorageHasRoomElseTheStorageIsFull) {
    struct Case {
        const char* what;
        bool ownScene;
        int stored;
        int claims;
        int fullToasts;
    };
    const Case cases[] = {
        {"room in the storage", true, 10, 1, 0},
        {"a full storage", true, 50, 0, 1},
        {"a friend's farm", false, 10, 0, 0},
    };
    for (const Case& c : cases) {
        // The friend's farm has the same free room as the first case, so only the ownership of the
        // scene can keep the claim from being sent.
        scene->mine = c.ownScene;
        Game::Items().Update({{kWheat, c.stored}}, 50, 0);
        int fullToasts = 0;
        EventSubscription full = EventSubscription::Listen<TolvanEvent::OnStorageFull>(
            Game::EventBus(), [&fullToasts](const std::shared_ptr<ObjDesc>&) { ++fullToasts; });
        // The sender keeps its requests across the cases, so only the growth counts: the full
        // storage starts with one request from the case before and must still have one afterwards.
        const std::size_t before = sender.Sent<protocol::GiftClaimRequestModule>().size();
        GiftObjectView* gift = Gift(8);
        gift->Interact(nullptr);
        const auto claims = sender.Sent<protocol::GiftClaimRequestModule>();
        EXPECT_EQ(static_cast<int>(claims.size() - before), c.claims) << c.what;
        // Guards back(), which must not be called on an empty list, and skips the id check when
        // this case sent nothing.
        if (claims.size() > before) EXPECT_EQ(claims.back()->giftId, 8);
        EXPECT_EQ(fullToasts, c.fullToasts) << c.what;
        // Gives the spawn point back, since three cases would otherwise use up the two points.
        engine::Object::DestroyImmediate(gift->gameObject());
    }
}

}  // namespace
}  // namespace tolvan
