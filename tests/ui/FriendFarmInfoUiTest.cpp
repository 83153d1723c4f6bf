// The panel about the friend whose farm is visited: filled a frame after the sync from the
// farm's owner (with the owner's portrait), and following that owner's level.

#include "ui/hud/FriendFarmInfoUi.h"

#include <optional>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "core/Flag.h"
#include "core/events/EventBus.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "ui/HudTestSupport.h"
#include "world/views/FarmView.h"
#include "world/views/IFarmOwners.h"

namespace tolvan {
namespace {

// A fake friend lookup, installed through a scoped port, feeds the panel, so no real friend list
// is needed. The panel is built first, then the sync flag is set, and its texts are read after
// further frames. Later changes reach it as level events on the event bus, which are checked
// without a step in between. The flag and the current level are shared by all tests and are
// cleared after each one.
constexpr int64_t kFriend = 501;

struct Owners final : IFarmOwners {
    std::string MyName() const override { return "Me"; }
    int32_t MyLevel() const override { return 6; }
    std::optional<protocol::FriendModule> FindFriend(int64_t playerId) const override {
        protocol::FriendModule entry;
        entry.playerId = playerId;
        entry.name = playerId == kFriend ? "Farah" : "Stand-in";
        entry.level = playerId == kFriend ? 11 : 4;
        return entry;
    }
};

class FriendFarmInfoUiTest : public testing::HudTest {
protected:
    void TearDown() override {
        // Both values outlive the fixture, so a flag left set or a level left in place would
        // change how the next test starts.
        Game::IsSceneSyncCompleted().Unset();
        Game::GameLevel().Reset();
        HudTest::TearDown();
    }
    FriendFarmInfoUi* Panel() {
        const nlohmann::json text = {{{"$type", "Engine.Text"}, {"text", ""}}};
        const engine::Template panel(nlohmann::json{
            {"name", "FriendFarmInfoUi"},
            {"components",
             {{{"$type", "Tolvan.FriendFarmInfoUi"},
               {"friendName", {{"$path", "Name"}}},
               {"friendLevel", {{"$path", "Level"}}},
               {"portrait", {{"$path", "Portrait"}}}}}},
            {"children",
             {{{"name", "Name"}, {"components", text}},
              {{"name", "Level"}, {"components", text}},
              {{"name", "Portrait"}, {"components", {{{"$type", "Engine.Image"}}}}}}}});
        return manager->CreateChild<FriendFarmInfoUi>(panel);
    }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text->text(); }

    // Declared before the port that points to it, so it is built first and destroyed last.
    Owners owners;
    testing::ScopedPort<IFarmOwners> port{&owners};
};

TEST_F(FriendFarmInfoUiTest, TheFarmsOwnerFillsThePanelAFrameAfterTheSyncAndTheirLevelFollows) {
    auto* farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
    // The owner has to be known before the sync, since the panel takes its friend from the farm's
    // owner.
    farm->OwnerId = kFriend;
    Game::GameLevel() = farm;
    FriendFarmInfoUi* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Game::IsSceneSyncCompleted().Set();
    EXPECT_EQ(TextOf(panel->friendName), "") << "not before the next frame";
    // Capture starts before the steps because the portrait warning is logged during them.
    testing::LogCapture log;
    Step();
    Step();
    EXPECT_EQ(TextOf(panel->friendName), "Farah");
    // The owner's look names no parts, so the portrait generator has nothing to dress: it
    // was asked, and says so.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[FarmerPortraitGenerator] Not possible to generate portrait, part is invalid."));
    EXPECT_EQ(TextOf(panel->friendLevel), "11");
    ASSERT_TRUE(panel->owner.has_value());

    auto* stranger = engine::GameObject::Create("Other")->AddComponent<FarmerView>();
    // 777 is not the farm's owner, so level 30 must not replace the 11 on the panel.
    stranger->PlayerId = 777;
    stranger->RemotePlayerLevel = 30;
    Game::EventBus().Post<TolvanEvent::RemotePlayerLevelUpdated>(engine::Handle<FarmerView>(stranger));
    EXPECT_EQ(TextOf(panel->friendLevel), "11");
    auto* friendFarmer = engine::GameObject::Create("Farah")->AddComponent<FarmerView>();
    friendFarmer->PlayerId = kFriend;
    friendFarmer->RemotePlayerLevel = 12;
    Game::EventBus().Post<TolvanEvent::RemotePlayerLevelUpdated>(engine::Handle<FarmerView>(friendFarmer));
    // No Step comes before this check, so the event has to update the text while it is being
    // posted.
    EXPECT_EQ(TextOf(panel->friendLevel), "12");

    // The panel goes first while the farmer still lives, so the next post shows that a destroyed
    // panel no longer listens; a leftover subscription would act on a dead object.
    engine::Object::DestroyImmediate(panel->gameObject());
    Game::EventBus().Post<TolvanEvent::RemotePlayerLevelUpdated>(engine::Handle<FarmerView>(friendFarmer));
    for (engine::GameObject* object : {farm->gameObject(), stranger->gameObject(), friendFarmer->gameObject()})
        engine::Object::DestroyImmediate(object);
}

TEST_F(FriendFarmInfoUiTest, WithoutAFarmTheFriendListsStandInIsShown) {
    // No level is set here, so there is no owner id to look up, and the fake's answer for ids
    // other than 501 fills the panel.
    FriendFarmInfoUi* panel = Panel();
    Game::IsSceneSyncCompleted().Set();
    Step();
    Step();
    EXPECT_EQ(TextOf(panel->friendName), "Stand-in");
    EXPECT_EQ(TextOf(panel->friendLevel), "4");
}

}  // namespace
}  // namespace tolvan
