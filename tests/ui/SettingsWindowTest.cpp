// The settings window as the app ships it: each tab's settings change what is stored and
// what the game does, and the window's buttons lead to the legal pages, the licences, the
// support and voucher popups.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/GameSettings.h"
#include "core/ITravel.h"
#include "engine/time/Time.h"
#include "net/SystemMessageHandlers.h"
#include "services/analytics/IDeepLinkWindows.h"
#include "support/RecordingTravel.h"
#include "ui/settings/AppleGameCenterButton.h"
#include "ui/settings/GooglePlayGamesButton.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/popups/LicensePopup.h"
#include "ui/settings/SettingsTabContentUiGeneral.h"
#include "ui/settings/SettingsTabContentUiLegal.h"
#include "ui/settings/SettingsTabContentUiNotifications.h"
#include "ui/settings/SettingsTabContentUiUserSettings.h"
#include "ui/settings/SettingsUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/popups/VoucherPopupUi.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::RecordingTravel;

// The number is also written out in Stored, in the graphics key and in the expected "Player ID:
// 1001", so changing it here alone would make those checks look in the wrong place.
constexpr int64_t kPlayerId = 1001;

class SettingsWindowTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        // The base SetUp puts a fresh PreferenceStore in place, so it has to run before
        // LoadAllPlayerPrefs; otherwise the settings would be read from whatever store was there
        // before.
        ShippedWindowTest::SetUp();
        Game::InstallTravel(&travel);
        Game::Account().MyPlayerId = kPlayerId;
        Game::Settings().LoadAllPlayerPrefs(kPlayerId);
    }
    void TearDown() override {
        // Game holds a plain pointer to the travel member, which dies with the fixture, so the
        // pointer is cleared first.
        Game::InstallTravel(nullptr);
        ShippedWindowTest::TearDown();
    }
    // The {playerid} placeholder is filled in by the user tab; without this text the test of that
    // tab could not see the id in the label.
    std::vector<StringPair> Texts() const override {
        return {{"popup.settings.playerid", "Player ID: {playerid}"}, {"popup.settings.header", "Settings"}};
    }

    SettingsUi* OpenSettings() {
        SettingsUi* window = manager->OpenElement<SettingsUi>();
        EXPECT_NE(window, nullptr);
        // One frame passes so that the tests look at a window that has been through an update. A
        // failed open is reported but does not stop the test, and the null pointer is still
        // returned.
        Step();
        return window;
    }
    // Finds a tab's content by its dynamic type instead of by position, so only the first test
    // depends on tab order. The result is null when no tab holds a T.
    template <typename T>
    T* Content(SettingsUi* window) const {
        for (const auto& tab : window->tabs)
            if (auto* content = dynamic_cast<T*>(tab->tabContent.Get())) return content;
        return nullptr;
    }
    template <typename T>
    T* ShowTab(SettingsUi* window) {
        // The tab is chosen through its toggle. When no tab holds a T nothing is selected and the
        // result is null.
        for (const auto& tab : window->tabs)
            if (dynamic_cast<T*>(tab->tabContent.Get()) != nullptr) window->PreselectTab(tab->Toggle.Get());
        Step();
        return Content<T>(window);
    }
    // The fallback of -1 tells a setting that was never written from one stored as off: a missing
    // key gives "-1", a disabled toggle "0".
    static std::string Stored(const std::string& key) {
        return std::to_string(engine::Preferences::GetInt("tolvan.playerId1001." + key, -1));
    }

    RecordingTravel travel;
};

TEST_F(SettingsWindowTest, TheTemplateShowsFourTabsTheGeneralOneFirst) {
    SettingsUi* window = OpenSettings();

    ASSERT_EQ(window->tabs.size(), 4u);
    EXPECT_EQ(window->ActiveTab(), window->tabs[0].Get());
    EXPECT_TRUE(Content<SettingsTabContentUiGeneral>(window)->gameObject()->activeSelf());
    EXPECT_FALSE(Content<SettingsTabContentUiLegal>(window)->gameObject()->activeSelf());
    EXPECT_EQ(window->header->HeaderText->text(), "Settings");
}

TEST_F(SettingsWindowTest, TheLanguageListSelectsTheCurrentLanguageAndAChoiceReloadsTheScene) {
    // The language is set before the window opens, because the test expects the list to come up
    // with it already selected.
    Loca::SetLanguage("cs-CZ");
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* scene = level->AddComponent<SceneView>();
    scene->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
    scene->SceneGroupDesc_->id = 210001;
    // Reloading the scene means travelling to the scene group the player is already in, so the
    // level needs a group id that the travel recorder can show, here 210001.
    Game::GameLevel() = scene;
    auto* general = Content<SettingsTabContentUiGeneral>(OpenSettings());
    engine::Dropdown* languages = general->languageDropdown.Get();
    ASSERT_EQ(languages->options().size(), 4u);
    EXPECT_EQ(languages->options()[languages->value()].text, "Čeština");

    // Entry 2 is Hungarian. One choice has three effects: the active language changes, it is
    // stored under a key without a player id, and the current scene group is travelled to once.
    languages->SetValue(2);

    EXPECT_EQ(Loca::GetLanguage(), "hu-HU");
    EXPECT_EQ(engine::Preferences::GetString("tolvan.language"), "hu-HU");
    EXPECT_THAT(travel.travelledTo, ElementsAre(210001));
}

TEST_F(SettingsWindowTest, ALanguageOutsideTheListLeavesTheSelectionAlone) {
    // "test" matches no entry, so the value stays at 0. The empty travel list also shows that
    // opening the window does not count as choosing a language.
    Loca::SetLanguage("test");
    auto* general = Content<SettingsTabContentUiGeneral>(OpenSettings());

    EXPECT_EQ(general->languageDropdown->value(), 0);
    EXPECT_THAT(travel.travelledTo, IsEmpty());
}

TEST_F(SettingsWindowTest, LowGraphicsSetsFifteenFramesAndIsStored) {
    auto* general = Content<SettingsTabContentUiGeneral>(OpenSettings());
    EXPECT_TRUE(general->highGraphicsToggle->isOn());

    // The three quality toggles exclude each other: switching low on switches high off without a
    // second call.
    general->lowGraphicsToggle->SetIsOn(true);

    EXPECT_EQ(engine::Time::targetFrameRate(), 15);
    // Quality is stored as a word, not a number, so it is read with GetString and not through
    // Stored, which reads integers.
    EXPECT_EQ(engine::Preferences::GetString("tolvan.playerId1001.graphics.high.graphics.quality"), "Low");
    EXPECT_FALSE(general->highGraphicsToggle->isOn());
    general->balancedGraphicsToggle->SetIsOn(true);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST_F(SettingsWindowTest, MusicAndSoundTogglesStoreTheirSettingAndReportTheChange) {
    auto* general = Content<SettingsTabContentUiGeneral>(OpenSettings());
    // Both toggles are meant to go from on to off, so a start value of off would leave nothing to
    // observe.
    ASSERT_TRUE(general->musicToggle->isOn());

    general->musicToggle->SetIsOn(false);
    general->soundToggle->SetIsOn(false);

    EXPECT_FALSE(Game::Settings().AudioMusicEnabled.CurrentSetting());
    EXPECT_FALSE(Game::Settings().AudioFxEnabled.CurrentSetting());
    EXPECT_EQ(Stored("audio.music.enabled"), "0");
    EXPECT_EQ(Stored("audio.fx.enabled"), "0");
    // EventParams returns one entry for each "options" event, so two entries in the order of the
    // flips also prove that opening the window reported nothing.
    EXPECT_THAT(EventParams("options", "option"), ElementsAre("music", "sound"));
    EXPECT_THAT(EventParams("options", "action"), ElementsAre("False", "False"));
}

TEST_F(SettingsWindowTest, EachNotificationToggleStoresItsGroupAndReportsItsName) {
    auto* notifications = ShowTab<SettingsTabContentUiNotifications>(OpenSettings());
    ASSERT_NE(notifications, nullptr);
    ASSERT_TRUE(notifications->notificationBuildingFinishedToggle->isOn());

    notifications->notificationBuildingFinishedToggle->SetIsOn(false);
    notifications->notificationCropsReadyToggle->SetIsOn(false);

    EXPECT_FALSE(Game::Settings().NotificationBuildingFinishedEnabled.CurrentSetting());
    EXPECT_FALSE(Game::Settings().NotificationCropsReadyEnabled.CurrentSetting());
    // A group that was not touched keeps its value, so the toggles do not write each other's
    // settings.
    EXPECT_TRUE(Game::Settings().NotificationGeneralEnabled.CurrentSetting());
    EXPECT_EQ(Stored("notifications.buildingfinished.enabled"), "0");
    EXPECT_EQ(Stored("notifications.cropsready.enabled"), "0");
    EXPECT_THAT(EventParams("options", "option"),
                ElementsAre("notificationBuildingFinished", "notificationCropsReady"));
}

TEST_F(SettingsWindowTest, TheLegalTabOpensThePagesAndTheLicencesInPlaceOfTheWindow) {
    SettingsUi* window = OpenSettings();
    auto* legal = ShowTab<SettingsTabContentUiLegal>(window);

    Tap(legal->termsOfServiceButton.Get());
    Tap(legal->privacyPolicyButton.Get());
    EXPECT_THAT(browser->Opened,
                ElementsAre(SettingsTabContentUiLegal::TermsOfServiceUrl, SettingsTabContentUiLegal::PrivacyPolicyUrl));

    // Unlike the two pages, the licences are a popup of the game that takes the window's place;
    // the extra frame lets that exchange happen before it is checked.
    Tap(legal->licenseButton.Get());
    Step();
    EXPECT_FALSE(window->IsShown);
    ASSERT_NE(manager->FindCachedUiElement<LicensePopup>(), nullptr);
    EXPECT_TRUE(manager->FindCachedUiElement<LicensePopup>()->IsShown);
}

TEST_F(SettingsWindowTest, TheUserTabShowsThePlayerIdAndOpensSupportAndVoucher) {
    SettingsUi* window = OpenSettings();
    auto* user = ShowTab<SettingsTabContentUiUserSettings>(window);
    EXPECT_EQ(user->playerIdText->text(), "Player ID: 1001");
    // This client offers no Game Center sign-in.
    EXPECT_FALSE(user->appleGameCenterButton->gameObject()->activeSelf());
    EXPECT_TRUE(user->googlePlayGamesButton->gameObject()->activeSelf());

    // Tap calls the button's click handler directly, so the support popup that is now shown does
    // not keep the voucher button below from being tapped.
    Tap(user->helpAndSupportButton.Get());
    ASSERT_NE(manager->FindCachedUiElement<HelpAndSupportPopup>(), nullptr);
    EXPECT_TRUE(manager->FindCachedUiElement<HelpAndSupportPopup>()->IsShown);

    Tap(user->voucherButton.Get());
    Step();
    EXPECT_FALSE(window->IsShown);
    ASSERT_NE(manager->FindCachedUiElement<VoucherPopupUi>(), nullptr);
    EXPECT_TRUE(manager->FindCachedUiElement<VoucherPopupUi>()->IsShown);
}

TEST_F(SettingsWindowTest, TheAccountLinkAnswerAndADeepLinkReachTheWindow) {
    SettingsUi* window = OpenSettings();
    ASSERT_TRUE(SystemMessageHandlers::Hooks().CloseSettingsWindow);

    // Code outside the UI closes the window through this hook, so the test goes the same way and
    // does not call the window itself.
    SystemMessageHandlers::Hooks().CloseSettingsWindow();
    Step();
    EXPECT_FALSE(window->IsShown);

    ASSERT_NE(IDeepLinkWindows::Installed(), nullptr);
    // The request is only queued, and the window appears with the next frame. It is the same
    // object as before, since the pointer taken before the close reports it as shown again.
    IDeepLinkWindows::Installed()->QueueSettings();
    Step();
    EXPECT_TRUE(window->IsShown);
}

}  // namespace
}  // namespace tolvan
