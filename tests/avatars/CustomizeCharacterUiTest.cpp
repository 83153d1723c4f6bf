// The wardrobe, loaded from the shipped "CharacterUI" scene over the small swapper rig: a tab
// fills its grid one tile per 0.05 s and starts over when the tab changes; a worn part's tile
// starts on and the remove tile off; a part the player lacks is only tried on, shows its lock
// and keeps accept off; new owned parts carry badges until they are looked at; accepting sends
// the appearance once and closes the scene, as a scene change does.

#include "avatars/ui/CustomizeCharacterUi.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "avatars/CharacterWindowRig.h"
#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/ui/SkinTabUI.h"
#include "core/events/EventBus.h"
#include "economy/UnlockInventory.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "protocol/CharacterPartSelectionRequestModule.h"
#include "quests/DescProgression.h"
#include "support/TestIsolation.h"
#include "ui/ShippedWindowTest.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {
namespace {

constexpr int32_t kLongHair = 150010;
constexpr int32_t kShortHair = 150011;
constexpr int32_t kShirt = 150030;
constexpr int32_t kDress = 150031;

TEST(SkinTabUITest, PartsAreTheCommaSeparatedKeysWithoutBlanks) {
    struct Case {
        std::string partsString;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"hair", {"hair"}},
        {"top , jacket", {"top", "jacket"}},
        {"hair, beard", {"hair", "beard"}},
        {" h a t ", {"hat"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SkinTabUI tab;
        tab.partsString = c.partsString;
        EXPECT_EQ(tab.Parts(), c.parts) << c.partsString;
    }
}

class CustomizeCharacterUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        testing::RegisterCharacterWindowRig();
        // The short hair may be tried on; the dress has to be owned to be listed at all.
        ShortHairDesc()->showPreview = true;
        engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
        Game::UnlockInventory().Update({{kLongHair, 1}, {kShirt, 1}, {kDress, 1}, {150060, 1}, {150070, 1}});
        opened = testing::TestIsolation::Listen<TolvanEvent::FullscreenUiOpened>(
            [this](const std::string& scene) { openedScenes.push_back(scene); });
    }
    void TearDown() override {
        Game::Me() = engine::Handle<FarmerView>();
        if (farmer) engine::Object::DestroyImmediate(farmer);
        Game::UnlockInventory() = UnlockInventory();
        Game::DescProgression() = DescProgression();
        engine::SceneManager::ClearSceneSources();
        ShippedWindowTest::TearDown();
    }
    static std::shared_ptr<CustomizationDesc> ShortHairDesc() {
        return std::const_pointer_cast<CustomizationDesc>(
            FrontEnd::Instance()->DesignDB().GetById<CustomizationDesc>(kShortHair));
    }
    // An own farmer in the rig's female default: long hair, shirt, round head, eyes.
    void MakeOwnFarmer() {
        testing::MakeSwapperRig(farmer);
        auto* view = farmer->AddComponent<FarmerView>();
        view->Swapper();
        Game::Me() = view;
    }
    // The scene loaded and its first tab filled: the own farmer's part swapper opens it, as
    // the wardrobe does; without an own farmer the scene is loaded as it stands.
    CustomizeCharacterUi* Open() {
        FarmerView* me = Game::Me().Get();
        if (me != nullptr && me->swapper) me->swapper->CreateFinalUI();
        else engine::SceneManager::LoadSceneAsync(CustomizeCharacterUi::UISceneName, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 5 && !SceneLoaded(); ++i) Step(0.05);
        CustomizeCharacterUi* window = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetSceneByName(CustomizeCharacterUi::UISceneName).GetRootGameObjects())
            if (auto* found = root->GetComponent<CustomizeCharacterUi>()) window = found;
        if (window != nullptr) Fill(window);
        return window;
    }
    void Fill(CustomizeCharacterUi* window) {
        for (int i = 0; i < 40 && (window->IsPopulating() || window->Tiles().empty()); ++i) Step(0.05);
    }
    static bool Wears(const CustomizeCharacterUi* window, int32_t id) {
        const auto ids = window->swapper->GetCurrentCustomization().partIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The tile of a part, by its toggle's index after the remove tile (when the tab has one).
    static EquipmentItemUi* Tile(CustomizeCharacterUi* window, std::size_t index) {
        const auto tiles = window->Tiles();
        return index < tiles.size() ? tiles[index] : nullptr;
    }
    static bool Locked(EquipmentItemUi* tile) { return tile->lockedRoot && tile->lockedRoot->activeSelf(); }
    static bool AcceptOn(CustomizeCharacterUi* window) { return window->acceptButton->Button->interactable(); }
    void SelectTab(CustomizeCharacterUi* window, std::size_t index) {
        window->tabs[index].skinTabToggle->Toggle->SetIsOn(true);
        Fill(window);
    }
    bool SceneLoaded() const { return engine::SceneManager::GetSceneByName(CustomizeCharacterUi::UISceneName).IsValid(); }

    engine::GameObject* farmer = nullptr;
    std::vector<std::string> openedScenes;
    EventSubscription opened;
};

TEST_F(CustomizeCharacterUiTest, TheHairTabStartsOnTheWornHairAndItsRemoveTileTakesTheHairOff) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->swapper);
    EXPECT_EQ(openedScenes, std::vector<std::string>{"CharacterUI"});
    EXPECT_EQ(window->selectedSkinTab, &window->tabs[0]) << "the first tab is switched on a frame after the start";
    // The remove tile, then the owned long hair before the short hair that may only be tried on.
    ASSERT_EQ(window->Tiles().size(), 3u);
    EXPECT_FALSE(Tile(window, 0)->toggle->isOn());
    EXPECT_TRUE(Tile(window, 1)->toggle->isOn());
    EXPECT_FALSE(Tile(window, 2)->toggle->isOn());
    EXPECT_FALSE(Locked(Tile(window, 1)));
    EXPECT_TRUE(Locked(Tile(window, 2)));
    EXPECT_TRUE(Tile(window, 1)->RawImage()->runtimeTexture) << "the part's picture";

    window->acceptButton->Button->SetInteractable(false);
    Tile(window, 0)->toggle->SetIsOn(true);
    EXPECT_FALSE(Wears(window, kLongHair));
    EXPECT_TRUE(AcceptOn(window));
}

TEST_F(CustomizeCharacterUiTest, APartThePlayerLacksIsOnlyTriedOnUntilAnOwnedOneIsChosen) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    Tile(window, 2)->toggle->SetIsOn(true);
    EXPECT_TRUE(Wears(window, kShortHair)) << "shown on the preview";
    ASSERT_NE(window->previewPart, nullptr);
    EXPECT_EQ(window->previewPart->descId, kShortHair);
    EXPECT_FALSE(AcceptOn(window));

    Tile(window, 1)->toggle->SetIsOn(true);
    EXPECT_EQ(window->previewPart, nullptr);
    EXPECT_TRUE(Wears(window, kLongHair));
    EXPECT_FALSE(Wears(window, kShortHair));
    EXPECT_TRUE(AcceptOn(window));
}

TEST_F(CustomizeCharacterUiTest, SwitchingTabsTakesTheTriedOnPartOffAndFillsTheGridAnew) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    Tile(window, 2)->toggle->SetIsOn(true);
    ASSERT_TRUE(Wears(window, kShortHair));

    window->tabs[2].skinTabToggle->Toggle->SetIsOn(true);
    EXPECT_FALSE(Wears(window, kShortHair));
    EXPECT_EQ(window->previewPart, nullptr);
    EXPECT_TRUE(AcceptOn(window));
    // One tile per 0.05 s: the clothes tab has no remove tile and two parts.
    EXPECT_TRUE(window->IsPopulating());
    EXPECT_EQ(window->Tiles().size(), 1u) << "the first tile at once";
    Step(0.02);
    EXPECT_EQ(window->Tiles().size(), 1u) << "the next one only 0.05 s later";
    Step(0.04);
    EXPECT_EQ(window->Tiles().size(), 2u);
    Fill(window);
    EXPECT_FALSE(window->IsPopulating());
    EXPECT_EQ(window->Tiles().size(), 2u);
}

TEST_F(CustomizeCharacterUiTest, ARemoveTileOfSeveralCategoriesIsOnOnlyWhenNoneOfThemIsWorn) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        std::string partsString;
        bool removeTileOn;
    };
    // The farmer wears long hair and no hat.
    const Case cases[] = {{"hair, hat", false}, {"hat , beard", true}, {"beard,hair", false}};
    for (const Case& c : cases) {
        SkinTabUI tab;
        tab.partsString = c.partsString;
        window->StartCoroutine(window->PopulateTab(tab, window->selectedToggleGroup.Get()));
        ASSERT_FALSE(window->Tiles().empty()) << c.partsString;
        EXPECT_EQ(window->Tiles().front()->toggle->isOn(), c.removeTileOn) << c.partsString;
        Fill(window);
    }
}

TEST_F(CustomizeCharacterUiTest, ATabWithoutRemovalKeepsOneTileOn) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->tabs[2].allowRemoval);
    SelectTab(window, 2);
    ASSERT_TRUE(window->selectedToggleGroup);
    EXPECT_FALSE(window->selectedToggleGroup->allowSwitchOff);
    EquipmentItemUi* shirt = Tile(window, 0);
    ASSERT_NE(shirt, nullptr);
    ASSERT_TRUE(shirt->toggle->isOn());
    shirt->toggle->SetIsOn(false);
    EXPECT_TRUE(shirt->toggle->isOn());
    EXPECT_TRUE(Wears(window, kShirt));
}

TEST_F(CustomizeCharacterUiTest, ANewOwnedPartCarriesBadgesUntilItIsChosen) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    SelectTab(window, 2);
    // The worn shirt was looked at when its tile was made; the dress is new.
    EXPECT_TRUE(Game::DescProgression().IsCleared(kShirt));
    EXPECT_FALSE(Game::DescProgression().IsCleared(kDress));
    EquipmentItemUi* dress = Tile(window, 1);
    ASSERT_NE(dress, nullptr);
    ASSERT_TRUE(dress->notificationBadge);
    EXPECT_EQ(dress->notificationBadge->Value(), 1);
    ASSERT_EQ(window->tabsNotificationBadges.size(), window->tabs.size());
    NotificationBadge* clothes = window->tabsNotificationBadges[2].Get();
    ASSERT_NE(clothes, nullptr);
    window->UpdateNotificationBadgesOfTabs();
    EXPECT_EQ(clothes->Value(), 1);

    dress->toggle->SetIsOn(true);
    EXPECT_TRUE(Wears(window, kDress));
    EXPECT_TRUE(Game::DescProgression().IsCleared(kDress));
    EXPECT_EQ(dress->notificationBadge->Value(), 0);
    EXPECT_EQ(clothes->Value(), 0);
}

TEST_F(CustomizeCharacterUiTest, AcceptingSendsTheAppearanceOnceAndClosesTheScene) {
    MakeOwnFarmer();
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    SelectTab(window, 2);
    Tile(window, 1)->toggle->SetIsOn(true);
    Tap(window->acceptButton->Button.Get());
    const auto sent = sender.Sent<protocol::CharacterPartSelectionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->isPermanent);
    ASSERT_TRUE(sent[0]->selection);
    const auto& ids = sent[0]->selection->partIds;
    EXPECT_NE(std::find(ids.begin(), ids.end(), kDress), ids.end());
    EXPECT_TRUE(window->IsClosed());
    Step();
    Step();
    EXPECT_FALSE(SceneLoaded());
}

TEST_F(CustomizeCharacterUiTest, ASceneChangeClosesTheWindowAndWithoutAnOwnFarmerAcceptDoesNothing) {
    CustomizeCharacterUi* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnSubmit();
    EXPECT_TRUE(sender.Sent<protocol::CharacterPartSelectionRequestModule>().empty());
    EXPECT_FALSE(window->IsClosed());
    Game::EventBus().Post<TolvanEvent::OnSceneChange>();
    EXPECT_TRUE(window->IsClosed());
    Step();
    Step();
    EXPECT_FALSE(SceneLoaded());
}

}  // namespace
}  // namespace tolvan
