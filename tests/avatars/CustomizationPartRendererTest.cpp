// Part icons: a part is photographed alone in the rig its own object names, else the rig of
// its category (the anchor rig for anchored parts), else the default rig; it is coloured
// like the wearer and drawn on a layer only the rig's camera sees. Portraits of copied
// characters wear the appearance they are cached under.

#include "avatars/CustomizationPartRenderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "avatars/SkinPartInfo.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "support/LogCapture.h"
#include "support/SnapshotRig.h"
#include "support/SwapperRig.h"
#include "ui/kernel/SnapshotSetup.h"
#include "ui/kernel/UiUtils.h"
#include "world/visual/SnapshotGlobalConfig.h"

namespace tolvan {
namespace {

using nlohmann::json;

// Photographs parts of the swapper rig with small snapshot rigs described as JSON, then compares
// rig names, texture properties or pixels. SetUp gives every rig in the config its own name, so
// the name alone shows which choice GetSnapshotSetup made. The rendering tests build a
// CustomizationPartRenderer on that config and follow its texture list from the first icon to
// Release. The portrait test goes through UiUtils instead, whose cache and rigs are shared beyond
// the fixture, so it cleans them up itself.
json RigTree(const std::string& name) {
    return {{"name", name},
            {"active", false},
            {"components",
             {{{"$type", "Tolvan.SnapshotSetup"},
               {"SnapshotCamera", {{"$path", "Camera"}}},
               {"SnapshotObjectRoot", {{"$path", "ObjectRoot"}}}}}},
            {"children",
             {{{"name", "Camera"},
               {"transform", {{"position", {0, 1, -10}}}},
               {"components",
                {{{"$type", "Engine.Camera"},
                  {"orthographic", true},
                  {"orthographicSize", 2},
                  {"backgroundColor", {0, 0, 0, 0}}}}}},
              {{"name", "ObjectRoot"}}}}};
}

// The name ends up as the template's name, which RigName reads back; the type text says which
// component of the built tree is wanted.
ComponentTemplate Rig(const std::string& name) {
    return {engine::Template(RigTree(name)), "Tolvan.SnapshotSetup"};
}

class CustomizationPartRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rig JSON refers to Tolvan.SnapshotSetup by text, so the type has to be registered
        // before a rig is built from it.
        SnapshotSetup::RegisterType();
        SkinPartInfo::RegisterType();
        swapper = testing::MakeSwapperRig(root);
        config = std::make_shared<SnapshotGlobalConfig>();
        config->DefaultCustomizationSnapshotSetup = Rig("DefaultRig");
        // A row holds the category, its ordinary rig and its anchor rig. The "body" row is there
        // with both rigs empty, to show that having a row is not enough to stop the fall back to
        // the default.
        config->CustomizationSnapshotSetups = {{"hat", Rig("HatRig"), Rig("HatAnchorRig")},
                                               {"eye", Rig("EyeRig"), Rig("EyeAnchorRig")},
                                               {"body", ComponentTemplate{}, ComponentTemplate{}}};
    }
    void TearDown() override { engine::Object::DestroyImmediate(root); }

    const std::string& RigName(const std::string& part, const engine::GameObject* object = nullptr) {
        const engine::Template* rig =
            CustomizationPartRenderer::GetSnapshotSetup(*swapper->GetConfig(part), object, config.get());
        // Static because the method returns a reference, which would dangle on a local string.
        static const std::string none = "none";
        return rig ? rig->name() : none;
    }

    // Collects the pixels row by row, so two icons compare equal only if they match in every
    // pixel.
    std::vector<engine::Color32> Pixels(const std::shared_ptr<engine::RenderTexture>& target) {
        std::vector<engine::Color32> pixels;
        for (int y = 0; y < target->height(); ++y)
            for (int x = 0; x < target->width(); ++x) pixels.push_back(target->ReadPixel(x, y));
        return pixels;
    }

    engine::GameObject* root = nullptr;
    SkinSwapper* swapper = nullptr;
    std::shared_ptr<SnapshotGlobalConfig> config;
};

TEST_F(CustomizationPartRendererTest, TheRigComesFromThePartThenItsCategoryThenTheDefault) {
    EXPECT_EQ(RigName("Hat_Straw"), "HatRig");
    EXPECT_EQ(RigName("Glasses_Round"), "EyeAnchorRig") << "an anchored part takes its category's anchor rig";
    EXPECT_EQ(RigName("Hair_Long"), "DefaultRig") << "no row for the category";
    EXPECT_EQ(RigName("Body_Shirt"), "DefaultRig") << "a row with an empty rig";

    engine::GameObject* holder = engine::GameObject::Create("PartHolder");
    // The info sits on the parent and not on the part, so the lookup has to climb from the part it
    // is given.
    holder->AddComponent<SkinPartInfo>()->snapshot = Rig("OwnRig");
    engine::GameObject* part = engine::GameObject::Create("Hat_Straw");
    part->transform()->SetParent(holder->transform(), false);
    EXPECT_EQ(RigName("Hat_Straw", part), "OwnRig") << "an ancestor's SkinPartInfo wins over the category";
    engine::Object::DestroyImmediate(holder);

    // With neither a category row nor a default left, GetSnapshotSetup returns null, which RigName
    // turns into "none".
    config->DefaultCustomizationSnapshotSetup = {};
    EXPECT_EQ(RigName("Hair_Long"), "none");
}

TEST_F(CustomizationPartRendererTest, APartIsDrawnAloneInTheWearersColoursOnItsOwnLayer) {
    CustomizationPartRenderer renderer(SkinSwapper::CameraCaptureCustomization, testing::SwapperRigColours(),
                                       config);
    const PartConfig& hair = *swapper->GetConfig("Hair_Long");
    // The request list is shared by all cameras and may already hold entries, so only the growth
    // is checked.
    const std::size_t before = engine::Camera::renderRequests().size();
    // The arguments after the part are skin index, hair index, width and height; hair 0 is black.
    const auto black = renderer.Render(hair, 0, 0, 24, 32);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->width(), 24);
    EXPECT_EQ(black->height(), 32);
    EXPECT_EQ(black->depth(), 24);
    ASSERT_EQ(engine::Camera::renderRequests().size(), before + 1) << "one render per icon";

    const auto red = renderer.Render(hair, 0, 2, 24, 32);
    // Skin and hair index both change here, so equal pixels prove two things at once: the wrap to
    // 2 and that skin leaves hair alone.
    const auto redAgain = renderer.Render(hair, 1, 5, 24, 32);
    ASSERT_NE(red, nullptr);
    EXPECT_NE(Pixels(red), Pixels(black)) << "the hair colour shows in the icon";
    EXPECT_EQ(Pixels(redAgain), Pixels(red)) << "hair index 5 of three colours wraps to 2; skin does not touch hair";
    // Every successful Render adds a texture of its own, even for a look already drawn: black, red
    // and redAgain make three.
    EXPECT_EQ(renderer.renderTextureList().size(), 3u);

    // Release frees the textures even while callers still hold pointers to them: red stays
    // non-null but is no longer created. Icons must not be used after this.
    renderer.Release();
    EXPECT_TRUE(renderer.renderTextureList().empty());
    EXPECT_FALSE(red->IsCreated()) << "released textures give their memory back";
}

TEST_F(CustomizationPartRendererTest, NothingToShowOrNoRigGivesNoTexture) {
    CustomizationPartRenderer renderer(SkinSwapper::CameraCaptureCustomization, testing::SwapperRigColours(),
                                       config);
    // Has a name, an id and a slot but no skin, so there is nothing to draw; the error must name
    // both the prefab and the id.
    PartConfig bare;
    bare.prefabName = "Hat_Ghost";
    bare.descId = 150099;
    bare.parts = {"hat"};
    testing::LogCapture log;
    EXPECT_EQ(renderer.Render(bare, 0, 0, 16, 16), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "PartConfig Hat_Ghost with desc id 150099 does not have a valid skin assigned!"));

    // A fresh config has no rigs at all. The part itself is drawable, so the missing rig is the
    // only reason for the null.
    CustomizationPartRenderer rigless(SkinSwapper::CameraCaptureCustomization, testing::SwapperRigColours(),
                                      std::make_shared<SnapshotGlobalConfig>());
    EXPECT_EQ(rigless.Render(*swapper->GetConfig("Hair_Long"), 0, 0, 16, 16), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no snapshot rig"));
    // The failed render of the bare part must leave no entry behind in the list.
    EXPECT_TRUE(renderer.renderTextureList().empty());
}

// The portrait cache keys by appearance; the copy it photographs must wear that appearance.
TEST_F(CustomizationPartRendererTest, APortraitOfACopyWearsTheAppearanceItIsCachedUnder) {
    testing::InstallSnapshotRigs();
    protocol::CharacterPartSelectionModule longHair;
    longHair.partIds = {150010, 150030, 150060};
    protocol::CharacterPartSelectionModule cap = longHair;
    // Only the first id differs, long hair against cap, so a difference in the pictures can come
    // from nothing else.
    cap.partIds = {150020, 150030, 150060};
    // Both calls copy the same root. If the given appearance were used only as the cache key and
    // not put on the copy, both portraits would show the root's own look and be equal.
    const auto first = UiUtils::CreateIconFromCopy(root, 40, 40, IconSnapshotMode::WholeObject, &longHair);
    const auto second = UiUtils::CreateIconFromCopy(root, 40, 40, IconSnapshotMode::WholeObject, &cap);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->texture->GetPixels32(), second->texture->GetPixels32());
    UiUtils::swapperCache().Clear();
    // The rigs are destroyed while the set still names them; a slot that was never filled is
    // skipped.
    const IconSnapshotSetups& setups = UiUtils::snapshotSetups();
    for (const auto& rig : {setups.CharacterHeadSetup, setups.WholeObjectSetup, setups.BuildingSetup,
                            setups.CompanionSetup})
        if (rig) engine::Object::DestroyImmediate(rig.Get());
    // Empties the shared set, so that later tests do not find handles to destroyed rigs.
    UiUtils::SetSnapshotSetups({});
}

}  // namespace
}  // namespace tolvan
