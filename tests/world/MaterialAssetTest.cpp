// Materials kept as assets of their own: a reference loads the material it names, shared
// between equal descriptions; anything that does not load gives none. The app's visual
// database links the placement grids' two materials this way.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/MemoryAssetBundle.h"
#include "engine/render/Material.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "world/assets/AssetManager.h"
#include "world/visual/MaterialAsset.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using nlohmann::json;
using testing::LogCapture;

// Feeds asset records to the asset manager and checks what MaterialAsset::Load returns and logs
// for each reference. The first test writes its own bundle in memory, so each way of finding
// nothing has a record or a gap of its own; the second reads the app's source folder and follows
// the links that VisualDB hands out. Both work on the one AssetManager instance, so the fixture
// empties its bundles around each test and puts its setting back.
constexpr const char* kBundle = "test/materials";

class MaterialAssetTest : public ::testing::Test {
protected:
    // Types are registered before a bundle is read, because the records name theirs by "$type".
    void SetUp() override {
        VisualDB::RegisterTypes();
        AssetManager& assets = AssetManager::Instance();
        // Kept before it is overwritten: the manager outlives the test, and TearDown must give
        // later tests the value they had.
        usedBundles = assets.Config.UseAssetBundles;
        assets.Config.UseAssetBundles = true;
        assets.ClearBundles();
    }
    void TearDown() override {
        AssetManager::Instance().ClearBundles();
        AssetManager::Instance().Config.UseAssetBundles = usedBundles;
    }

    bool usedBundles = false;
};

TEST_F(MaterialAssetTest, AReferenceGivesItsMaterialOrNone) {
    auto bundle = std::make_shared<engine::MemoryAssetBundle>(kBundle);
    bundle->Add("Grid.asset", json{{"$type", "Tolvan.MaterialAsset"},
                                   {"Material", {{"name", "Grid"}, {"shader", "Tolvan/Grid"}}}});
    // The same description as Grid.asset under another path, so the sharing checked at the end
    // cannot come from the path.
    bundle->Add("Same.asset", json{{"$type", "Tolvan.MaterialAsset"},
                                   {"Material", {{"name", "Grid"}, {"shader", "Tolvan/Grid"}}}});
    // A valid record with no material in it: the load gives none, but this is no error.
    bundle->Add("Empty.asset", json{{"$type", "Tolvan.MaterialAsset"}});
    bundle->Add("Links.asset", json{{"$type", "Tolvan.MaterialLinks"}});
    AssetManager::Instance().AddBundle(bundle);
    struct Case {
        engine::AssetRef ref;
        const char* material;  // nullptr: none
        // Whether the load must log an error; an empty reference and a record without a material
        // stay quiet.
        bool logged;
    };
    const Case cases[] = {
        {{kBundle, "Grid.asset"}, "Grid", false},
        {{}, nullptr, false},
        {{kBundle, "Missing.asset"}, nullptr, true},
        {{"test/nowhere", "Grid.asset"}, nullptr, true},
        {{kBundle, "Empty.asset"}, nullptr, false},
        {{kBundle, "Links.asset"}, nullptr, true},  // another kind of record
    };
    for (const Case& c : cases) {
        // A new capture for each case, so an error from one case is not counted for the next.
        LogCapture log;
        const std::shared_ptr<engine::Material> material = MaterialAsset::Load(c.ref);
        const std::string where = c.ref.bundle + ":" + c.ref.path;
        if (c.material == nullptr) {
            EXPECT_EQ(material, nullptr) << where;
        } else {
            ASSERT_NE(material, nullptr) << where;
            EXPECT_EQ(material->name, c.material) << where;
        }
        EXPECT_EQ(!log.Messages(engine::LogType::Error).empty(), c.logged) << where << "\n" << log.Output();
    }
    // This compares pointers: two paths must lead to the same object, not just to equal ones.
    EXPECT_EQ(MaterialAsset::Load({kBundle, "Grid.asset"}), MaterialAsset::Load({kBundle, "Same.asset"}))
        << "equal descriptions share one material";
}

TEST_F(MaterialAssetTest, TheShippedGridMaterialsLoadFromTheVisualDatabasesLinks) {
    testing::TestBundles::AddSourceFolder(AssetManager::Instance(), testing::TestBundles::AppSourceFolder());
    VisualDB db;
    // Started after the folder is added, so it covers the links and the two material loads.
    LogCapture log;
    const std::shared_ptr<const MaterialLinks> links = db.Materials();
    ASSERT_NE(links, nullptr);
    const std::shared_ptr<engine::Material> grid = MaterialAsset::Load(links->GridMaterial);
    const std::shared_ptr<engine::Material> background = MaterialAsset::Load(links->GridMaterialForBackground);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_NE(grid, background) << "the footprint and the areas behind it are told apart";
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
}

}  // namespace
}  // namespace tolvan
