// Enemies: the own farmer exactly at the record's radius is out of reach, just inside it is
// hit (the farmer reports at most one hit a second); the attack plays once per approach,
// not every frame of the stay; a mood the client does not know is logged and changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "avatars/FarmerView.h"
#include "engine/ui/UiPresenter.h"
#include "npc/enemies/EnemyDesc.h"
#include "npc/enemies/EnemyView.h"
#include "production/ProductionFixture.h"
#include "protocol/ClientCollisionRequestModule.h"
#include "protocol/EnemySpawnModule.h"

namespace tolvan {
namespace {

// Stands the farmer at chosen distances on the x axis from an enemy with radius 2 at the origin,
// runs frames, and counts what follows. Hits are the collision requests in the recording sender,
// and attacks are lines in the text that the UI presenter writes. A move takes effect only once
// frames have run. Both counts add up over a whole case, so each expectation is a running total.
class EnemyViewTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        engine::UiPresenter::Reset();
        engine::UiPresenter::Enable(shown);
        farmer = engine::GameObject::Create("Me");
        me = farmer->AddComponent<FarmerView>();
        me->PlayerId = kMe;
        Game::Me() = engine::Handle<FarmerView>(me);
        auto desc = Record<EnemyDesc>(280101, R"({"radius": 2.0})");
        protocol::EnemySpawnModule spawn;
        spawn.objId = 71;
        spawn.descId = desc->id;
        spawn.position = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        // The factory picks the view's type from the record, and the cast gives null if it is not
        // an enemy, which the assertion below turns into a clear failure.
        enemy = dynamic_cast<EnemyView*>(ObjViewFactory::CreateView(desc, 71, spawn).Get());
        ASSERT_NE(enemy, nullptr);
    }
    void TearDown() override {
        // The presenter writes into a stream that belongs to the fixture, so it is switched off
        // before that stream is destroyed.
        engine::UiPresenter::Disable();
        engine::UiPresenter::Reset();
        Game::Me().Reset();
        engine::Object::DestroyImmediate(farmer);
        ProductionFixture::TearDown();
    }
    void StandAt(float x) { farmer->transform()->SetPosition({x, 0.0f, 0.0f}); }
    size_t Hits() const { return sender.Sent<protocol::ClientCollisionRequestModule>().size(); }
    size_t Attacks() {
        // Output still waiting has to be presented first, or the newest attack would be missing
        // from the text.
        engine::UiPresenter::PresentFrame();
        const std::string text = shown.str();
        size_t count = 0;
        for (size_t at = text.find("attacks the farmer"); at != std::string::npos;
             at = text.find("attacks the farmer", at + 1))
            ++count;
        return count;
    }

    std::ostringstream shown;
    engine::GameObject* farmer = nullptr;
    FarmerView* me = nullptr;
    EnemyView* enemy = nullptr;
};

TEST_F(EnemyViewTest, TheFarmerAtTheRadiusIsOutOfReachAndJustInsideIsHit) {
    const struct {
        float x;
        bool hit;
    } cases[] = {{2.0f, false}, {2.5f, false}, {1.99f, true}};
    for (const auto& c : cases) {
        StandAt(c.x);
        player.RunFrames(1);
        EXPECT_EQ(enemy->IsFarmerInRange(), c.hit) << c.x;
        EXPECT_EQ(Hits(), c.hit ? 1u : 0u) << c.x;
    }
}

TEST_F(EnemyViewTest, TheAttackPlaysOncePerApproachAndTheFarmerReportsAtMostAHitASecond) {
    StandAt(1.0f);
    player.RunFrames(15);  // half a second inside
    EXPECT_EQ(Attacks(), 1u);
    EXPECT_EQ(Hits(), 1u);
    // Thirty frames make a second. The first hit falls on entry and the second about a second
    // later, so 45 frames, or 1.5 s, give two hits but still one attack.
    player.RunFrames(30);  // another second inside
    EXPECT_EQ(Attacks(), 1u);
    EXPECT_EQ(Hits(), 2u);
    // One frame out of range is enough to end the approach, so stepping back in plays the attack a
    // second time.
    StandAt(5.0f);
    player.RunFrames(1);
    StandAt(1.0f);
    player.RunFrames(1);
    EXPECT_EQ(Attacks(), 2u);
}

TEST_F(EnemyViewTest, AnUnknownMoodIsLoggedAndChangesNothing) {
    // The cast forces in a value that the status handling has no case for, as a server could send
    // one.
    enemy->EnemyStatusChangeResponseModule(71, static_cast<EnemyView::EnemyStatus>(5));
    EXPECT_TRUE(log.AnyContains("ChangeEnemyStatus(): Non-handled status change."));
    EXPECT_EQ(enemy->AggroBubble(), nullptr);
    EXPECT_EQ(Attacks(), 0u);
}

}  // namespace
}  // namespace tolvan
