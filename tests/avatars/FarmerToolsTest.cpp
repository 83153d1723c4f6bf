// The tool in a farmer's hand: the spawn names it (the bare hands, desc 40001, for a new
// player), the server's switch and upgrade answers change it, and putting a tool away tells
// the server only when the farmer held something else.

#include <gtest/gtest.h>

#include <memory>

#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/scene/GameObject.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/ToolSwitchReponseModule.h"
#include "protocol/ToolSwitchRequestModule.h"
#include "protocol/ToolUpgradeResponseModule.h"
#include "support/RecordingModuleSender.h"
#include "support/ScopedPort.h"
#include "ui/kernel/IUiSounds.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Drives one farmer view through spawn records and dispatched tool messages, then reads back the
// tool it holds and the requests kept by the recording sender. The fixture puts three tool records
// in the design database and registers the view under object id 5, which the messages name as
// their target. Database, registry and sender are reached through shared access points, so
// TearDown takes this fixture's entries out again.
constexpr int32_t kHands = 40001;
constexpr int32_t kAxe1 = 40002;
constexpr int32_t kAxe2 = 40003;

std::shared_ptr<ToolDesc> Tool(int32_t id, ToolType type, int32_t level) {
    auto tool = std::make_shared<ToolDesc>();
    tool->id = id;
    tool->toolType = type;
    tool->toolLevel = level;
    return tool;
}

class FarmerToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // The front end is created once and kept for later cases, so a repeated SetUp adds only
        // the tool records that TearDown removes.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // The records must be in before the spawn below, which names its tool by id alone.
        db.Register(Tool(kHands, ToolType::HANDS, 1));
        db.Register(Tool(kAxe1, ToolType::AXE, 1));
        db.Register(Tool(kAxe2, ToolType::AXE, 2));
        ModuleSender::Install(&sender);
        object = engine::GameObject::Create("Farmer");
        farmer = object->AddComponent<FarmerView>();
        // No factory makes this view, so its id is set by hand and must match the one it is
        // registered under.
        farmer->ObjectId = 5;
        ObjViewRegistry::Instance().RegisterView(5, farmer);
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 5;
        spawn.playerId = 777;  // another player's farmer: nothing to possess
        spawn.activeToolDescId = kHands;
        farmer->OnStateSync(spawn);
    }
    void TearDown() override {
        ObjViewRegistry::Instance().DestroyAllViews();
        engine::Object::DestroyImmediate(object);
        // The sender is a member of the fixture and dies with it, so it must not stay installed.
        ModuleSender::Uninstall(&sender);
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        for (const int32_t id : {kHands, kAxe1, kAxe2}) db.Unregister(id);
    }

    testing::RecordingModuleSender sender;
    engine::GameObject* object = nullptr;
    FarmerView* farmer = nullptr;
};

// CurrentToolDesc is set even for bare hands, so a null check doesn't tell whether a tool is
// equipped; HasToolEquipped does.
TEST_F(FarmerToolsTest, TheSpawnsToolIsHeldAndTheBareHandsCountAsNoTool) {
    ASSERT_NE(farmer->CurrentToolDesc, nullptr);
    EXPECT_EQ(farmer->CurrentToolDesc->id, kHands);
    EXPECT_EQ(farmer->CurrentToolType, ToolType::HANDS);
    EXPECT_FALSE(farmer->HasToolEquipped());
}

TEST_F(FarmerToolsTest, ASpawnThatNamesNoToolShowsTheBareHands) {
    // The axe goes in first; otherwise the hands left from SetUp would satisfy the check. The held
    // id runs 40001, 40002, then 40001 again for the spawn's 0.
    ObjView::Dispatch(protocol::ToolSwitchReponseModule(5, kAxe1), 5);
    protocol::FarmerSpawnModule spawn;
    spawn.objId = 5;
    spawn.playerId = 777;
    spawn.activeToolDescId = 0;
    farmer->OnStateSync(spawn);
    ASSERT_NE(farmer->CurrentToolDesc, nullptr);
    EXPECT_EQ(farmer->CurrentToolDesc->id, kHands);
}

TEST_F(FarmerToolsTest, PuttingAToolAwayTellsTheServerOnlyWhenSomethingElseWasHeld) {
    farmer->SwitchToHandTool(true);
    EXPECT_TRUE(sender.Sent<protocol::ToolSwitchRequestModule>().empty()) << "the hands are held already";

    ObjView::Dispatch(protocol::ToolSwitchReponseModule(5, kAxe1), 5);
    EXPECT_TRUE(farmer->HasToolEquipped());
    // With false the hands are taken without a request, though an axe was held.
    farmer->SwitchToHandTool(false);
    EXPECT_TRUE(sender.Sent<protocol::ToolSwitchRequestModule>().empty());
    EXPECT_EQ(farmer->CurrentToolDesc->id, kHands);

    // The call above left the hands in place, so the axe is handed over again; without it, this
    // would repeat the first check.
    ObjView::Dispatch(protocol::ToolSwitchReponseModule(5, kAxe1), 5);
    farmer->SwitchToHandTool(true);
    ASSERT_EQ(sender.Sent<protocol::ToolSwitchRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::ToolSwitchRequestModule>()[0]->descId, kHands);
    EXPECT_FALSE(farmer->HasToolEquipped());
}

TEST_F(FarmerToolsTest, AnUpgradeAnswerPutsTheNewToolInTheHand) {
    ObjView::Dispatch(protocol::ToolUpgradeResponseModule(5, kAxe2), 5);
    ASSERT_NE(farmer->CurrentToolDesc, nullptr);
    EXPECT_EQ(farmer->CurrentToolDesc->id, kAxe2);
    EXPECT_EQ(farmer->CurrentToolType, ToolType::AXE);
}

class CountingSounds : public IUiSounds {
public:
    void PlayWindowFadeIn() override {}
    void PlayWindowFadeOut() override {}
    void PlayCurrencyReceived(int32_t) override {}
    void PlayRewardChestSound(RewardChestSound) override {}
    void PlayToolUpgrade() override { ++upgrades; }
    void PlayAchievementJingle() override {}
    int upgrades = 0;
};

// The upgrade sound is the player's own: another player's farmer takes its new tool quietly.
TEST_F(FarmerToolsTest, OnlyTheOwnFarmersUpgradeSounds) {
    CountingSounds sounds;
    // Declared after the sounds it points to, so it is destroyed before them.
    testing::ScopedPort<IUiSounds> soundsPort{&sounds};
    ObjView::Dispatch(protocol::ToolUpgradeResponseModule(5, kAxe1), 5);
    EXPECT_EQ(sounds.upgrades, 0);
    // Player 777's spawn possessed nothing, so the same farmer is made the own one by hand; the
    // count then goes from 0 to 1.
    Game::Me() = farmer;
    ObjView::Dispatch(protocol::ToolUpgradeResponseModule(5, kAxe2), 5);
    // Left set, Me would carry this farmer into later cases.
    Game::Me().Reset();
    EXPECT_EQ(sounds.upgrades, 1);
}

}  // namespace
}  // namespace tolvan
