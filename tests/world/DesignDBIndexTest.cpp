// Descs loaded on demand through the index: by id, by type, by name, tools by type and
// recipe unlock levels, with the index and the records in bundles held in memory.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "support/LogCapture.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/design/DesignDBIndex.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/ToolDesc.h"

namespace tolvan {
namespace {

using engine::LogType;
using nlohmann::json;

// The index entries and the in-memory bundle both use this name. They must agree, or an entry
// would point at a bundle that was never added.
constexpr const char* kRecords = "design/test";

json Entry(int id, const std::string& path) { return {{"DescId", id}, {"BundleName", kRecords}, {"Path", path}}; }

// A test first calls Add for its records, then Deliver once, and then makes its own DesignDB,
// which starts with an empty cache. Deliver copies the collected lists into the index, so a record
// added after it would be in the bundle but not listed.
class DesignDBIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        AssetManager::Instance().ClearBundles();
        // Set for each test, because the asset manager is a singleton and one test below switches
        // bundles off.
        AssetManager::Instance().Config.UseAssetBundles = true;
        records = std::make_shared<engine::MemoryAssetBundle>(kRecords);
    }
    void TearDown() override { AssetManager::Instance().ClearBundles(); }

    // Adds the record at "Assets/<name>.asset" and lists it in the index (and in the
    // per-type list of its class when that class has one).
    void Add(const std::string& name, json record, int listedId = 0) {
        const std::string path = "Assets/" + name + ".asset";
        // The record's own id is read only when no listed id is given. That lets a test add a
        // record whose id is not a number, where get<int> would throw, and also list a record
        // under an id that differs from its own.
        const int id = listedId != 0 ? listedId : record["id"].get<int>();
        entries.push_back(Entry(id, path));
        const std::string type = record["$type"];
        // Lists are collected for whatever class is added, pre-generated or not. Deliver later
        // picks out the ones the index may hold, so a list for ItemDesc is built here but does not
        // reach the index.
        if (!typeLists.contains(type)) typeLists[type] = json::array();
        typeLists[type].push_back(Entry(id, path));
        records->Add(path, record);
    }
    // Delivers the index (every pre-generated list present, empty or not) and the records.
    void Deliver() {
        json lists = json::array();
        // The loop runs over the classes the index promises, not over those that were added. A
        // class without records gets an empty list, which differs from a class with no list at
        // all: the latter is an error when asked for.
        for (const engine::TypeInfo* type : DesignDBIndex::PreGeneratedTypeListTypes()) {
            lists.push_back({{"TypeNameString", type->fullName()},
                             {"AssetEntryList", typeLists.value(type->fullName(), json::array())}});
        }
        auto index = std::make_shared<engine::MemoryAssetBundle>(DesignDBIndex::DesignDbIndexAssetBundleName);
        // The index is itself an asset, found under a fixed bundle name and path, and its "$type"
        // decides which class it is read as.
        index->Add(
            DesignDBIndex::DesignDbIndexAssetFilePath,
            json{{"$type", "Tolvan.DesignDBIndexData"}, {"AssetEntryList", entries}, {"TypeAssetEntryList", lists}});
        AssetManager::Instance().AddBundle(index);
        AssetManager::Instance().AddBundle(records);
    }
    // The level is the one the recipe requires, and the result is always one piece of the item.
    static json Recipe(int id, int item, int level) {
        return {{"$type", "Tolvan.RecipeDesc"},
                {"id", id},
                {"levelRequirement", level},
                {"result", {{"descId", item}, {"amount", 1}}}};
    }
    static json Tool(int id, int toolType) {
        return {{"$type", "Tolvan.ToolDesc"}, {"id", id}, {"toolType", toolType}};
    }

    // Made before the capture starts: its configuration is read once, from the app's content.
    AssetManager& assets = AssetManager::Instance();
    std::shared_ptr<engine::MemoryAssetBundle> records;
    json entries = json::array();
    json typeLists = json::object();
    // Members are built in the order of declaration, so the capture starts after the asset manager
    // exists and before SetUp runs. Whatever SetUp and Deliver log therefore counts in the tests
    // that expect no errors or an exact number.
    testing::LogCapture log;
};

TEST_F(DesignDBIndexTest, LoadsADescOnFirstLookupAndKeepsIt) {
    Add("bread", {{"$type", "Tolvan.ItemDesc"}, {"id", 20052}, {"locaName", "item.bread"}});
    Add("recipe_bread", Recipe(80002, 20052, 3));
    Deliver();
    DesignDB db;

    const auto bread = db.GetById<ItemDesc>(20052);
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(bread->locaName, "item.bread");
    // The desc's name comes from the asset's file name, "Assets/bread.asset" without folder and
    // extension, and not from a field of the record.
    EXPECT_EQ(bread->descName(), "bread");
    EXPECT_EQ(db.GetById(20052), bread);  // cached: the same record

    // Another class: none, without a message; untyped it is the recipe.
    EXPECT_EQ(db.GetById<ItemDesc>(80002), nullptr);
    EXPECT_NE(db.GetById<RecipeDesc>(80002), nullptr);
    EXPECT_FALSE(db.IsOfTypeById<ItemDesc>(80002));
    std::shared_ptr<RecipeDesc> recipe;
    EXPECT_TRUE(db.TryGetById(80002, recipe));

    // Not in the index: none and silence, asking again just misses again.
    EXPECT_EQ(db.GetById(12345), nullptr);
    EXPECT_EQ(db.GetById(12345), nullptr);
    // This covers the typed misses above as well: asking for recipe 80002 as an item gives none,
    // but it is not an error.
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(DesignDBIndexTest, AKnownIdWhoseAssetIsMissingOrBrokenIsNoneWithTheError) {
    // The index entry is good, with id 20052 given separately, while the record behind it cannot
    // be read. So the failure happens on loading and not on finding the entry.
    Add("broken", {{"$type", "Tolvan.ItemDesc"}, {"id", "not a number"}}, 20052);
    // Listed in the index without adding a record, so the bundle is found but the path inside it
    // is not.
    entries.push_back(Entry(20099, "Assets/absent.asset"));
    Deliver();
    DesignDB db;
    EXPECT_EQ(db.GetById(20099), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "No asset with path 'Assets/absent.asset'"));
    EXPECT_EQ(db.GetById(20052), nullptr);  // the broken record is refused as a whole
    EXPECT_TRUE(log.Contains(LogType::Error, "Exception while loading asset from bundle: ObjDesc"));
}

// An asset listed under one id that holds another desc id: caching it under its own id
// would replace the desc that really has that id.
TEST_F(DesignDBIndexTest, ADescListedUnderAnotherIdNeverShadowsTheRealOne) {
    // Listed under 20001 but holding 20053, the id that the flour record really has. Asking for
    // 20001 first loads the copy; if it were cached under its own id, the later lookup of 20053
    // would answer "copy".
    Add("copy", {{"$type", "Tolvan.ItemDesc"}, {"id", 20053}, {"locaName", "copy"}}, 20001);
    Add("flour", {{"$type", "Tolvan.ItemDesc"}, {"id", 20053}, {"locaName", "item.flour"}});
    Deliver();
    DesignDB db;

    const auto listed = db.GetById(20001);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "listed for desc id 20001 holds desc id 20053"));
    ASSERT_NE(db.GetById(20053), nullptr);
    EXPECT_EQ(db.GetById(20053)->locaName, "item.flour");
    // Kept under the id asked for: not loaded (nor reported) again.
    EXPECT_EQ(db.GetById(20001), listed);
    // Exactly one error after asking for 20001 twice: the second answer comes from the cache, so
    // the mismatch is not reported again.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST_F(DesignDBIndexTest, ADuplicateIndexEntryIsReportedAndTheFirstKept) {
    Add("wheat", {{"$type", "Tolvan.ItemDesc"}, {"id", 20001}, {"locaName", "item.wheat"}});
    // Both entries carry id 20001. The message names the later asset first and then the one that
    // stays, so lookups keep answering with "item.wheat".
    Add("wheat_again", {{"$type", "Tolvan.ItemDesc"}, {"id", 20001}, {"locaName", "other"}});
    Deliver();
    DesignDB db;
    ASSERT_NE(db.GetById(20001), nullptr);
    EXPECT_EQ(db.GetById(20001)->locaName, "item.wheat");
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Found duplicate key! Please fix: 20001 is used by: wheat_again and by wheat"));
}

TEST_F(DesignDBIndexTest, ListsDescsOfThePreGeneratedClassesOnly) {
    Add("axe", Tool(40002, 2));
    Add("hands", Tool(40001, 1));
    // An item is in the bundle and in the main index, yet asking for items by type finds none,
    // because ItemDesc has no pre-generated list.
    Add("wheat", {{"$type", "Tolvan.ItemDesc"}, {"id", 20001}});
    Deliver();
    DesignDB db;

    const auto tools = db.GetByType<ToolDesc>();
    ASSERT_EQ(tools.size(), 2u);
    // The axe was added first and so comes first, although its id is the higher one. Nothing sorts
    // the list by id.
    EXPECT_EQ(tools[0]->id, 40002);  // index order
    EXPECT_EQ(tools[1]->id, 40001);
    EXPECT_TRUE(log.Contains(LogType::Log, "Getting all of type 'ToolDesc' took "));
    // The filter sees loaded descs, while the one given to GetAssetEntriesByType below sees index
    // entries and can test the id listed there.
    const auto hands = db.GetByType<ToolDesc>([](const ToolDesc& tool) { return tool.toolType == ToolType::HANDS; });
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0]->id, 40001);
    EXPECT_EQ(db.GetAssetEntriesByType<ToolDesc>().size(), 2u);
    EXPECT_EQ(db.GetAssetEntriesByType<ToolDesc>([](const AssetEntry& e) { return e.DescId == 40001; }).size(), 1u);

    EXPECT_TRUE(db.GetByType<ItemDesc>().empty());
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "GetAssetEntriesByType: Given type ('ItemDesc') is not cached! Consider adding it to "
                             "DesignDBIndex.PreGeneratedTypeListTypes!"));
}

TEST_F(DesignDBIndexTest, FindsDescsByAssetName) {
    Add("hands", Tool(40001, 1));
    Add("axe", Tool(40002, 2));
    Deliver();
    DesignDB db;
    ASSERT_NE(db.GetByName("axe"), nullptr);
    EXPECT_EQ(db.GetByName("axe")->id, 40002);
    // Names come back in index order too, not alphabetically: "hands" was added before "axe".
    EXPECT_EQ(db.GetNames(), (std::vector<std::string>{"hands", "axe"}));
    EXPECT_EQ(db.GetByName("shovel"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Could not find desc with name: shovel"));
}

TEST_F(DesignDBIndexTest, GroupsToolsByTypeInIndexOrder) {
    Add("axe_2", Tool(40003, 2));
    Add("hands", Tool(40001, 1));
    Add("axe_1", Tool(40002, 2));
    Deliver();
    DesignDB db;
    const auto axes = db.GetToolsOfType(ToolType::AXE);
    // Tool type 2 is the axe. The two axes are not next to each other in the index, and they keep
    // their order there: 40003, then 40002.
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0]->id, 40003);
    EXPECT_EQ(axes[1]->id, 40002);
    EXPECT_TRUE(db.GetToolsOfType(ToolType::NET).empty());
    // Asked twice on purpose of the cache: a type without tools must give an empty list on the
    // first call and on later ones.
    EXPECT_TRUE(db.GetToolsOfType(ToolType::NET).empty());
}

TEST_F(DesignDBIndexTest, TheLowestRecipeLevelUnlocksAnItemAndTheFirstWinsATie) {
    // The slower recipe comes first, so the answer 3 shows that the lowest level is taken and not
    // the first one met. For item 20052, level 5 is replaced by level 3 and the recipe id moves
    // from 80001 to 80002 with it.
    Add("bread_slow", Recipe(80001, 20052, 5));
    Add("bread_fast", Recipe(80002, 20052, 3));
    Add("flour_a", Recipe(80003, 20053, 3));
    // The same level as flour_a, and an equal level does not replace the one already kept, so
    // 80003 stays.
    Add("flour_b", Recipe(80004, 20053, 3));
    Deliver();
    DesignDB db;
    EXPECT_EQ(db.GetItemsRecipeUnlockLevel(20052), 3);
    EXPECT_EQ(db.GetRecipeDescIdByItemDescId(20052), 80002);
    EXPECT_EQ(db.GetItemsRecipeUnlockLevel(20053), 3);
    EXPECT_EQ(db.GetRecipeDescIdByItemDescId(20053), 80003);
    // No recipe makes this item, and -1 stands for that in both lookups, for the level as well as
    // for the recipe id.
    EXPECT_EQ(db.GetItemsRecipeUnlockLevel(20001), -1);
    EXPECT_EQ(db.GetRecipeDescIdByItemDescId(20001), -1);
    // The message names the recipe that was met second for an item, even when that recipe has the
    // lower level and wins, as 80002 does here.
    EXPECT_TRUE(log.Contains(
        LogType::Log, "UnlockInfo: Recipe result contained in multiple recipes: 20052 skipping! recipeDesc.id: 80002"));
    EXPECT_TRUE(log.Contains(
        LogType::Log, "UnlockInfo: Recipe result contained in multiple recipes: 20053 skipping! recipeDesc.id: 80004"));
}

TEST_F(DesignDBIndexTest, WithBundlesSwitchedOffNothingIsFound) {
    Add("hands", Tool(40001, 1));
    Deliver();
    // Switched off after delivery, so the bundles are there and it is the switch alone that hides
    // them. The type lists are gone with the index, hence the "not cached" error even for a
    // pre-generated class.
    AssetManager::Instance().Config.UseAssetBundles = false;
    DesignDB db;
    EXPECT_EQ(db.GetById(40001), nullptr);
    EXPECT_TRUE(db.GetByType<ToolDesc>().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "Given type ('ToolDesc') is not cached!"));
}

// Tables of unequal length are design-data errors: reported when the desc loads. The cost starts
// from the last cost, as with equal tables, and never reads past the shorter table.
TEST_F(DesignDBIndexTest, SkipTablesOfUnequalLengthAreReportedAtLoad) {
    Add("skip_short_times",
        {{"$type", "Tolvan.SkipTimersDesc"}, {"id", 140001}, {"maxTime", {60}}, {"skipCost", {1, 5, 20}}});
    Add("skip_short_costs",
        {{"$type", "Tolvan.SkipTimersDesc"}, {"id", 140002}, {"maxTime", {60, 600, 3600}}, {"skipCost", {2}}});
    Deliver();
    DesignDB db;
    const auto shortTimes = db.SkipTimersGenericDesc();
    ASSERT_NE(shortTimes, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "SkipTimersDesc 140001: maxTime has 1 entries but skipCost has 3"));
    // 30 seconds lie within the first limit of 60, which costs 1. 100000 seconds lie beyond the
    // only limit, so the last cost, 20, applies; the middle cost of 5 has no time to go with it.
    EXPECT_EQ(shortTimes->GetSkipCostFromSeconds(30), 1);
    EXPECT_EQ(shortTimes->GetSkipCostFromSeconds(100000), 20);
    const auto shortCosts = db.SkipTimersCropsDesc();
    ASSERT_NE(shortCosts, nullptr);
    EXPECT_EQ(shortCosts->GetSkipCostFromSeconds(30), 2);
    // Here the times run on to 3600 but there is a single cost, so both durations cost 2 and the
    // second and third times are not used to read a cost.
    EXPECT_EQ(shortCosts->GetSkipCostFromSeconds(100000), 2);
}

}  // namespace
}  // namespace tolvan
