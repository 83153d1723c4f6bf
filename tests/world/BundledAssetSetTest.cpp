// The app package's bundled set, opened at start-up from the bundle folder the build fills
// and handed to the asset manager as one set.

#include "world/assets/BundledAssetSet.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetRef.h"
#include "engine/io/Resources.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestBundles.h"
#include "world/assets/AssetManager.h"

namespace tolvan {
namespace {

using engine::LogType;
using testing::TestBundles;

// The asset packed into the test bundles. The id tells which record came back, and next can point
// into another bundle, so following it needs both bundles loaded.
struct BundledRecord {
    int id = 0;
    engine::AssetRef next;
};

class BundledAssetSetTest : public ::testing::Test {
protected:
    // The strings registered here must stay equal to the "$type" and field names in the JSON
    // sources below. LoadInto gets no folder as an argument, so both roots have to be set before a
    // test calls it.
    void SetUp() override {
        engine::TypeRegistry::Register<BundledRecord>("Tolvan.BundledRecord")
            .Field("id", &BundledRecord::id)
            .Field("next", &BundledRecord::next);
        // Under this stage an entry with "Stage": 0 is loaded and one with "Stage": 1 is not. An
        // entry that gives no stage is loaded too.
        content.Write("Config/BundledAssetStage.json", R"({"BundledStage": "None"})");
        engine::Resources::SetContentRoot(content.Path());
        engine::Resources::SetStreamingAssetsPath(streaming.Path());
    }
    // The roots are static and outlive the fixture, so they are cleared here. Otherwise the next
    // test would start with this one's folders.
    void TearDown() override {
        engine::Resources::SetContentRoot({});
        engine::Resources::SetStreamingAssetsPath({});
    }

    // Takes the inside of the list only: entries joined by commas, without the square brackets.
    void List(const std::string& entries) {
        content.Write("Config/BundledAssetBundles.txt", R"({"BundleList": [)" + entries + "]}");
    }
    // Needs a source that parses, because the result is dereferenced at once. The name in the
    // source decides where the file lands: "records/other" becomes the file other in the folder
    // records.
    void Pack(std::string_view source) { TestBundles::WriteFile(bundleFolder(), *TestBundles::FromSourceText(source)); }
    std::filesystem::path bundleFolder() const { return streaming / "assetbundledata"; }

    // Members are destroyed in reverse order, so the manager goes before the folders its bundles
    // were read from.
    testing::TempFolder content, streaming;
    AssetManager manager;
    testing::LogCapture log;
};

TEST_F(BundledAssetSetTest, LoadsTheListedBundlesOfTheBundledStage) {
    // The index is listed before the bundle it refers to. References can therefore only be judged
    // once the whole list is in, or this one would count as missing.
    Pack(R"({"name": "index/index-designdb", "assets": {"Index": {"$type": "Tolvan.BundledRecord", "id": 1,
             "next": {"$ref": {"bundle": "records/items", "path": "Hoe"}}}}})");
    Pack(R"({"name": "records/items", "assets": {"Hoe": {"$type": "Tolvan.BundledRecord", "id": 2}}})");
    Pack(R"({"name": "records/later", "assets": {}})");
    // The first entry has a CRC of 0 and the second has none, yet both load: neither keeps a
    // bundle out.
    List(R"({"FileName": "index/index-designdb", "Crc": 0, "Stage": 0}, {"FileName": "records/items", "Stage": 0},
            {"FileName": "records/later", "Stage": 1})");

    // The result counts the bundles added by this call: two of the three packed here, and none
    // when the call is repeated below.
    EXPECT_EQ(BundledAssetSet::LoadInto(manager), 2u);
    ASSERT_NE(manager.FindBundle("records/items"), nullptr);
    EXPECT_EQ(manager.FindBundle("records/later"), nullptr);
    const auto index = manager.GetByPath<BundledRecord>("index/index-designdb", "Index");
    ASSERT_NE(index, nullptr);
    // The reference is still a pair of bundle and path after loading. The next line follows it by
    // asking the manager for that pair.
    EXPECT_EQ(index->next, (engine::AssetRef{"records/items", "Hoe"}));
    EXPECT_EQ(manager.GetByPath<BundledRecord>(index->next.bundle, index->next.path)->id, 2);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    EXPECT_TRUE(log.Contains(LogType::Log, "Loaded 2 asset bundles bundled into the app"));

    // A second start-up in the same process finds them in place and adds nothing twice.
    EXPECT_EQ(BundledAssetSet::LoadInto(manager), 0u);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(BundledAssetSetTest, ABadEntryIsLeftOutWithItsReasonAndTheRestLoads) {
    Pack(R"({"name": "records/good", "assets": {"A": {"$type": "Tolvan.BundledRecord", "id": 1}}})");
    Pack(R"({"name": "records/other", "assets": {}})");
    const auto damaged = bundleFolder() / "records" / "damaged";
    TestBundles::WriteFile(bundleFolder(),
                           *TestBundles::FromSourceText(R"({"name": "records/damaged", "assets": {}})"));
    // Ten bytes are fewer than a bundle header takes, so the file is refused for its length before
    // its content matters.
    std::filesystem::resize_file(damaged, 10);
    // The copy still carries the name "records/other" inside, so looking for the file alone is not
    // enough: the name it holds must equal the one in the list.
    std::filesystem::copy_file(bundleFolder() / "records" / "other", bundleFolder() / "records" / "renamed");
    // The good entry stands last, which shows that four refusals in a row do not end the loading.
    // The errors are expected in the order of this list.
    List(R"({"FileName": "records/missing"}, {"FileName": "records/damaged"}, {"FileName": "records/renamed"},
            {"FileName": "../damaged-outside"}, {"FileName": "records/good"})");

    EXPECT_EQ(BundledAssetSet::LoadInto(manager), 1u);
    EXPECT_NE(manager.FindBundle("records/good"), nullptr);
    const auto errors = log.Messages(LogType::Error);
    // Stops the test if the count differs, because the lines below index up to errors[3].
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "Bundled asset bundle \"records/missing\" left out: bundle file '" +
                             (bundleFolder() / "records/missing").string() + "': the file is missing or unreadable");
    EXPECT_EQ(errors[1], "Bundled asset bundle \"records/damaged\" left out: bundle file '" + damaged.string() +
                             "': the file is too short for a bundle header");
    EXPECT_EQ(errors[2],
              "Bundled asset bundle \"records/renamed\" left out: the file holds the bundle \"records/other\"");
    EXPECT_EQ(errors[3], "Bundled asset bundle \"../damaged-outside\" is not a valid bundle name; left out");
}

TEST_F(BundledAssetSetTest, AnUnreadableListLoadsNothing) {
    // Valid JSON with the wrong key. Comparing the whole list of errors below also proves that
    // nothing else was reported.
    content.Write("Config/BundledAssetBundles.txt", R"({"Bundles": []})");
    EXPECT_EQ(BundledAssetSet::LoadInto(manager), 0u);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"BundledAssetBundles file did not parse: \"BundleList\" must be a list"});
}

TEST_F(BundledAssetSetTest, AnAssetReferringToAMissingOneIsWithheldAndTheRestServed) {
    // "Gone" is in no bundle, so Hoe has a dangling reference. Rake sets no next at all, and an
    // empty reference is not an error.
    Pack(R"({"name": "records/items", "assets": {
        "Hoe": {"$type": "Tolvan.BundledRecord", "id": 2, "next": {"$ref": {"bundle": "records/items", "path": "Gone"}}},
        "Rake": {"$type": "Tolvan.BundledRecord", "id": 3}}})");
    List(R"({"FileName": "records/items"})");

    // Bundles are counted, not assets: this one is added although one of its two assets is
    // withheld.
    EXPECT_EQ(BundledAssetSet::LoadInto(manager), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "AssetManager: withheld asset 'Hoe' of bundle 'records/items' refers to "
                             "'Gone' of bundle 'records/items', which does not exist"));
    EXPECT_EQ(manager.GetByPath<BundledRecord>("records/items", "Hoe"), nullptr);
    // This second error comes from the lookup itself, so it can only be checked after GetByPath
    // was called for Hoe.
    EXPECT_TRUE(log.Contains(LogType::Error, "No asset with path 'Hoe' found in assetbundle: records/items"));
    ASSERT_NE(manager.GetByPath<BundledRecord>("records/items", "Rake"), nullptr);
}

}  // namespace
}  // namespace tolvan
