// Icons of descs without one of their own, photographed with the snapshot set-ups of the
// visual database the app ships.

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ui/kernel/SnapshotSetup.h"
#include "engine/EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "ui/icons/DescIconSnapshots.h"
#include "ui/kernel/UiUtils.h"
#include "world/assets/AssetManager.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/desc/StaticObjDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {
namespace {

// Asks for the icon of a desc and checks whether a picture is generated, reused or refused.
// Install takes the snapshot set-ups from the asset bundles, so a test first adds the shipped
// source folder, or leaves it out to see the installation fail. GetIcon then goes through the
// installed generator, and the camera's list of render requests shows whether a new picture was
// taken. Bundles, icon cache, render requests and generator are shared between tests, which is why
// they are reset around each one.
class DescIconSnapshotsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VisualDB::RegisterTypes();
        SnapshotSetup::RegisterType();
        UiUtils::gameObjectCache().Clear();
        engine::Camera::ClearRenderRequests();
        AssetManager::Instance().ClearBundles();
        AssetManager::Instance().Config.UseAssetBundles = true;
    }
    void TearDown() override {
        // The generator goes first, before the bundles are cleared and before the db member it was
        // installed with is destroyed.
        DescIconGenerator::Install(nullptr);
        AssetManager::Instance().ClearBundles();
        EngineTest::TearDown();
    }

    static std::shared_ptr<StaticObjDesc> Crate(nlohmann::json model) {
        auto desc = std::make_shared<StaticObjDesc>();
        desc->id = 7001;
        // A null model leaves the desc without a template, which is the case that must yield no
        // icon.
        if (!model.is_null()) desc->Model = engine::Template(std::move(model));
        return desc;
    }
    static nlohmann::json CubeModel() {
        return {
            {"name", "Crate"},
            {"components", {{{"$type", "Engine.MeshFilter"}, {"mesh", "Cube"}}, {{"$type", "Engine.MeshRenderer"}}}}};
    }

    VisualDB db;
};

TEST_F(DescIconSnapshotsTest, TheShippedSetUpsPhotographAModelOnce) {
    TestBundles::AddSourceFolder(AssetManager::Instance(), TestBundles::AppSourceFolder());
    ASSERT_TRUE(DescIconSnapshots::Install(db));
    ASSERT_TRUE(UiUtils::snapshotSetups().WholeObjectSetup);
    EXPECT_FALSE(UiUtils::snapshotSetups().WholeObjectSetup->activeSelf()) << "kept asleep";

    // Held in a variable so that the desc and its model live through both GetIcon calls; the
    // second call must find the same model to return the same sprite.
    const auto crate = Crate(CubeModel());
    bool generated = false;
    const engine::SpriteRef icon = RecordExtensionMethods::GetIcon(crate.get(), generated, 64, 64);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(generated);
    ASSERT_TRUE(icon->texture);
    EXPECT_TRUE(UiUtils::CalcBorders(*icon->texture)) << "the cube is in the picture";
    // Taken after the first icon. The second request must leave this count unchanged, which shows
    // that nothing was rendered again.
    const std::size_t renders = engine::Camera::renderRequests().size();
    EXPECT_GT(renders, 0u);
    EXPECT_EQ(RecordExtensionMethods::GetIcon(crate.get(), generated, 64, 64), icon);
    EXPECT_EQ(engine::Camera::renderRequests().size(), renders) << "the kept model hits the icon cache";
}

TEST_F(DescIconSnapshotsTest, ADescWithoutAModelGetsNoPicture) {
    TestBundles::AddSourceFolder(AssetManager::Instance(), TestBundles::AppSourceFolder());
    ASSERT_TRUE(DescIconSnapshots::Install(db));
    LogCapture log;
    // Starts as true, so the check below proves that GetIcon writes false when there is no
    // picture.
    bool generated = true;
    EXPECT_EQ(RecordExtensionMethods::GetIcon(Crate(nullptr).get(), generated, 64, 64), nullptr);
    EXPECT_FALSE(generated);
}

TEST_F(DescIconSnapshotsTest, WithoutTheSetUpsNothingIsInstalled) {
    LogCapture log;
    // SetUp has cleared the bundles and no source folder is added here, so Install finds no
    // set-ups, returns false and leaves no generator behind.
    EXPECT_FALSE(DescIconSnapshots::Install(db));
    EXPECT_EQ(DescIconGenerator::Installed(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no icon snapshot set-ups"));
}

}  // namespace
}  // namespace tolvan::testing
