// The design data the repository ships (the app package's bundles and the content
// server's) read through the design database as the running client reads it.

#include <gtest/gtest.h>

#include "avatars/records/FarmerDesc.h"
#include "client/ClientTypes.h"
#include "economy/records/ExperienceDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "minigames/MinigameDesc.h"
#include "minigames/actors/MinigameActorDesc.h"
#include "protocol/GiftObjectSpawnModule.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "social/records/GiftObjectDesc.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "world/assets/AssetManager.h"
#include "world/records/AreaDesc.h"
#include "world/design/DesignDB.h"
#include "world/design/DesignDBIndex.h"
#include "world/records/CharacterCreationDesc.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/ToolDesc.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {
namespace {

using engine::LogType;

// Loads the real bundles from the app's and the server's source folders into the shared
// AssetManager and reads them through a DesignDB. Each test starts from cleared bundles and a new
// database, then follows ids from record to record, as from a scene group to its scene or from a
// minigame to its quest. Member order matters: the asset manager is touched first, and the log
// capture starts last. Several tests end by requiring an empty error log, so a record that loads
// with complaints also fails.
class ShippedDesignDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        // Cleared before the two folders are added, so bundles left by an earlier test cannot
        // answer for the shipped ones.
        AssetManager::Instance().ClearBundles();
        AssetManager::Instance().Config.UseAssetBundles = true;
        testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
        testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::ServerSourceFolder());
    }
    void TearDown() override { AssetManager::Instance().ClearBundles(); }

    // Made before the capture starts: its configuration is read once, from the app's content.
    AssetManager& assets = AssetManager::Instance();
    // Constructed before SetUp adds the bundles, so the database has to find its index when it is
    // first asked, not in its constructor.
    DesignDB db;
    testing::LogCapture log;
};

TEST_F(ShippedDesignDataTest, EveryIndexedDescLoadsUnderItsOwnId) {
    const auto names = db.GetNames();
    // Guards the loop below, which would pass without checking anything if the index were empty.
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        const auto desc = db.GetByName(name);
        ASSERT_NE(desc, nullptr) << name;
        // Compares the name inside the loaded record with the index name it was found under, so an
        // index entry that points at the wrong record fails even though something loads.
        EXPECT_EQ(desc->descName(), name);
    }
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
}

TEST_F(ShippedDesignDataTest, TheNineClassesCanBeEnumerated) {
    // GetByType asks by class, so each class in the generated list must be known to the type
    // registry. RegisterClientTypes in SetUp has to run before this.
    for (const engine::TypeInfo* type : DesignDBIndex::PreGeneratedTypeListTypes()) {
        EXPECT_TRUE(type->isRegistered()) << type->fullName();
    }
    // The meadow of the wasp is the sixth.
    EXPECT_EQ(db.GetByType<SceneGroupDesc>().size(), 6u);
    EXPECT_EQ(db.GetToolsOfType(ToolType::AXE).size(), 2u);
    // Found by way of the recipe: the answer is the level that unlocks the recipe for bread, not a
    // value of the item itself.
    EXPECT_EQ(db.GetItemsRecipeUnlockLevel(DesignDB::ItemBreadDescId), 3);
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
}

TEST_F(ShippedDesignDataTest, TheWellKnownDescsAreThere) {
    ASSERT_NE(db.PlayerExpDesc(), nullptr);
    EXPECT_EQ(db.PlayerExpDesc()->id, 90001);
    ASSERT_NE(db.CharacterCreationDesc(), nullptr);
    EXPECT_EQ(db.CharacterCreationDesc()->id, 130019);  // not the tailor's 130017
    ASSERT_NE(db.UnlockDesc(), nullptr);
    // The order is part of the check: 80003 comes before 80002.
    EXPECT_EQ(db.UnlockDesc()->GetUnlocksForLevel(3), (std::vector<int32_t>{80003, 80002}));
    ASSERT_NE(db.SkipTimersGenericDesc(), nullptr);
    EXPECT_EQ(db.SkipTimersGenericDesc()->GetSkipCostFromSeconds(61), 5);
    EXPECT_NE(db.FarmerDesc(), nullptr);
    EXPECT_NE(db.FakeFriendDesc(), nullptr);
    EXPECT_NE(db.GiftObjectDesc(), nullptr);
    EXPECT_NE(db.InitialCompanionDesc(), nullptr);
    // Pointers to member functions let one null check serve all these accessors. A new skip timer
    // accessor has to be added to the list to be covered.
    for (const auto accessor :
         {&DesignDB::SkipTimersCropsDesc, &DesignDB::SkipTimersProductionDesc, &DesignDB::SkipTimersBuildingDesc,
          &DesignDB::SkipTimersCraftingDesc, &DesignDB::SkipTimersCargoboardDesc, &DesignDB::SkipTimersEventGenericDesc,
          &DesignDB::SkipTimersEventCropsDesc, &DesignDB::SkipTimersEventProductionDesc}) {
        EXPECT_NE((db.*accessor)(), nullptr);
    }
    // A well-known id whose desc is of another class yields none.
    EXPECT_EQ(db.GetById<SceneDesc>(DesignDB::FarmSceneGroupDescId), nullptr);
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
}

TEST_F(ShippedDesignDataTest, AGiftTakesTheLookItsIdPicksAmongTheVariations) {
    const auto gift = db.GiftObjectDesc();
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->modelVariations.size(), 2u);
    // With two variations, even ids take the first look and odd ids the second: 2 gives index 0
    // and 3 gives index 1. The id -1 must also land on a valid index; in C++ -1 % 2 is -1, so a
    // bare remainder would not be enough.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "GiftBoxFlat"}, {1, "GiftBoxTall"}, {2, "GiftBoxFlat"}, {3, "GiftBoxTall"}, {-1, "GiftBoxTall"}};
    for (const auto& [giftId, look] : cases) {
        protocol::GiftObjectSpawnModule spawn;
        spawn.giftId = giftId;
        engine::GameObject* model = gift->GetOverrideModel(spawn);
        ASSERT_NE(model, nullptr) << giftId;
        EXPECT_EQ(model->name(), look + "(Clone)") << "gift " << giftId;
        // Every call to GetOverrideModel yields a new instance that the caller has to dispose of.
        // Destroying it at once keeps the looks of earlier cases out of the scene.
        engine::Object::DestroyImmediate(model);
    }
    protocol::ObjectSpawnModule notAGift;
    EXPECT_EQ(gift->GetOverrideModel(notAGift), nullptr) << "a spawn without a gift id keeps the default look";
}

TEST_F(ShippedDesignDataTest, TheFarmTheTestServerLoadsIsThere) {
    const auto farm = db.GetById<SceneGroupDesc>(DesignDB::FarmSceneGroupDescId);
    ASSERT_NE(farm, nullptr);
    // Two steps lead to the level: the group names its scene by id, and the scene names the level
    // to load. FarmDesc is asked for rather than SceneDesc because the spawners are read from it
    // below.
    const auto scene = db.GetById<FarmDesc>(farm->sceneDescId);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneLevelName, "Farm");
    ASSERT_EQ(scene->spawnpointGroups.size(), 1u);
    // The barn must be the first persistent spawner. at(0) throws on an empty list, so missing
    // spawners fail the test instead of reading past the end.
    EXPECT_EQ(scene->persistentObjectSpawners.at(0).spawnableObject, DesignDB::BarnDescId);
    const auto house = db.GetById<SceneDesc>(DesignDB::HouseInteriorSceneDescId);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->SceneLevelName, "House");
}

// Works on constants and a default-built DesignDBDesc alone, so it needs neither bundles nor the
// fixture. Each pair is one id under two names: changing one side only would make them point at
// different records.
TEST(DesignDBConstants, SharedIdsNameTheSameDesc) {
    EXPECT_EQ(DesignDB::BarnDescId, DesignDB::BuildingStorageDescId);
    EXPECT_EQ(DesignDB::VilageSceneGroupDescId, DesignDB::IslandSceneGroupDescId);
    EXPECT_EQ(DesignDBDesc().tailorDescId, DesignDB::AchievementsConfigDescId);
    EXPECT_EQ(DesignDBDesc().fakeFriendConfigDescId, DesignDB::FarmExpansionConfigDescId);
    EXPECT_FLOAT_EQ(DesignDB::TileSize, 0.7f);
    EXPECT_FLOAT_EQ(DesignDB::GridToWorldOffset, 0.01f);
}

// The meadow's herding: the minigame names its quest, whose objective brings the sheep into
// the pen; the sheep is pushed 4 m and shows its bubble within 5 m.
TEST_F(ShippedDesignDataTest, TheMeadowsHerdingMinigameReadsAsItsClasses) {
    const auto herding = db.GetById<MinigameDesc>(280001);
    ASSERT_NE(herding, nullptr);
    ASSERT_EQ(herding->spawnEntries.size(), 1u);
    // The same actor id returns in the quest condition below. If the two differed, the objective
    // would count something other than what the minigame spawns.
    EXPECT_EQ(herding->spawnEntries[0].actorDescId, 290001);
    const auto quest = db.GetById<QuestDesc>(herding->questDescId);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->conditions.size(), 1u);
    // Conditions are held through their base class, so the cast shows that the data produced this
    // class and not just some condition.
    const auto* inPen = dynamic_cast<const ConditionObjectsInsideArea*>(quest->conditions[0].get());
    ASSERT_NE(inPen, nullptr);
    EXPECT_EQ(inPen->objectDescId, 290001);
    EXPECT_EQ(inPen->targetCount, 2);
    // The last link of the chain: the condition names the pen by id, so an id without an AreaDesc
    // would leave the objective with no area to test.
    const auto pen = db.GetById<AreaDesc>(inPen->areaDescId);
    ASSERT_NE(pen, nullptr);
    EXPECT_FALSE(pen->AreaFeedback.empty());
    const auto sheep = db.GetById<MinigameActorDesc>(290001);
    ASSERT_NE(sheep, nullptr);
    EXPECT_FLOAT_EQ(sheep->runTargetDistance, 4.0f);
    EXPECT_FLOAT_EQ(sheep->bubbleDistance, 5.0f);
    EXPECT_EQ(sheep->tapBehaviour, MinigameTapBehaviour::Repell);
    EXPECT_FALSE(sheep->SleepFeedbackPrefab.empty());
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
}

}  // namespace
}  // namespace tolvan
