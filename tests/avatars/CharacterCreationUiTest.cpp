// The creation window: the preview takes its gender from the own farmer's look, the style
// tabs list the gender's defaults and the creation parts with pictures of the parts, the
// swatch rows apply colours, and accept asks for the name once. Without an own farmer there
// is nothing to name: accept stays off.

#include "avatars/ui/CharacterCreationUi.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/ui/CharacterCreationCustomizationItemUi.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/CharacterWindowRig.h"
#include "engine/ui/InputField.h"
#include "protocol/InitialCharacterSelectionRequestModule.h"
#include "support/LogCapture.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/ShippedWindowTest.h"

namespace tolvan {
namespace {

// Opens the creation window over the shipped window fixture and drives it through its toggles,
// buttons and setup methods, then reads the result from the preview's SkinSwapper, the item lists,
// the sent messages and the tracked events. MakeOwnFarmer has to run before the window opens,
// because the preview is dressed from Game::Me at that point; a test that leaves it out gets a
// window without a swapper. Game::Me and the RenderToTextureUi offsets are shared between tests,
// so the fixture resets both.
class CharacterCreationUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        RenderToTextureUi::ResetOffsets();
        testing::RegisterCharacterWindowRig();
    }
    // Game::Me is emptied before the farmer it refers to is destroyed, and the base fixture is
    // taken down last because the steps above still run inside its set-up.
    void TearDown() override {
        Game::Me() = engine::Handle<FarmerView>();
        if (farmer) engine::Object::DestroyImmediate(farmer);
        RenderToTextureUi::ResetOffsets();
        ShippedWindowTest::TearDown();
    }
    // The frame run by Step lets the window finish opening before a test reads its lists and
    // buttons.
    CharacterCreationUi* Open() {
        CharacterCreationUi* window = manager->OpenElement<CharacterCreationUi>();
        Step();
        return window;
    }
    // An own farmer wearing the rig's female default, or the male one with the male marker.
    void MakeOwnFarmer(bool male) {
        // The rig's root goes into the fixture's farmer field, which is how TearDown finds it. The
        // male default has to be on before the window opens, since the gender is read from the
        // worn parts.
        SkinSwapper* swapper = testing::MakeSwapperRig(farmer);
        if (male) swapper->ApplyMaleDefault();
        auto* view = farmer->AddComponent<FarmerView>();
        view->Swapper();
        Game::Me() = view;
    }
    // Sets the part ids alone; colours and placements keep the values of a default-built
    // selection.
    static CharacterPartSelection Look(std::vector<int32_t> ids) {
        CharacterPartSelection look;
        look.partIds = std::move(ids);
        return look;
    }
    static std::vector<std::string> Names(const std::vector<engine::Handle<CharacterCreationCustomizationItemUi>>& items,
                                          SkinSwapper* swapper) {
        std::vector<std::string> names;
        for (const auto& item : items) {
            const auto texture = item->Icon->runtimeTexture;
            names.push_back(texture ? "picture" : item->Icon->texture);
        }
        (void)swapper;
        return names;
    }
    static bool Wears(SkinSwapper* swapper, int32_t id) {
        // Kept in a local because begin, end and the result of find must all belong to the same
        // vector.
        const auto ids = swapper->GetCurrentCustomization().partIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    engine::GameObject* farmer = nullptr;
};

TEST_F(CharacterCreationUiTest, WithoutAnOwnFarmerAcceptStaysOffAndNamesNothing) {
    CharacterCreationUi* window = Open();
    EXPECT_FALSE(window->swapper);
    EXPECT_FALSE(window->btnAccept->interactable());
    // Called directly, since a tap on a button that is off would not show whether Confirm itself
    // copes with a missing swapper.
    window->Confirm();
    EXPECT_FALSE(window->characterNamePopupUi) << "no look, no name popup";
}

TEST_F(CharacterCreationUiTest, TheGenderComesFromTheMaleMarkerAndDecidesTheStartLists) {
    struct Case {
        std::vector<int32_t> look;
        bool female;
        int32_t wornHair;
        std::vector<int32_t> hairOrder;
    };
    // Both looks name hair 150010, yet the first must end up wearing 150011: the male marker picks
    // the gender, and the gender's default hair then replaces the hair of the look. The default
    // also leads the start list, so the order is 150011, 150010 for the male and the reverse for
    // the female.
    const Case cases[] = {
        {{150010, CharacterCreationUi::MalePartId, 150030}, false, 150011, {150011, 150010}},
        {{150010, 150030}, true, 150010, {150010, 150011}},
    };
    // One window serves both cases, so the second pass also shows that SetupPlayer replaces the
    // lists of the first: three hair items again, not six.
    CharacterCreationUi* window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.female);
        const CharacterPartSelection look = Look(c.look);
        window->SetupPlayer(&look);
        SkinSwapper* swapper = window->swapper.Get();
        ASSERT_NE(swapper, nullptr);
        EXPECT_EQ(window->isFemale, c.female);
        EXPECT_TRUE(Wears(swapper, c.wornHair)) << swapper->DescribeWorn();
        // The no-hair item first, then one per listed hair part in start-list order.
        const auto& hair = window->HairItems();
        // Three is the no-hair item plus the two ids of hairOrder. The assertion stops the test
        // before the indexing below could run past the end.
        ASSERT_EQ(hair.size(), 3u);
        EXPECT_EQ(hair[0]->Icon->texture, window->noHairIcon);
        EXPECT_FALSE(hair[0]->IconTextureIsGenerated);
        EXPECT_FALSE(hair[0]->Toggle->isOn());
        std::vector<std::string> expected;
        // Turns ids into prefab names: 150010 is Hair_Long and 150011 is Hair_Short, so the male
        // case expects Hair_Short, Hair_Long.
        for (const int32_t id : c.hairOrder) expected.push_back(id == 150010 ? "Hair_Long" : "Hair_Short");
        EXPECT_EQ(CharacterCreationUi::GetStartCustomizationPrefabNames(c.female, {"hair"}, swapper), expected);
        EXPECT_TRUE(hair[1]->IconTextureIsGenerated);
        EXPECT_TRUE(hair[1]->Toggle->isOn()) << "the worn hair's item is on";
        EXPECT_FALSE(hair[1]->Toggle->interactable()) << "a chosen item cannot be tapped off";
    }
}

TEST_F(CharacterCreationUiTest, StyleItemsPutTheirPartOnAndTheNoHairItemTakesTheHairOff) {
    MakeOwnFarmer(false);
    CharacterCreationUi* window = Open();
    SkinSwapper* swapper = window->swapper.Get();
    ASSERT_NE(swapper, nullptr);
    const auto& hair = window->HairItems();
    // Setting the toggle stands in for a tap. With the female order the items are none, 150010 and
    // 150011, so index 2 swaps the worn long hair for the short one.
    hair[2]->Toggle->SetIsOn(true);
    EXPECT_TRUE(Wears(swapper, 150011));
    EXPECT_FALSE(hair[1]->Toggle->isOn()) << "one item of a tab is on";
    hair[0]->Toggle->SetIsOn(true);
    EXPECT_FALSE(Wears(swapper, 150011));
    // Both ids are checked because taking the short hair off must not bring the default long hair
    // back.
    EXPECT_FALSE(Wears(swapper, 150010));

    // An eye style empties the "eye" slot first: the glasses go before the eyes go on.
    const auto& eyes = window->EyeItems();
    ASSERT_EQ(eyes.size(), 2u) << "eye and eyes parts, in start-list order";
    eyes[0]->Toggle->SetIsOn(true);
    EXPECT_TRUE(Wears(swapper, 150050)) << swapper->DescribeWorn();
    // The two items belong to different slots, so putting 150070 on would not push 150050 out by
    // itself; the item has to clear the other slot as well.
    eyes[1]->Toggle->SetIsOn(true);
    EXPECT_FALSE(Wears(swapper, 150050)) << swapper->DescribeWorn();
    EXPECT_TRUE(Wears(swapper, 150070));
}

TEST_F(CharacterCreationUiTest, AStartListNameTheModelLacksIsLoggedAndSkipped) {
    MakeOwnFarmer(false);
    // The capture must exist before the window opens, because the start lists are built, and the
    // missing name logged, while it opens.
    testing::LogCapture log;
    CharacterCreationUi* window = Open();
    // The missing part gives no item at all, not an empty one, and the window still opens.
    EXPECT_TRUE(window->MouthItems().empty());
    EXPECT_TRUE(log.AnyContains("Didn't find PartConfig for prefabName: Beard_Missing. Skipping!"));
}

TEST_F(CharacterCreationUiTest, SwatchesShowAtMostFiveColoursAndThePreselectedOneApplies) {
    MakeOwnFarmer(false);
    CharacterCreationUi* window = Open();
    SkinSwapper* swapper = window->swapper.Get();
    MaterialGroup many{"skin", {}};
    // Seven colours are two more than a row shows, so the count of five below proves the cut.
    for (int i = 0; i < 7; ++i)
        many.colors.push_back({engine::Color(0.1f * static_cast<float>(i), 0, 0, 1), engine::Color(0, 0, 0, 1)});
    // Starts at -1, which is no colour index, so a 3 afterwards can only come from the callback.
    // Nothing is tapped here: choosing the preselected swatch has to call it.
    int applied = -1;
    window->SetupColorToggles(window->skinColorToneTogglesRoot.Get(), many, [&applied](int32_t i) { applied = i; }, 3);
    Step();
    EXPECT_EQ(window->skinColorToneTogglesRoot->toggles().size(), 5u);
    EXPECT_EQ(applied, 3);
    // The shipped rows: skin index 0 chosen; a hair swatch keeps that skin.
    window->SetSkinColor(1);
    window->SetHairColor(2);
    EXPECT_EQ(swapper->GetSkinColor(), 1);
    EXPECT_EQ(swapper->GetHairColor(), 2);
}

TEST_F(CharacterCreationUiTest, ANewHairColourRepaintsTheHairPicturesAndKeepsTheWornHair) {
    MakeOwnFarmer(false);
    CharacterCreationUi* window = Open();
    SkinSwapper* swapper = window->swapper.Get();
    // Index 1 is the worn long hair, after the no-hair item. The old texture is kept to compare
    // with, and the items are fetched again after the colour change because the list may hold new
    // ones by then.
    const auto before = window->HairItems()[1]->Icon->runtimeTexture;
    ASSERT_TRUE(before);
    window->SetHairColor(2);
    const auto& hair = window->HairItems();
    ASSERT_EQ(hair.size(), 3u);
    EXPECT_NE(hair[1]->Icon->runtimeTexture, before) << "a new picture in the new colour";
    EXPECT_TRUE(hair[1]->Toggle->isOn());
    EXPECT_TRUE(Wears(swapper, 150010));
}

TEST_F(CharacterCreationUiTest, AcceptAsksForTheNameOnceAndTheNameLeavesWithTheLook) {
    MakeOwnFarmer(false);
    CharacterCreationUi* window = Open();
    Tap(window->btnAccept.Get());
    CharacterNamePopupUi* popup = window->characterNamePopupUi.Get();
    ASSERT_NE(popup, nullptr);
    Tap(window->btnAccept.Get());
    EXPECT_EQ(window->characterNamePopupUi.Get(), popup) << "a second tap does nothing";
    // The swapper stays valid while its object is hidden, which the comparison with the sent look
    // below depends on.
    EXPECT_FALSE(window->swapper->gameObject()->activeInHierarchy()) << "the preview hides under the popup";

    popup->inputFieldPlayerName->SetText("Anna");
    Tap(popup->okButton.Get());
    const auto sent = sender.Sent<protocol::InitialCharacterSelectionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->customization->partIds, window->swapper->GetCurrentCustomization().partIds);
    // Cancelling gives the focus back to the window; the preview is shown again within the
    // following frame, hence the Step before the check.
    popup->Cancel();
    Step();
    EXPECT_TRUE(window->swapper->gameObject()->activeInHierarchy()) << "back in focus, the preview shows";
}

TEST_F(CharacterCreationUiTest, TheWindowTracksItsStartAndItsLookWhenTheSceneChanges) {
    MakeOwnFarmer(false);
    CharacterCreationUi* window = Open();
    EXPECT_EQ(EventParams("funnel", "stepName"), std::vector<std::string>{"CharacterCustomizationStarted"});
    // Switching one tab on has to hide the content of the tab that was open, here the hair.
    window->toggleEyes->SetIsOn(true);
    EXPECT_TRUE(window->winContentEyes->activeSelf());
    EXPECT_FALSE(window->winContentHair->activeSelf());
    Game::EventBus().Post<TolvanEvent::OnSceneChange>();
    // Three seconds leave room for the window to close after the scene change. The look must be
    // tracked once in that time, so exactly one hair style value is expected.
    Step(3.0);
    EXPECT_EQ(EventParams("playerCharacterModified", "charHairStyle").size(), 1u);
    EXPECT_FALSE(window->gameObject()->activeSelf()) << "closed";
}

TEST_F(CharacterCreationUiTest, TheTutorialsCreationStepOpensANewWindowEveryTime) {
    MakeOwnFarmer(false);
    // The two calls follow each other with no frame between them, so the second meets a window
    // that has only just been made and must still not return it.
    CharacterCreationUi* first = CharacterCreationUi::CreateAndOpen();
    CharacterCreationUi* second = CharacterCreationUi::CreateAndOpen();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "a tutorial started again opens its own window";
    Step();
    EXPECT_TRUE(second->gameObject()->activeInHierarchy());
    EXPECT_TRUE(second->btnAccept->interactable()) << "opened: accept leads to the name";
    EXPECT_TRUE(second->swapper) << "the own farmer's preview";
}

TEST_F(CharacterCreationUiTest, AGridHasAtLeastOnePageOfColumnsTimesSteps) {
    struct Case {
        int32_t children, columns, steps, pages;
    };
    // A page holds columns times steps, here 15 children: 15 fit on one page, 16 need two and 31
    // need three. No children still give one page, and zero columns give one page too instead of a
    // division by zero.
    for (const Case c : {Case{0, 3, 5, 1}, Case{15, 3, 5, 1}, Case{16, 3, 5, 2}, Case{31, 3, 5, 3}, Case{4, 0, 5, 1}}) {
        SCOPED_TRACE(c.children);
        EXPECT_EQ(CharacterCreationUi::PageCount(c.children, c.columns, c.steps), c.pages);
    }
}

}  // namespace
}  // namespace tolvan
