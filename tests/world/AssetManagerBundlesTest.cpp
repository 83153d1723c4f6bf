// Assets read out of delivered bundles by bundle name and path, typed by their "$type".

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetRef.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "world/assets/AssetManager.h"
#include "world/assets/IAssetLoadingScreen.h"

namespace tolvan {
namespace {

using engine::LogType;

// The virtual destructor makes the type polymorphic. Without a virtual member the dynamic_cast in
// the first test would not compile, and deleting a SampleRecord through a base pointer would be
// undefined.
struct SampleBase {
    virtual ~SampleBase() = default;
    int id = 0;
};
struct SampleRecord : SampleBase {
    std::string label;
    engine::AssetRef icon;
};
// Registered, but not derived from SampleBase, so a read that asks for SampleBase finds a known
// class of the wrong kind.
struct OtherRecord {
    int value = 0;
};

class AssetManagerBundlesTest : public ::testing::Test {
protected:
    // Runs before each case, so the same type names are registered repeatedly when the cases share
    // a process. The registrations come before any read, because "$type" is looked up by these
    // names. SampleRecord names its base so that "id", a field registered only on SampleBase, is
    // also filled from the record's JSON.
    void SetUp() override {
        engine::TypeRegistry::Register<SampleBase>("Test.SampleBase").Field("id", &SampleBase::id);
        engine::TypeRegistry::Register<SampleRecord>("Test.SampleRecord")
            .Base<SampleBase>()
            .Field("label", &SampleRecord::label)
            .Field("icon", &SampleRecord::icon);
        engine::TypeRegistry::Register<OtherRecord>("Test.OtherRecord").Field("value", &OtherRecord::value);

        auto bundle = std::make_shared<engine::MemoryAssetBundle>("records/sample");
        bundle->Add("Assets/Sample.asset",
                    nlohmann::json{{"$type", "Test.SampleRecord"},
                                   {"id", 7},
                                   {"label", "seven"},
                                   {"icon", {{"$ref", {{"bundle", "ui/icons"}, {"path", "Seven.png"}}}}}});
        bundle->Add("Assets/Other.asset", nlohmann::json{{"$type", "Test.OtherRecord"}, {"value", 1}});
        // This asset and the two below are faulty on purpose, each in its own way: a type name
        // nobody registered, a string where a number belongs, and JSON text that breaks off. The
        // last is given as text because a JSON value cannot hold broken syntax. Adding them raises
        // nothing; the fault shows when the asset is read.
        bundle->Add("Assets/Unknown.asset", nlohmann::json{{"$type", "Test.NotRegistered"}});
        bundle->Add("Assets/BadField.asset", nlohmann::json{{"$type", "Test.SampleRecord"}, {"id", "seven"}});
        bundle->Add("Assets/Broken.asset", std::string("{\"$type\": \"Test.SampleRecord\", "));
        manager.AddBundle(bundle);
    }

    // A manager of its own for each case, not the shared instance, so bundles, recorded paths and
    // the UseAssetBundles switch do not carry over from one case to the next.
    AssetManager manager;
    testing::LogCapture log;
};

TEST_F(AssetManagerBundlesTest, ReadsTheAssetAsItsRegisteredClassThroughABase) {
    auto record = manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset");
    ASSERT_NE(record, nullptr);
    // The read asks for the base class, so only the cast proves that the object was built as the
    // class named in "$type" and not as a plain SampleBase.
    auto* sample = dynamic_cast<SampleRecord*>(record.get());
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->id, 7);
    EXPECT_EQ(sample->label, "seven");
    EXPECT_EQ(sample->icon, (engine::AssetRef{"ui/icons", "Seven.png"}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(AssetManagerBundlesTest, MissingOrUnreadableAssetsGiveNoneWithTheirError) {
    struct Case {
        const char* bundle;
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"records/none", "Assets/Sample.asset", "No bundle with name found: records/none"},
        {"records/sample", "Assets/Missing.asset", "No asset with path 'Assets/Missing.asset' found in assetbundle"},
        {"records/sample", "Assets/Other.asset", "Exception while loading asset from bundle: SampleBase"},
        {"records/sample", "Assets/Unknown.asset", "\"Test.NotRegistered\" is not a registered type"},
        {"records/sample", "Assets/BadField.asset", "could not be read"},
        {"records/sample", "Assets/Broken.asset", "Exception while loading asset from bundle"},
    };
    for (const Case& c : cases) {
        // Each row must be judged by its own messages. The text expected for Broken.asset is the
        // beginning of the one expected for Other.asset, so without clearing, the earlier message
        // would satisfy the later check.
        log.Clear();
        EXPECT_EQ(manager.GetByPath<SampleBase>(c.bundle, c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.path;
    }
}

// The second read names a bundle that does not exist and still logs nothing, so the switch has to
// be tested before the bundle is looked up. The bundle added in SetUp stays in the manager; it is
// just not consulted.
TEST_F(AssetManagerBundlesTest, WithBundlesOffNothingIsReadAndNothingLogged) {
    manager.Config.UseAssetBundles = false;
    EXPECT_EQ(manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset"), nullptr);
    EXPECT_EQ(manager.GetByPath<SampleBase>("records/none", "Assets/Sample.asset"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

// Reading the same path twice leaves two entries: the record is a plain list of reads, not a set
// of distinct paths.
TEST_F(AssetManagerBundlesTest, TutorialStagePathsAreRecordedAndASecondBundleOfOneNameIsRefused) {
    manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset");
    manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset");
    EXPECT_EQ(manager.RequiredTutorialAssets.size(), 2u);

    // The second bundle is empty. Had it replaced the first, the read below would find no asset,
    // so a non-null result shows that the first one stayed.
    manager.AddBundle(std::make_shared<engine::MemoryAssetBundle>("records/sample"));
    EXPECT_TRUE(log.Contains(LogType::Error, "a second bundle named 'records/sample'"));
    EXPECT_NE(manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset"), nullptr);
}

struct CountingLoadingIcon final : IAssetLoadingScreen {
    void Show() override {}
    void Hide() override {}
    void TriggerLoadingIcon() override { ++triggers; }
    int triggers = 0;
};

// Every read restarts the loading icon, also one that finds nothing or has no bundles to
// read from.
TEST_F(AssetManagerBundlesTest, EveryReadTriggersTheLoadingIcon) {
    CountingLoadingIcon icon;
    // Declared after the icon and therefore destroyed before it, so the port goes away while the
    // object it was given still exists.
    testing::ScopedPort<IAssetLoadingScreen> port(&icon);
    manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset");
    manager.GetByPath<SampleBase>("records/none", "Assets/Sample.asset");
    manager.Config.UseAssetBundles = false;
    manager.GetByPath<SampleBase>("records/sample", "Assets/Sample.asset");
    // One trigger for the asset found, one for the unknown bundle and one with bundles off. The
    // icon must be triggered before any of the early exits, or the count drops below 3.
    EXPECT_EQ(icon.triggers, 3);
}

}  // namespace
}  // namespace tolvan
