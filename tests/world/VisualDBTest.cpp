// The visual database's records: read from their bundles once, templates found by the
// component class at their root, snapshot set-ups by part category.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ui/kernel/SnapshotSetup.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "ui/kernel/BlurredImage.h"
#include "ui/screens/LoadingScreenUi.h"
#include "ui/popups/NotificationPopup.h"
#include "world/assets/AssetManager.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using nlohmann::json;
using testing::LogCapture;

// The bundle finds an asset by its path, so these two must match the paths the database asks for,
// letter by letter.
constexpr const char* GeneralPath = "Assets/GameDataVisuals/UiPrefabs/UiPrefabsGeneral.asset";
constexpr const char* SnapshotConfigPath = "Assets/GameDataVisuals/UiPrefabs/SnapshotGlobalConfig.asset";

// A blur of its own kind: a registered subclass at a template root.
class TintedBlur : public BlurredImage {};

// Builds a small template tree: a named, inactive object with one component, whose "$type" is the
// class the lookups compare. The braces around the component matter: a list of name and value
// pairs becomes an object, and the outer pair makes that a one-element array.
json Tree(const std::string& name, const std::string& componentClass) {
    return {{"name", name}, {"active", false}, {"components", {{{"$type", componentClass}}}}};
}

json Ref(const std::string& path) { return {{"$ref", {{"bundle", VisualDB::UiPrefabsBundle}, {"path", path}}}}; }

// The asset manager is shared by the whole process, so it is emptied before and after each test.
// The database is a member, so each test starts with one that has read nothing yet.
class VisualDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        VisualDB::RegisterTypes();
        BlurredImage::RegisterType();
        LoadingScreenUi::RegisterType();
        NotificationPopup::RegisterType();
        // SetUp runs for each test but the type registry outlives them; the static's initialiser
        // registers the subclass on the first run only.
        static const bool registered = [] {
            engine::TypeRegistry::Register<TintedBlur>("Tolvan.TintedBlur").Base<BlurredImage>();
            return true;
        }();
        (void)registered;
        AssetManager::Instance().ClearBundles();
        bundle = std::make_shared<engine::MemoryAssetBundle>(VisualDB::UiPrefabsBundle);
        AssetManager::Instance().AddBundle(bundle);
    }
    void TearDown() override { AssetManager::Instance().ClearBundles(); }

    // Takes the groups by value, as it adds the "$type" that tells the reader which registered
    // type to build.
    void AddGeneral(json groups) {
        groups["$type"] = "Tolvan.UiPrefabsGeneral";
        bundle->Add(GeneralPath, groups);
    }
    // A missed lookup becomes the text "none", so a failed expectation shows two names instead of
    // reading through a null pointer.
    static std::string NameOf(const engine::Template* found) { return found ? found->name() : "none"; }

    std::shared_ptr<engine::MemoryAssetBundle> bundle;
    VisualDB db;
};

TEST_F(VisualDBTest, TheFirstFieldInDeclarationOrderIsTheTemplateOfItsClass) {
    // Written in an order of their own: declaration order decides, not the document's.
    AddGeneral({{"Tutorialements",
                 {{"TutorialDialogSmallUiBottom", Tree("SmallBottom", "Tolvan.TutorialDialogUi")},
                  {"TutorialDialogUi", Tree("Dialog", "Tolvan.TutorialDialogUi")}}},
                {"MiscElements",
                 {{"MenuLowerLeft", Tree("LowerLeft", "Tolvan.HUDMenuUi")},
                  {"MenuUpperLeft", Tree("UpperLeft", "Tolvan.HUDMenuUi")},
                  {"MenuUpperRight", Tree("UpperRight", "Tolvan.HUDMenuUi")},
                  {"LoadingScreenPrefab", Tree("Loading", "Tolvan.LoadingScreenUi")}}},
                {"Popups", {{"NotificationPopup", Tree("Note", "Tolvan.NotificationPopup")}}}});
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    // MenuLowerLeft and MenuUpperLeft hold the same class and come earlier both in the text above
    // and in the sorted keys of a json object, so "UpperRight" can win only by the order in which
    // the fields are declared.
    EXPECT_EQ(NameOf(general->GetPrefabForClass("Tolvan.HUDMenuUi")), "UpperRight");
    EXPECT_EQ(NameOf(general->GetPrefabForClass("Tolvan.TutorialDialogUi")), "Dialog");
    EXPECT_EQ(NameOf(general->GetPrefabForType<LoadingScreenUi>()), "Loading");
    EXPECT_EQ(NameOf(general->GetPrefabForType<NotificationPopup>()), "Note");
    EXPECT_EQ(general->MiscElements->MenuLowerLeft.Template.name(), "LowerLeft") << "still reached by its field";
}

TEST_F(VisualDBTest, AClassNoGroupHoldsIsLoggedWithItsFullNameAndGivesNone) {
    AddGeneral({{"MiscElements", {{"MenuUpperRight", Tree("UpperRight", "Tolvan.HUDMenuUi")}}}});
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    // Opened after the record is read, so the messages checked below come from the lookups alone.
    LogCapture log;
    EXPECT_EQ(general->GetPrefabForType<NotificationPopup>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No instance for type Tolvan.NotificationPopup"));
    // Asking by name gives the same result and the same message as asking by type; the type form
    // finds the registered name for itself.
    EXPECT_EQ(general->GetPrefabForClass("Tolvan.ShopUi"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No instance for type Tolvan.ShopUi"));
}

TEST_F(VisualDBTest, TheTemplateIsFoundByTheExactClassAtItsRoot) {
    AddGeneral({{"MiscElements", {{"BackgroundBlur", Tree("Tinted", "Tolvan.TintedBlur")}}}});
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    // Two rules differ here: the field takes a template whose root component derives from the
    // field's class, but it remembers the component's actual class, and that is what the lookups
    // compare.
    EXPECT_EQ(general->MiscElements->BackgroundBlur.ComponentClass, "Tolvan.TintedBlur") << "a subclass is accepted";
    EXPECT_EQ(NameOf(general->GetPrefabForType<TintedBlur>()), "Tinted");
    LogCapture log;
    // The base class finds nothing, although the one template held has a component derived from
    // it.
    EXPECT_EQ(general->GetPrefabForType<BlurredImage>(), nullptr);
}

TEST_F(VisualDBTest, ATemplateWithoutItsFieldsClassAtTheRootIsRefusedAndTheNextFieldWins) {
    // Opened before the record is read, because a template is refused during reading and not when
    // it is looked up.
    LogCapture log;
    AddGeneral({{"MiscElements",
                 {{"MenuUpperRight", Tree("Wrong", "Tolvan.ShopUi")},
                  {"MenuLowerRight", Tree("LowerRight", "Tolvan.HUDMenuUi")}}}});
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no Tolvan.HUDMenuUi at its root"));
    // The refused field stays empty as if nothing had been written there, so the search passes
    // over it and reaches MenuLowerRight, the next field of that class.
    EXPECT_TRUE(general->MiscElements->MenuUpperRight.empty());
    EXPECT_EQ(NameOf(general->GetPrefabForClass("Tolvan.HUDMenuUi")), "LowerRight");
    EXPECT_EQ(general->GetPrefabForClass("Tolvan.ShopUi"), nullptr) << "a refused template is never found";
}

TEST_F(VisualDBTest, GroupsAndTemplatesMayBeAssetsOfTheirOwn) {
    // Two levels of reference are followed: the general record names this group, and the group
    // names its templates. One template exists and the other does not, to show that a missing one
    // leaves the rest of its group readable.
    bundle->Add("Assets/UiPrefabs/Misc.asset", json{{"$type", "Tolvan.UiPrefabsMisc"},
                                                    {"MenuUpperRight", Ref("Assets/Templates/MenuUpperRight.asset")},
                                                    {"MenuLowerRight", Ref("Assets/Templates/Missing.asset")}});
    bundle->Add("Assets/Templates/MenuUpperRight.asset",
                json{{"$type", "Tolvan.TemplateAsset"}, {"Template", Tree("UpperRight", "Tolvan.HUDMenuUi")}});
    LogCapture log;
    AddGeneral({{"MiscElements", Ref("Assets/UiPrefabs/Misc.asset")}, {"Popups", Ref("Assets/UiPrefabs/None.asset")}});
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    ASSERT_TRUE(general->MiscElements);
    EXPECT_EQ(NameOf(general->GetPrefabForClass("Tolvan.HUDMenuUi")), "UpperRight");
    // A missing template gives an empty field inside a loaded group, while a missing group gives a
    // null pointer. Code that reaches a group by its field has to test the pointer first.
    EXPECT_TRUE(general->MiscElements->MenuLowerRight.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Assets/Templates/Missing.asset did not load"));
    EXPECT_FALSE(general->Popups) << "a group that does not load is none";
}

TEST_F(VisualDBTest, AllBehavioursAreTheFilledComponentFieldsInDeclarationOrder) {
    // The fields are written out of declaration order and mixed with three that must not be
    // listed: a template without a component class of its own, a sprite and a component field set
    // to null.
    AddGeneral({{"MiscElements",
                 {{"Tooltip", Tree("Tooltip", "Tolvan.TooltipUi")},
                  {"FishingRodFloater", Tree("Floater", "Tolvan.Floater")},
                  {"DebugErrorSprite", "error"},
                  {"MenuUpperRight", Tree("UpperRight", "Tolvan.HUDMenuUi")},
                  {"LoadingScreenPrefab", Tree("Loading", "Tolvan.LoadingScreenUi")},
                  {"MenuLowerRight", nullptr}}}});
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    std::vector<std::string> names;
    for (const ComponentTemplate* behaviour : general->MiscElements->GetAllBehaviours())
        names.push_back(behaviour->Template.name());
    // Tooltip is written first but listed last. The floater, the sprite and the null
    // MenuLowerRight are left out, which leaves three of the six fields.
    EXPECT_EQ(names, (std::vector<std::string>{"UpperRight", "Loading", "Tooltip"}));
    EXPECT_EQ(general->MiscElements->FishingRodFloater.name(), "Floater");
    ASSERT_TRUE(general->MiscElements->DebugErrorSprite);
    EXPECT_EQ(general->MiscElements->DebugErrorSprite->name, "error");
}

TEST_F(VisualDBTest, SnapshotSetUpsByCategoryTakeTheFirstEntry) {
    // Asked before the configuration exists. The same database finds the set-ups further down, so
    // this miss must not be remembered.
    EXPECT_EQ(db.GetSnapshotSetupByCategory("Hat", false), nullptr) << "no configuration";
    // Each entry carries two templates for one part, with different names, so the checks can tell
    // which of the two was returned.
    const auto entry = [](const char* part, const char* snapshot, const char* anchor) {
        return json{{"Part", part},
                    {"Snapshot", Tree(snapshot, "Tolvan.SnapshotSetup")},
                    {"SnapshotAnchor", Tree(anchor, "Tolvan.SnapshotSetup")}};
    };
    bundle->Add(SnapshotConfigPath,
                json{{"$type", "Tolvan.SnapshotGlobalConfig"},
                     {"DefaultCustomizationSnapshotSetup", Tree("Default", "Tolvan.SnapshotSetup")},
                     {"CustomizationSnapshotSetups",
                      {entry("Hat", "HatFirst", "HatAnchorFirst"), entry("hair", "Hair", "HairAnchor"),
                       entry("Hat", "HatSecond", "HatAnchorSecond")}}});
    // The second argument chooses between the entry's two templates: false gives the one under
    // "Snapshot", true the one under "SnapshotAnchor".
    const auto name = [this](const char* category, bool anchor) {
        const ComponentTemplate* setup = db.GetSnapshotSetupByCategory(category, anchor);
        return setup ? setup->Template.name() : "none";
    };
    // Two entries are for "Hat", and the one earlier in the list answers for both kinds of
    // template.
    EXPECT_EQ(name("Hat", false), "HatFirst");
    EXPECT_EQ(name("Hat", true), "HatAnchorFirst");
    // The entry is written as "hair", so asking for "Hair" matches nothing and gives null, not the
    // nearest entry or the default set-up.
    EXPECT_EQ(name("Hair", false), "none") << "case counts";
    EXPECT_EQ(name("Shoes", true), "none");
}

TEST_F(VisualDBTest, TheDynamicFenceConfigIsReadFromItsBundle) {
    // The lists are built with json::array because a braced list holding a single json value may
    // be taken as that value itself, and the fields need arrays of one.
    bundle->Add("Assets/GameDataVisuals/UiPrefabs/DynamicFenceConfig.asset",
                json{{"$type", "Tolvan.DynamicFenceConfig"},
                     {"DynamicFenceGridSize", 2},
                     {"DynamicFenceSouthEastPrefabs", json::array({json{{"name", "FenceSE"}}})},
                     {"DynamicFenceNorthWestPrefabs", json::array({json{{"name", "FenceNW"}}})}});
    const auto config = db.DynamicFenceConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->DynamicFenceGridSize, 2);
    ASSERT_EQ(config->DynamicFenceSouthEastPrefabs.size(), 1u);
    EXPECT_EQ(config->DynamicFenceSouthEastPrefabs[0].name(), "FenceSE");
    EXPECT_EQ(config->DynamicFenceNorthWestPrefabs.size(), 1u);
}

TEST_F(VisualDBTest, ARecordIsReadOnceAndAMissingOneIsAskedForAgain) {
    {
        LogCapture log;
        // A failed read gives null and logs the path. The capture ends with this block, so it
        // holds the messages of this read alone.
        EXPECT_EQ(db.UiPrefabsGeneral(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "UiPrefabsGeneral.asset"));
    }
    AddGeneral({{"MiscElements", {{"MenuUpperRight", Tree("First", "Tolvan.HUDMenuUi")}}}});
    auto first = db.UiPrefabsGeneral();
    ASSERT_TRUE(first) << "asked again once the asset is there";
    // The asset changes after a successful read. The database must still return the same object
    // with the old contents, so a change in a bundle does not reach a record already read.
    AddGeneral({{"MiscElements", {{"MenuUpperRight", Tree("Second", "Tolvan.HUDMenuUi")}}}});
    EXPECT_EQ(db.UiPrefabsGeneral(), first);
    EXPECT_EQ(NameOf(db.UiPrefabsGeneral()->GetPrefabForClass("Tolvan.HUDMenuUi")), "First");
}

TEST_F(VisualDBTest, EveryRecordComesFromItsBundleAndPath) {
    // Six records are spread over three bundles: four in the one the fixture adds, and the
    // animation clips and the licence data each in a bundle of their own.
    bundle->Add("Assets/GameDataVisuals/UiPrefabs/FxPrefabs.asset",
                json{{"$type", "Tolvan.FxPrefabs"},
                     {"WalkpathTorusLoop", Tree("Ring", "Tolvan.Ring")},
                     {"RainfallFx", Tree("Rain", "Engine.ParticleSystem")}});
    bundle->Add(
        "Assets/GameDataVisuals/UiPrefabs/UiSpritesMisc.asset",
        json{{"$type", "Tolvan.UiSpritesMisc"}, {"Coop", "coop"}, {"DailyQuestsMedalIcons", {"gold", "silver"}}});
    bundle->Add(
        "Assets/GameDataVisuals/UiPrefabs/UiIconSnapshotSetups.asset",
        json{{"$type", "Tolvan.UiIconSnapshotSetups"}, {"CharacterHeadSetup", Tree("Head", "Tolvan.SnapshotSetup")}});
    bundle->Add("Assets/GameDataVisuals/UiPrefabs/MaterialLinks.asset",
                json{{"$type", "Tolvan.MaterialLinks"}, {"GridMaterial", Ref("Assets/Materials/Grid.asset")}});
    auto clips = std::make_shared<engine::MemoryAssetBundle>(VisualDB::AnimationClipsBundle);
    // Holds nothing but its type, which is enough for the database to return a record rather than
    // null.
    clips->Add("Assets/GameDataVisuals/UiPrefabs/AnimationClips.asset", json{{"$type", "Tolvan.AnimationClips"}});
    AssetManager::Instance().AddBundle(clips);
    auto licences = std::make_shared<engine::MemoryAssetBundle>(VisualDB::LicenseDataBundle);
    licences->Add("Assets/GameDataVisuals/UiPrefabs/LicenseData.asset",
                  json{{"$type", "Tolvan.LicenseData"}, {"LicenseNoticeText", "Notices"}});
    AssetManager::Instance().AddBundle(licences);

    ASSERT_TRUE(db.FxPrefabs());
    EXPECT_EQ(db.FxPrefabs()->WalkpathTorusLoop.name(), "Ring");
    // The component class is kept from the template's root, here an engine type and not one of the
    // game's own.
    EXPECT_EQ(db.FxPrefabs()->RainfallFx.ComponentClass, "Engine.ParticleSystem");
    ASSERT_TRUE(db.MiscSprites());
    ASSERT_TRUE(db.MiscSprites()->Coop);
    EXPECT_EQ(db.MiscSprites()->Coop->name, "coop");
    EXPECT_EQ(db.MiscSprites()->DailyQuestsMedalIcons.size(), 2u);
    ASSERT_TRUE(db.UiIconSnapshotSetups());
    EXPECT_EQ(db.UiIconSnapshotSetups()->CharacterHeadSetup.Template.name(), "Head");
    ASSERT_TRUE(db.Materials());
    // No Grid.asset was added to the bundle, yet the link has its path, so the path can be read
    // whether or not the material exists.
    EXPECT_EQ(db.Materials()->GridMaterial.path, "Assets/Materials/Grid.asset");
    EXPECT_TRUE(db.AnimationClips());
    ASSERT_TRUE(db.LicenseData());
    EXPECT_EQ(db.LicenseData()->LicenseNoticeText, "Notices");
}

// The visual database the app package ships, read as the running client reads it.
TEST(ShippedVisualDBTest, EveryGroupAndSnapshotSetUpReadsWithoutAnError) {
    // This test has no fixture, so it registers the types it needs and empties the shared asset
    // manager itself. SnapshotSetup must be known before the rigs are built, or GetComponent below
    // would not find it.
    VisualDB::RegisterTypes();
    SnapshotSetup::RegisterType();
    AssetManager& assets = AssetManager::Instance();
    assets.ClearBundles();
    assets.Config.UseAssetBundles = true;
    testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
    VisualDB db;
    // Opened before the first record is read and checked at the very end, so an error logged by
    // any read or instantiation in between fails the test.
    LogCapture log;
    auto general = db.UiPrefabsGeneral();
    ASSERT_TRUE(general);
    // The number of groups is fixed here, so adding or removing one means changing this line too.
    EXPECT_EQ(general->Containers().size(), 14u);
    auto setups = db.UiIconSnapshotSetups();
    ASSERT_TRUE(setups);
    // The pointers lead into the record itself, which "setups" keeps alive for the length of the
    // loop.
    for (const ComponentTemplate* setup :
         {&setups->CharacterHeadSetup, &setups->WholeObjectSetup, &setups->BuildingSetup, &setups->CompanionSetup}) {
        ASSERT_FALSE(setup->empty());
        engine::GameObject* rig = setup->Template.Instantiate();
        auto* component = rig->GetComponent<SnapshotSetup>();
        ASSERT_NE(component, nullptr) << setup->Template.name();
        // Checked on the built object and not on the tree: the camera and the object root must
        // have been filled in by the time Instantiate returns.
        EXPECT_TRUE(component->SnapshotCamera) << setup->Template.name();
        EXPECT_TRUE(component->SnapshotObjectRoot) << setup->Template.name();
        // A raw pointer does not own the rig, so it is destroyed here before the next one is
        // built.
        engine::Object::DestroyImmediate(rig);
    }
    EXPECT_TRUE(db.FxPrefabs());
    EXPECT_TRUE(db.MiscSprites());
    EXPECT_TRUE(db.Materials());
    EXPECT_TRUE(db.CustomizationSnapshotConfig());
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Output();
    // Leaves no shipped bundle behind for tests that run later in the same process.
    assets.ClearBundles();
}

}  // namespace
}  // namespace tolvan
