// The gender and skin-tone panel: a gender toggle starts on exactly when its head parts are
// worn, switching it on puts on only those parts and that gender's placements; a skin swatch
// keeps the hair colour the character has at that moment.

#include "avatars/ui/CharacterSpecialCustomization.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "avatars/CharacterWindowRig.h"
#include "avatars/SkinSwapper.h"
#include "avatars/ui/ColorToneToggle.h"
#include "ui/ShippedWindowTest.h"

namespace tolvan {
namespace {

// Builds a bare panel over the small swapper rig and drives it through its toggles. The fixture
// registers the design data first, makes the swapper, then fills the panel's toggle, group, prefab
// and colour fields, because Setup works from them. Each test calls Setup with the swapper and a
// change callback, flips toggles and reads the outcome mostly from the swapper. The creation
// record is shared with the design database, so writing to its gender lists changes what the next
// Setup sees.
nlohmann::json SwatchTemplate() {
    return {{"name", "Swatch"},
            {"components",
             {{{"$type", "Engine.Image"}},
              {{"$type", "Engine.Toggle"}},
              {{"$type", "Tolvan.ColorToneToggle"},
               {"Toggle", {{"$path", ""}, {"$type", "Engine.Toggle"}}},
               {"ColorImage", {{"$path", ""}, {"$type", "Engine.Image"}}}}}}};
}

class CharacterSpecialCustomizationTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        creation = testing::RegisterCharacterWindowRig();
        // Heads of their own per gender, so the two sets differ.
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        testing::RegisterCustomization(db, 150060, "Head_Round", "head");
        // The category decides what counts as a head part, not the prefab name: registered as
        // "head", Hat_Straw becomes the male head part.
        testing::RegisterCustomization(db, 150021, "Hat_Straw", "head");
        // Each list pairs one hair id with one head id, so the tests can tell whether the hair is
        // filtered out. The rig's own lists hold hair and body parts only, which would leave
        // neither gender a head part.
        creation->defaultFemaleCustomization = {150010, 150060};
        creation->defaultMaleCustomization = {150011, 150021};
        swapper = testing::MakeSwapperRig(rig);
        swapper->descLookup = [](int32_t id) -> std::shared_ptr<const CustomizationDesc> {
            return FrontEnd::Instance()->DesignDB().GetById<CustomizationDesc>(id);
        };
        panelObject = engine::GameObject::Create("Panel");
        panel = panelObject->AddComponent<CharacterSpecialCustomization>();
        panel->charactersToggleGroup = panelObject->AddComponent<engine::ToggleGroup>();
        female = engine::GameObject::Create("Female", panelObject->transform())->AddComponent<engine::Toggle>();
        male = engine::GameObject::Create("Male", panelObject->transform())->AddComponent<engine::Toggle>();
        panel->femaleItemToggleUi = female;
        panel->maleItemToggleUi = male;
        panel->colorToneToggleGroup =
            engine::GameObject::Create("Swatches", panelObject->transform())->AddComponent<engine::ToggleGroup>();
        panel->colorToneTogglePrefab = engine::Template(SwatchTemplate());
        panel->colorSetup = testing::SwapperRigColours();
    }
    void TearDown() override {
        // The panel was given the rig's swapper, so it goes before the rig.
        engine::Object::DestroyImmediate(panelObject);
        engine::Object::DestroyImmediate(rig);
        ShippedWindowTest::TearDown();
    }
    bool Wears(int32_t id) const {
        // Kept in a local so that begin and end come from the same vector.
        const auto ids = swapper->GetCurrentCustomization().partIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    std::vector<engine::Toggle*> Swatches() const { return panel->colorToneToggleGroup->toggles(); }

    std::shared_ptr<CharacterCreationDesc> creation;
    engine::GameObject* rig = nullptr;
    engine::GameObject* panelObject = nullptr;
    SkinSwapper* swapper = nullptr;
    CharacterSpecialCustomization* panel = nullptr;
    engine::Toggle* female = nullptr;
    engine::Toggle* male = nullptr;
};

TEST_F(CharacterSpecialCustomizationTest, AGenderToggleStartsOnExactlyWhenItsHeadPartsAreWorn) {
    struct Case {
        std::vector<int32_t> femaleSet, maleSet;
        bool femaleOn, maleOn;
    };
    // The rig wears Head_Round and no hat.
    const Case cases[] = {{{150010, 150060}, {150011, 150021}, true, false},
                          {{150010, 150021}, {150011, 150060}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.femaleOn);
        creation->defaultFemaleCustomization = c.femaleSet;
        creation->defaultMaleCustomization = c.maleSet;
        // Clears the previous case's state without firing callbacks.
        female->SetIsOnWithoutNotify(false);
        male->SetIsOnWithoutNotify(false);
        int changed = 0;
        panel->Setup(swapper, [&changed] { ++changed; });
        EXPECT_EQ(female->isOn(), c.femaleOn);
        EXPECT_EQ(male->isOn(), c.maleOn);
        EXPECT_EQ(changed, 0) << "setting up applies nothing";
        // Setup runs again on the same toggles. Listeners left from this pass would pile up and
        // could reach a callback whose counter has gone out of scope.
        female->onValueChanged.RemoveAllListeners();
        male->onValueChanged.RemoveAllListeners();
    }
    // The hair 150010 is dropped, and the head ids keep the order they were given in.
    EXPECT_EQ(panel->GenderIds({150010, 150060, 150021}), (std::vector<int32_t>{150060, 150021}));
}

TEST_F(CharacterSpecialCustomizationTest, SwitchingToMalePutsOnOnlyTheMaleHeadPartsAndPlacements) {
    // The female look is on before Setup, so the male toggle starts off and switching it on is a
    // real change.
    swapper->ApplyFemaleDefault();
    int changed = 0;
    panel->Setup(swapper, [&changed] { ++changed; });
    ASSERT_TRUE(Wears(150010));
    male->SetIsOn(true);
    EXPECT_TRUE(Wears(150021)) << swapper->DescribeWorn();
    EXPECT_TRUE(Wears(150010)) << "the hair is no head part and stays";
    EXPECT_FALSE(Wears(150011));
    EXPECT_FLOAT_EQ(swapper->GetEyeConfig().eyeDistance01, EyeConfig::MaleDefaultConfig().eyeDistance01);
    // The female toggle goes off in the same step and must not report a second change.
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(female->isOn()) << "one gender at a time";
}

TEST_F(CharacterSpecialCustomizationTest, ASkinSwatchKeepsTheCurrentHairColourAndTheChosenOneSwitchesOff) {
    swapper->SetColors(1, 0);
    panel->Setup(swapper, [] {});
    ASSERT_EQ(Swatches().size(), 2u);
    EXPECT_TRUE(Swatches()[1]->isOn()) << "the current skin is chosen";
    // A panel that remembered the hair from Setup would bring back 0 here instead of keeping 2.
    swapper->SetColors(1, 2);  // the hair changed elsewhere after the set-up
    Swatches()[0]->SetIsOn(true);
    EXPECT_EQ(swapper->GetSkinColor(), 0);
    EXPECT_EQ(swapper->GetHairColor(), 2);
    Swatches()[0]->SetIsOn(false);
    EXPECT_FALSE(Swatches()[0]->isOn());
    EXPECT_EQ(swapper->GetSkinColor(), 0) << "switching off changes nothing";
}

}  // namespace
}  // namespace tolvan
