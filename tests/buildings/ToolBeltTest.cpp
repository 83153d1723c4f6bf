/*
 * Hands tool lists to a belt and checks what it answers afterwards: the record id held for a kind,
 * whether a kind reaches a level, and the upgrade request it sends. The first case works on bare
 * pairs of kind and id without loading design data, while the fixture's cases load the shipped
 * records, which give the ids their kinds and levels. A list replaces the one before it, so
 * answers about owned tools depend on the latest update alone. Requests end up in a recording
 * sender, installed process-wide for the length of a case.
 */
#include "buildings/ToolBelt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "protocol/ToolListReponseModule.h"
#include "protocol/ToolUpgradeRequestModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "support/TestBundles.h"
#include "support/TestIsolation.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

TEST(ToolBelt, UnknownToolKindIsLoggedAndStoredUnderKindZero) {
    tolvan::testing::LogCapture log;
    ToolBelt belt;
    // Pairs are kind first, then record id. Kind 12 is unknown, so 40999 goes under 0 and a lookup
    // of 12 gives -1.
    belt.UpdateToolList({{3, 40003}, {11, 40011}, {12, 40999}});
    EXPECT_EQ(belt.GetToolDescId(3), 40003);
    EXPECT_EQ(belt.GetToolDescId(11), 40011);
    EXPECT_EQ(belt.GetToolDescId(12), -1);
    EXPECT_EQ(belt.GetToolDescId(0), 40999);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trying to update unknown tool type 12"));
}

// The shipped tools: hands 40001, axe levels 1 and 2 (40002, 40003), fishing rod 40031.
class ShippedToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        FrontEnd::Create(std::make_shared<VisualDB>());
        AssetManager& assets = AssetManager::Instance();
        assets.ClearBundles();
        assets.Config.UseAssetBundles = true;
        tolvan::testing::TestBundles::AddSourceFolder(assets, tolvan::testing::TestBundles::AppSourceFolder());
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        // The sender is a member of the fixture, so it has to be taken out before the fixture
        // goes, or the process would keep a pointer to a dead object.
        ModuleSender::Uninstall(&sender);
        tolvan::testing::TestIsolation::ResetProcessState();
    }
    // Takes the record id first and the kind second, the reverse of the raw pairs in the case
    // above.
    static protocol::ToolListReponseModule List(std::vector<std::pair<int32_t, protocol::ToolEntryReponseModule::Type>> tools) {
        protocol::ToolListReponseModule list;
        for (const auto& [descId, type] : tools) list.tools.emplace_back(descId, type);
        return list;
    }

    tolvan::testing::RecordingModuleSender sender;
    ToolBelt belt;
};

using Type = protocol::ToolEntryReponseModule::Type;

TEST_F(ShippedToolsTest, EachListIsTheWholeSetOfOwnedToolsAndIsAnnounced) {
    int announced = 0;
    const EventSubscription seen = tolvan::testing::TestIsolation::Listen<TolvanEvent::OwnedToolsChanged>(
        [&] { ++announced; });
    belt.UpdateToolList(List({{40002, Type::AXE}, {40031, Type::FISHING_ROD}}));
    belt.UpdateToolList(List({{40003, Type::AXE}}));
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(belt.GetToolDescId(static_cast<int32_t>(ToolType::AXE)), 40003);
    EXPECT_EQ(belt.GetTool(ToolType::FISHING_ROD), nullptr) << "a tool the latest list leaves out is not owned";
    ASSERT_EQ(belt.GetTools().size(), 1u);
    EXPECT_EQ(belt.GetTools()[0]->id, 40003);
}

struct HasToolCase {
    ToolType type;
    int32_t level;
    bool has;
};

// The owned axe 40003 is level 2, so it meets levels 1 and 2 but not 3. The pickaxe row asks for
// level 0 and still fails: a kind that is not owned does not pass even there.
TEST_F(ShippedToolsTest, HasToolWantsTheKindAtLeastAtTheLevel) {
    belt.UpdateToolList(List({{40001, Type::HANDS}, {40003, Type::AXE}}));
    for (const HasToolCase& c : {HasToolCase{ToolType::AXE, 1, true}, HasToolCase{ToolType::AXE, 2, true},
                                 HasToolCase{ToolType::AXE, 3, false}, HasToolCase{ToolType::HANDS, 1, true},
                                 HasToolCase{ToolType::PICKAXE, 0, false}, HasToolCase{ToolType::FISHING_ROD, 1, false}})
        EXPECT_EQ(belt.HasTool(c.type, c.level), c.has)
            << "kind " << static_cast<int>(c.type) << " level " << c.level;
}

TEST_F(ShippedToolsTest, FindToolLooksInDesignDataForExactlyThatLevel) {
    struct Case {
        ToolType type;
        int32_t level;
        int32_t descId;  // 0: none
    };
    for (const Case& c : {Case{ToolType::AXE, 1, 40002}, Case{ToolType::AXE, 2, 40003}, Case{ToolType::AXE, 3, 0},
                          Case{ToolType::HANDS, 1, 40001}, Case{ToolType::PICKAXE, 1, 0}}) {
        // Static and independent of the belt, which stays empty here; a level without a record
        // gives null, turned into 0 for the comparison.
        const std::shared_ptr<ToolDesc> found = ToolBelt::FindTool(c.type, c.level);
        EXPECT_EQ(found != nullptr ? found->id : 0, c.descId) << "kind " << static_cast<int>(c.type) << " level " << c.level;
    }
}

TEST_F(ShippedToolsTest, AnUpgradeNamesOnlyTheCurrentTool) {
    belt.UpdateToolList(List({{40002, Type::AXE}}));
    const auto axe = belt.GetTool(ToolType::AXE);
    ASSERT_NE(axe, nullptr);
    // The target is level 2, 40003, yet the request carries 40002, the tool to be upgraded. The
    // temporary shared pointer lives until the call returns, which covers the raw pointer passed
    // in.
    belt.UpgradeTool(*axe, ToolBelt::FindTool(ToolType::AXE, 2).get());
    ASSERT_EQ(sender.Sent<protocol::ToolUpgradeRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::ToolUpgradeRequestModule>()[0]->descId, 40002);
}

}  // namespace
}  // namespace tolvan
