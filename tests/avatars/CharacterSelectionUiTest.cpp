// The first-login choice: the ready-made characters stand in equal cells of the row, each
// dressed in its gender's defaults and colours; a tap sends that look as permanent and opens
// the name popup, and no second tap counts until the popup is cancelled. Closing tracks the
// gender of the last tap.

#include "avatars/ui/CharacterSelectionUi.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/SkinSwapper.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterSelectionEntry.h"
#include "avatars/CharacterWindowRig.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ExecuteEvents.h"
#include "net/SystemMessageHandlers.h"
#include "protocol/CharacterPartSelectionRequestModule.h"
#include "support/ShippedUiTemplates.h"
#include "ui/ShippedWindowTest.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Builds the selection screen from a list of presets, where true is male and false is female,
// sends pointer events straight to its entries and checks the models, the sent looks, the name
// popup and the tracked events. Create registers the presets before it makes the screen, because
// the entries are built from them. Two tests go through the real ways in instead: the first-login
// hook and the intro film. Those change shared game state, such as the loading screen flag, the
// named film scene and the scene sources, and put it back at their end.
int openedCount = 0;
// A plain function, so Listen and Unlisten can be given the same pointer and the listener is
// really removed.
void CountOpened() { ++openedCount; }

// The window rig is not registered in SetUp because the presets differ between tests. The render
// offsets are shared, so they are reset on both sides of a test.
class CharacterSelectionUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        RenderToTextureUi::ResetOffsets();
    }
    void TearDown() override {
        RenderToTextureUi::ResetOffsets();
        ShippedWindowTest::TearDown();
    }

    // The shipped screen with its row 1000 units wide.
    CharacterSelectionUi* Create(const std::vector<bool>& presets) {
        testing::RegisterCharacterWindowRig(presets);
        nlohmann::json tree = testing::ShippedUiTemplateTree("UiPrefabsPopups", "CharacterSelectionUi");
        // Taken by reference, so the change lands in the tree the template is built from. Both
        // anchors sit at the middle of the parent, which makes sizeDelta the row's real size
        // whatever the size of the screen; the cell positions expected below rest on that.
        for (auto& child : tree["children"])
            if (child["name"] == "Row")
                child["transform"] = {{"$type", "Engine.RectTransform"},
                                      {"anchorMin", {0.5, 0.5}},
                                      {"anchorMax", {0.5, 0.5}},
                                      {"sizeDelta", {1000, 600}}};
        CharacterSelectionUi* screen = manager->CreateChild<CharacterSelectionUi>(engine::Template(tree));
        Step();
        return screen;
    }
    static SkinSwapper* SwapperOf(CharacterSelectionEntry* entry) {
        engine::GameObject* model = entry->RenderToTextureUi()->renderObject();
        // Gives null when the entry has no model yet, so tests check the result before using it.
        return model != nullptr ? model->GetComponentInChildren<SkinSwapper>(true) : nullptr;
    }
    // Runs the click handler on the entry's own object with empty event data, so no pointer
    // position or hit test decides which entry is meant.
    static void TapEntry(CharacterSelectionEntry* entry) {
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            entry->gameObject(), data, [](engine::IPointerClickHandler& h, engine::PointerEventData& d) { h.OnPointerClick(d); });
    }
    // Holds every look sent since the test began, in sending order, so a second choice is found at
    // index 1.
    std::vector<const protocol::CharacterPartSelectionRequestModule*> Submitted() {
        return sender.Sent<protocol::CharacterPartSelectionRequestModule>();
    }
};

TEST_F(CharacterSelectionUiTest, EntriesStandInEqualCellsAndTheRightHalfCountsFromTheMiddle) {
    struct Case {
        std::vector<bool> presets;
        std::vector<float> xs;
    };
    // The row runs from -500 to 500 and an entry stands in the middle of its cell. Four cells are
    // 250 wide, so the first centre is -500 + 125 = -375. Three cells are 333.3 wide, so the first
    // is -500 + 166.7 = -333.3 and the second is exactly 0.
    const Case cases[] = {
        {{true, false, true, false}, {-375.0f, -125.0f, 125.0f, 375.0f}},
        {{true, false, true}, {-1000.0f / 3.0f, 0.0f, 1000.0f / 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presets.size());
        CharacterSelectionUi* screen = Create(c.presets);
        ASSERT_EQ(screen->characterSelectionEntries.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            CharacterSelectionEntry* entry = screen->characterSelectionEntries[i].Get();
            EXPECT_NEAR(entry->transform()->localPosition().x, c.xs[i], 0.01f);
            EXPECT_FALSE(entry->hoverGlow->activeSelf());
        }
        // Removed before the next case, so two screens with different presets do not stand side by
        // side.
        engine::Object::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(CharacterSelectionUiTest, EachPresetWearsItsGendersDefaultsAndItsColours) {
    CharacterSelectionUi* screen = Create({true, false});
    SkinSwapper* male = SwapperOf(screen->characterSelectionEntries[0].Get());
    SkinSwapper* female = SwapperOf(screen->characterSelectionEntries[1].Get());
    ASSERT_NE(male, nullptr);
    ASSERT_NE(female, nullptr);
    const auto maleIds = male->GetCurrentCustomization().partIds;
    // 150011 and 150031 belong to the male default and 150010 to the female one, so a mix-up of
    // the two genders fails on the hair alone.
    EXPECT_NE(std::find(maleIds.begin(), maleIds.end(), 150011), maleIds.end()) << male->DescribeWorn();
    EXPECT_NE(std::find(maleIds.begin(), maleIds.end(), 150031), maleIds.end()) << male->DescribeWorn();
    const auto femaleIds = female->GetCurrentCustomization().partIds;
    EXPECT_NE(std::find(femaleIds.begin(), femaleIds.end(), 150010), femaleIds.end()) << female->DescribeWorn();
    // The eye sizes come from the presets: the default for both genders is 0.57, so 0.3 and 0.7
    // show that the preset's placement is applied over it.
    EXPECT_FLOAT_EQ(male->GetEyeConfig().eyeSize01, 0.3f);
    EXPECT_FLOAT_EQ(female->GetEyeConfig().eyeSize01, 0.7f);
    EXPECT_EQ(female->GetSkinColor(), 1);
    EXPECT_EQ(female->GetHairColor(), 1);
}

TEST_F(CharacterSelectionUiTest, ATapSendsThePresetOnceAndOpensTheNamePopupUntilCancelled) {
    CharacterSelectionUi* screen = Create({true, false});
    CharacterSelectionEntry* first = screen->characterSelectionEntries[0].Get();
    CharacterSelectionEntry* second = screen->characterSelectionEntries[1].Get();
    // The repeated tap and the tap on the other entry come before any frame has run, so the
    // entries must be locked within the first tap itself.
    TapEntry(first);
    TapEntry(first);
    TapEntry(second);
    ASSERT_EQ(Submitted().size(), 1u) << "the first tap takes every trigger away";
    EXPECT_TRUE(Submitted()[0]->isPermanent);
    // The message must carry what the tapped model wears, which is why it is compared with that
    // entry's swapper and not with fixed ids.
    EXPECT_EQ(Submitted()[0]->selection->partIds, SwapperOf(first)->GetCurrentCustomization().partIds);
    CharacterNamePopupUi* popup = screen->characterNamePopupUi.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the screen opens the popup it made";
    EXPECT_TRUE(popup->IsInitialNameChange());

    popup->Cancel();
    // The cancelled popup is gone and the entries accept taps again only after this frame.
    Step();
    EXPECT_FALSE(screen->characterNamePopupUi) << "a cancelled popup is gone";
    TapEntry(second);
    ASSERT_EQ(Submitted().size(), 2u);
    EXPECT_EQ(Submitted()[1]->selection->partIds, SwapperOf(second)->GetCurrentCustomization().partIds);
    EXPECT_TRUE(screen->characterNamePopupUi) << "a new popup for the new choice";
}

TEST_F(CharacterSelectionUiTest, ThePointerOverAnEntryGlowsItAlone) {
    CharacterSelectionUi* screen = Create({true, false});
    engine::PointerEventData data;
    // The pointer enters entry 1 and then entry 0 with no exit event in between, so entering one
    // entry has to switch the other's glow off. With two entries, 1 - over is the index of the
    // other one.
    for (std::size_t over : {1u, 0u}) {
        engine::ExecuteEvents::Execute<engine::IPointerEnterHandler>(
            screen->characterSelectionEntries[over]->gameObject(), data,
            [](engine::IPointerEnterHandler& h, engine::PointerEventData& d) { h.OnPointerEnter(d); });
        EXPECT_EQ(screen->characterSelectionEntries[over]->hoverGlow->activeSelf(), true);
        EXPECT_EQ(screen->characterSelectionEntries[1 - over]->hoverGlow->activeSelf(), false);
    }
}

TEST_F(CharacterSelectionUiTest, ClosingTracksTheLastTappedGenderAndMaleWithoutATap) {
    struct Case {
        int tapped;
        const char* gender;
    };
    // -1 stands for no tap, in which case the tracked gender is male. Index 1 is the female
    // preset, so the second case can only pass if the tap was remembered.
    for (const Case c : {Case{-1, "male"}, Case{1, "female"}}) {
        SCOPED_TRACE(c.gender);
        // The tracker keeps its events across the loop; without this the second case would also
        // see the first one's gender.
        tracker->events.clear();
        CharacterSelectionUi* screen = Create({true, false});
        // The screen is destroyed when it closes, so the check needs a handle that turns empty and
        // not the raw pointer.
        const engine::Handle<CharacterSelectionUi> handle(screen);
        if (c.tapped >= 0) TapEntry(screen->characterSelectionEntries[static_cast<std::size_t>(c.tapped)].Get());
        Game::EventBus().Post<TolvanEvent::OnSceneChange>();
        Step();
        EXPECT_FALSE(handle) << "a scene change closes the screen";
        EXPECT_EQ(EventParams("playerCharacterSelected", "charGender"), std::vector<std::string>{c.gender});
    }
}

TEST_F(CharacterSelectionUiTest, TheFirstLoginHookMakesTheScreenOnceAndItAnnouncesItself) {
    testing::RegisterCharacterWindowRig();
    // The counter is global and keeps its value between tests, so it starts from zero here.
    openedCount = 0;
    // Registered before the hook runs, so the announcement cannot be missed.
    Game::EventBus().Listen<TolvanEvent::CharacterCreationOpened>(&CountOpened);
    ASSERT_TRUE(SystemMessageHandlers::Hooks().SetupCharacterCreationUi);
    SystemMessageHandlers::Hooks().SetupCharacterCreationUi();
    CharacterSelectionUi* screen = CharacterSelectionUi::Existing();
    ASSERT_NE(screen, nullptr);
    // The second call must find the existing screen. The count of one after the Step confirms that
    // no second screen announced itself.
    SystemMessageHandlers::Hooks().SetupCharacterCreationUi();
    EXPECT_EQ(CharacterSelectionUi::Existing(), screen);
    Step();
    EXPECT_EQ(openedCount, 1);
    EXPECT_TRUE(Game::ShowLoadingScreenTransitionOnMapChange());
    Game::EventBus().Unlisten<TolvanEvent::CharacterCreationOpened>(&CountOpened);
    // This flag was switched on by the screen and outlives the test, so it is put back by hand.
    Game::ShowLoadingScreenTransitionOnMapChange() = false;
    Game::EventBus().Post<TolvanEvent::Login>(protocol::LoginState::Success);
    Step();
    EXPECT_EQ(CharacterSelectionUi::Existing(), nullptr) << "a login closes the screen";
}

// A new player's intro film, as the app ships it, runs to its end by itself; its end takes
// the film down, unloads its scene and brings the character selection.
TEST_F(CharacterSelectionUiTest, TheShippedIntroFilmEndsByItselfInTheCharacterSelection) {
    testing::RegisterCharacterWindowRig();
    std::ifstream file(ShippedContent / "Config" / "VisualDB.json");
    // A missing key gives an empty string instead of an exception, and the assertion below then
    // stops the test before it loads a scene without a name.
    const std::string scene = nlohmann::json::parse(file).value("StartCinematicSceneName", "");
    ASSERT_FALSE(scene.empty());
    // A reference into the shared VisualDB: the assignment below changes what the game itself
    // reads, so the old name is copied first and written back at the end.
    std::string& named = FrontEnd::Instance()->VisualDB().StartCinematicSceneName;
    const std::string before = named;
    named = scene;
    // The source must be added before the load, as it is what finds the shipped scene.
    engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    // Loading is asynchronous, so up to five short frames are allowed for it; they are kept short
    // to use up little of the film.
    for (int i = 0; i < 5 && !engine::SceneManager::IsSceneLoaded(scene); ++i) Step(0.05);
    ASSERT_TRUE(engine::SceneManager::IsSceneLoaded(scene));
    // Fifty steps of 0.1 are five seconds, during which the film must still be running and no
    // selection screen may exist.
    for (int i = 0; i < 50; ++i) Step(0.1);
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded(scene)) << "the film runs its length";
    EXPECT_EQ(CharacterSelectionUi::Existing(), nullptr);
    // Up to six more seconds, so the film has to end by itself within about eleven seconds of
    // being loaded. The loop stops as soon as the scene is gone.
    for (int i = 0; i < 60 && engine::SceneManager::IsSceneLoaded(scene); ++i) Step(0.1);
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(scene));
    EXPECT_NE(CharacterSelectionUi::Existing(), nullptr);
    named = before;
    engine::SceneManager::ClearSceneSources();
    Game::ShowLoadingScreenTransitionOnMapChange() = false;
    // The login closes the selection screen that the film brought up, so it does not stay behind
    // for the next test.
    Game::EventBus().Post<TolvanEvent::Login>(protocol::LoginState::Success);
    Step();
}

}  // namespace
}  // namespace tolvan
