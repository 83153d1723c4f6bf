// The artists' NPC windows: the parameter window offers sliders only for a part with an
// adjustable decal, in the placement's own order, and a slider re-places the decal; the
// gender and colour window ignores its toggles for its first second and keeps one colour
// when the other is chosen.

#include <gtest/gtest.h>

#include "avatars/SkinSwapper.h"
#include "avatars/ui/ArtistsSettingsPartsParamsSliderUi.h"
#include "avatars/ui/GenderAndSkinNpcSetupUi.h"
#include "avatars/ui/PartsParamsNpcSetupUi.h"
#include "engine/EngineTestSupport.h"
#include "engine/math/Transform.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/SwapperRig.h"

namespace tolvan {
namespace {

// Builds the two set-up windows in code around a swapper rig, operates their tabs, sliders and
// toggles, and checks what reaches the swapper. Parameter cases share one helper that wires a
// window with a slider prototype; the colour case builds its rows itself and steps frames, because
// that window reacts to time. A window is handed its swapper before a tab is selected or the
// window is activated.
class NpcSetupWindowsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        swapper = testing::MakeSwapperRig(rig);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(rig);
        // One case tests the static parameter functions alone and makes no window.
        if (window) engine::Object::DestroyImmediate(window);
        EngineTest::TearDown();
    }
    PartsParamsNpcSetupUi* MakeParameterWindow() {
        window = engine::GameObject::Create("PartsParams");
        auto* ui = window->AddComponent<PartsParamsNpcSetupUi>();
        ui->slidersRoot = engine::GameObject::Create("Sliders", window->transform())->transform();
        engine::GameObject* prototype = engine::GameObject::Create("Prototype", window->transform());
        auto* slider = prototype->AddComponent<ArtistsSettingsPartsParamsSliderUi>();
        slider->Slider = prototype->AddComponent<engine::Slider>();
        slider->SliderLabel = engine::GameObject::Create("Label", prototype->transform())->AddComponent<engine::Text>();
        // The prototype is just the pattern for the sliders of a tab, so it is kept out of sight
        // itself.
        prototype->SetActive(false);
        ui->paramsSliderPrototype = slider;
        ui->txtNoCustomizableShader = engine::GameObject::Create("NoShader", window->transform());
        ui->txtNoCustomizableShader->SetActive(false);
        ui->SetSwapper(swapper);
        return ui;
    }
    // Labels come in slider order, so comparing the lists checks the order as well as the names.
    static std::vector<std::string> Labels(const PartsParamsNpcSetupUi& ui) {
        std::vector<std::string> labels;
        for (const auto& slider : ui.Sliders()) labels.push_back(slider->SliderLabel->text());
        return labels;
    }
    engine::GameObject* rig = nullptr;
    engine::GameObject* window = nullptr;
    SkinSwapper* swapper = nullptr;
};

TEST_F(NpcSetupWindowsTest, ATabGetsTheSlidersOfItsDecalOrTheNoShaderText) {
    PartsParamsNpcSetupUi* ui = MakeParameterWindow();
    struct Case {
        const char* tab;
        std::vector<std::string> labels;
        bool noShader;
    };
    const std::vector<std::string> eyes{"eyeDistance01", "eyeHeight01", "eyeSize01", "eyeRotation01"};
    // The rig's face carries an eye decal and no mouth decal.
    const Case cases[] = {{"tab_eyes", eyes, false}, {"beard", {}, true}, {"mouth", {}, true}, {"hair", {}, true},
                          {"eyes", eyes, false}};
    // All cases use the same window: eyes after three empty tabs must again give exactly four
    // sliders, and beard after tab_eyes must leave none. The tab name works with or without its
    // prefix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Switched off by hand before each tab, so a text found on was put there by this tab and
        // not by the one before.
        ui->txtNoCustomizableShader->SetActive(false);
        ui->HandleTabSelected(c.tab);
        EXPECT_EQ(Labels(*ui), c.labels);
        EXPECT_EQ(ui->txtNoCustomizableShader->activeSelf(), c.noShader);
    }
}

TEST_F(NpcSetupWindowsTest, ASliderWritesItsParameterAndReplacesTheDecal) {
    PartsParamsNpcSetupUi* ui = MakeParameterWindow();
    // Four different values show which field a slider reads: index 2 is eyeSize01 and must start
    // at 0.3. They are set before the tab is selected, so the new sliders can pick them up.
    swapper->SetEyeConfig(EyeConfig(0.1f, 0.2f, 0.3f, 0.4f));
    ui->HandleTabSelected("eyes");
    ASSERT_EQ(ui->Sliders().size(), 4u);
    EXPECT_FLOAT_EQ(ui->Sliders()[2]->Slider->value(), 0.3f);
    EXPECT_FLOAT_EQ(ui->Sliders()[2]->Slider->maxValue(), 1.0f);
    // Setting the value acts as a drag would. Only the size may change, to 0.9; the distance
    // staying at 0.1 shows that the other fields survive the write.
    ui->Sliders()[2]->Slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(swapper->GetEyeConfig().eyeSize01, 0.9f);
    EXPECT_FLOAT_EQ(swapper->GetEyeConfig().eyeDistance01, 0.1f);
}

TEST_F(NpcSetupWindowsTest, AnUnknownParameterReadsAsMinusOneAndWritesNothing) {
    testing::LogCapture log;
    MouthConfig mouth;
    mouth.mouthX01 = 0.25f;
    EXPECT_FLOAT_EQ(PartsParamsNpcSetupUi::GetParameter(mouth, "mouthX01"), 0.25f);
    // A miss gives -1, which lies below the sliders' values and so can't be taken for a real
    // setting.
    EXPECT_FLOAT_EQ(PartsParamsNpcSetupUi::GetParameter(mouth, "mouthWidth01"), -1.0f);
    // A write to an unknown name leaves the config as it was and doesn't throw; the log line names
    // both the field and the config type.
    PartsParamsNpcSetupUi::SetParameter(mouth, "mouthWidth01", 0.5f);
    EXPECT_FLOAT_EQ(mouth.mouthX01, 0.25f);
    EXPECT_TRUE(log.AnyContains("fieldName mouthWidth01 not found on obj: MouthConfig"));
}

TEST_F(NpcSetupWindowsTest, ColourTogglesActOnlyAfterTheFirstSecondAndKeepTheOtherColour) {
    window = engine::GameObject::Create("GenderAndSkin");
    // Kept inactive while its fields are filled, so its start-up on activation finds the colours,
    // both rows and the swapper.
    window->SetActive(false);
    auto* ui = window->AddComponent<GenderAndSkinNpcSetupUi>();
    ui->colorSetup = testing::SwapperRigColours();
    // Each row nests container, toggle, frame and swatch; the colour check below walks the same
    // depth, so the nesting must stay as it is.
    for (const char* row : {"Skin", "Hair"}) {
        engine::Transform* container = engine::GameObject::Create(row, window->transform())->transform();
        engine::GameObject* prototype = engine::GameObject::Create("Prototype", container);
        prototype->AddComponent<engine::Toggle>();
        engine::GameObject* frame = engine::GameObject::Create("Frame", prototype->transform());
        engine::GameObject::Create("Swatch", frame->transform())->AddComponent<engine::Image>();
        (std::string(row) == "Skin" ? ui->skinColorTransform : ui->hairColorTransform) = container;
    }
    ui->SetSwapper(swapper);
    window->SetActive(true);
    // One frame lets the window build its toggles and drop the template before the children are
    // counted.
    Step();
    engine::Transform* skin = ui->skinColorTransform.Get();
    engine::Transform* hair = ui->hairColorTransform.Get();
    ASSERT_EQ(skin->childCount(), 2);
    ASSERT_EQ(hair->childCount(), 3) << "one toggle per colour, the template gone";
    EXPECT_EQ(skin->GetChild(1)->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color(),
              testing::SwapperRigColours()->materialGroups[0].colors[1].color);

    skin->GetChild(1)->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(swapper->GetSkinColor(), 0) << "ignored in the first second";
    // Five steps make about 0.5 seconds, still too early; six more make about 1.1, past the limit
    // with room for rounding.
    for (int frame = 0; frame < 5; ++frame) Step(0.1);
    EXPECT_FALSE(ui->isToggleSetupDone);
    for (int frame = 0; frame < 6; ++frame) Step(0.1);
    ASSERT_TRUE(ui->isToggleSetupDone);
    // The ignored click left toggle 1 on, so it is switched off first; turning it on is then a
    // real change that the window can react to.
    skin->GetChild(0)->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(false);
    skin->GetChild(1)->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(false);
    skin->GetChild(1)->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    hair->GetChild(2)->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(swapper->GetSkinColor(), 1);
    EXPECT_EQ(swapper->GetHairColor(), 2);
    // Skin goes back from 1 to 0 while hair must remain 2, so choosing one colour may not reset
    // the other to its default.
    ui->SetSkinColor(0);
    EXPECT_EQ(swapper->GetHairColor(), 2) << "the hair colour chosen before stays";
}

}  // namespace
}  // namespace tolvan
