// A farmer's picture follows its appearance: the software rasteriser draws the parts the
// model wears in the colours of the table, so two looks give two different pictures and
// the same look gives the same one.

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "support/SnapshotRig.h"
#include "support/SwapperRig.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {
namespace {

// Dresses one rig model in a look, takes a 48 by 48 snapshot of it and compares the pixels read
// back. SetUp builds a new model for each test, while the calls to Picture within a test share
// that model, so the look is what changes between them. The snapshot rigs are reached through
// shared state in UiUtils, which TearDown empties again.
class AppearancePortraitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::InstallSnapshotRigs();
        swapper = testing::MakeSwapperRig(root);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(root);
        // This is a reference to the shared setups, so the rigs have to be destroyed before
        // SetSnapshotSetups puts empty ones in their place; the other way round the loop would
        // find no rigs.
        const IconSnapshotSetups& setups = UiUtils::snapshotSetups();
        for (const auto& rig : {setups.CharacterHeadSetup, setups.WholeObjectSetup, setups.BuildingSetup,
                                setups.CompanionSetup})
            if (rig) engine::Object::DestroyImmediate(rig.Get());
        UiUtils::SetSnapshotSetups({});
    }
    std::vector<engine::Color32> Picture(const CharacterPartSelection& look) {
        swapper->SetCurrentCustomization(look);
        engine::SpriteRef sprite = UiUtils::CreateIconFromInstance(root, 48, 48, IconSnapshotMode::WholeObject,
                                                                   IconSnapshotAlignment::Center);
        EXPECT_TRUE(sprite);
        // ASSERT macros return void and cannot be used here, so a missing sprite gives an empty
        // vector. The test asserts that the first picture is not empty, as two empty ones would
        // compare equal.
        return sprite ? sprite->texture->GetPixels32() : std::vector<engine::Color32>{};
    }

    engine::GameObject* root = nullptr;
    SkinSwapper* swapper = nullptr;
};

TEST_F(AppearancePortraitTest, TwoLooksGiveTwoPictures) {
    const CharacterPartSelection longHair({150010, 150030, 150060}, 0, 1, MouthConfig::FemaleDefaultConfig(),
                                          EyeConfig::FemaleDefaultConfig());
    CharacterPartSelection redHair = longHair;
    redHair.hairColor = 2;
    const CharacterPartSelection cap({150020, 150030, 150060}, 0, 1, MouthConfig::FemaleDefaultConfig(),
                                     EyeConfig::FemaleDefaultConfig());
    const auto first = Picture(longHair);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Picture(longHair), first);
    EXPECT_NE(Picture(redHair), first) << "another hair colour";
    EXPECT_NE(Picture(cap), first) << "a cap in place of the hair";
}

}  // namespace
}  // namespace tolvan
