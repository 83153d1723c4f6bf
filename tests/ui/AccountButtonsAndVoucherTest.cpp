// The account buttons of the settings window, the voucher popup and the survey button:
// what each sends to the server, what it stores and what it shows.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/events/EventBus.h"
#include "core/PreferenceKeys.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "net/login/SocialPlatformConnect.h"
#include "platform/GameServicesClient.h"
#include "platform/SocialNetworkSdk.h"
#include "protocol/AddAuthProviderRequestModule.h"
#include "protocol/EVoucherRedeemRequestModule.h"
#include "protocol/EVoucherRedeemResponseModule.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialHacks.h"
#include "ui/settings/AccountConnectButton.h"
#include "ui/settings/FacebookConnectButton.h"
#include "ui/settings/GooglePlayGamesButton.h"
#include "ui/settings/SettingsTabContentUiUserSettings.h"
#include "ui/settings/SettingsUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/hud/SurveyButtonUi.h"
#include "ui/popups/VoucherPopupUi.h"

namespace tolvan {
namespace {

using protocol::EVoucherRedeemResponseModule;
using Result = EVoucherRedeemResponseModule::VoucherRedeemResult;
using ::testing::IsEmpty;

// Opens windows from the shipped templates, taps their buttons and checks three outcomes: the
// modules collected by the sender, the stored state and the text on screen. The account tests swap
// the social network and game services for scripted doubles, which must be set up before the tap
// because the sign-in is answered within it. The voucher tests play the server by posting its
// answer on the event bus after the request has gone out. The survey tests build their button by
// hand and drive it through the survey link and the passing of time.
class AccountButtonsTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The platform class takes ownership of the double, so the raw pointer has to be taken
        // before the move. It is only borrowed and must not be used once TearDown has handed in
        // null.
        auto social = std::make_unique<platform::ScriptedSocialNetworkSdk>();
        sdk = social.get();
        platform::SocialNetworkSdk::Use(std::move(social));
        auto services = std::make_unique<platform::ScriptedGameServicesClient>();
        games = services.get();
        platform::GameServicesClient::Use(std::move(services));
    }
    void TearDown() override {
        platform::SocialNetworkSdk::Use(nullptr);
        platform::GameServicesClient::Use(nullptr);
        ShippedWindowTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        return {{"facebook.connected", "Connected"},
                {"facebook.not_connected", "Connect"},
                {"googleplaygames.connected", "Play Games on"},
                {"googleplaygames.not_connected", "Play Games off"}};
    }
    // The user settings are the last tab of the window, so adding a tab after it would break this
    // helper. The cast gives null if the last tab holds other content, and the callers use the
    // result unchecked.
    SettingsTabContentUiUserSettings* UserTab() {
        SettingsUi* window = manager->OpenElement<SettingsUi>();
        window->PreselectTab(window->tabs.back()->Toggle.Get());
        Step();
        return dynamic_cast<SettingsTabContentUiUserSettings*>(window->tabs.back()->tabContent.Get());
    }
    static std::string Caption(AccountConnectButton* button) { return button->Button->TextComponent->text(); }

    platform::ScriptedSocialNetworkSdk* sdk = nullptr;
    platform::ScriptedGameServicesClient* games = nullptr;
};

TEST_F(AccountButtonsTest, TappingTheSocialButtonWhileLoggedInLogsOutWithoutARequest) {
    // Both the login and the chosen platform are set before the tab is opened, so that the button
    // comes up with its connected caption and the tap means logging out.
    sdk->LoggedIn = true;
    Game::SocialPlatform().SetAuthenticationPlatform(AuthProvider::facebook);
    FacebookConnectButton* button = UserTab()->facebookButton.Get();
    EXPECT_EQ(Caption(button), "Connected");

    Tap(button->Button.Get());

    EXPECT_FALSE(sdk->LoggedIn);
    // Logging out also stores the platform as "guest", so the preference no longer names the
    // social network.
    EXPECT_EQ(engine::Preferences::GetString(PreferenceKeys::SocialPlatform), "guest");
    EXPECT_EQ(Caption(button), "Connect");
    EXPECT_THAT(sender.sent, IsEmpty());
}

TEST_F(AccountButtonsTest, ASocialSignInSendsItsTokenAsAFurtherLogin) {
    // The sign-in needs an initialised SDK, an accepted login and a token, all in place before the
    // tap. The request is checked right after it, with no frame in between.
    sdk->Init({}, {});
    sdk->LoginAccepted = true;
    sdk->Token = {"fb-token", "fb-user"};
    FacebookConnectButton* button = UserTab()->facebookButton.Get();
    testing::LogCapture log;

    Tap(button->Button.Get());

    const auto sent = sender.Sent<protocol::AddAuthProviderRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->transactionId, 1);
    EXPECT_EQ(sent[0]->provider, protocol::AuthProvider::facebook);
    EXPECT_EQ(sent[0]->token, "fb-token");
    // The social button sends 0 here, whereas the game services button sends -1. The two values
    // are part of the request and should not be unified in passing.
    EXPECT_EQ(sent[0]->previouslyLinkedEntityId, 0);
    EXPECT_EQ(Caption(button), "Connected");
    EXPECT_TRUE(button->Button->interactable());
    // The token is a credential and must not turn up in the log, which is why the capture starts
    // before the tap.
    EXPECT_FALSE(log.AnyContains("fb-token"));
}

TEST_F(AccountButtonsTest, AGameServicesSignInSendsTheCodeAndAFailedOneSendsNothing) {
    GooglePlayGamesButton* button = UserTab()->googlePlayGamesButton.Get();
    // The double has not been told to succeed, so this first sign-in fails. The button must be
    // usable again afterwards, because the second half of the test taps the same one.
    Tap(button->Button.Get());
    EXPECT_THAT(sender.sent, IsEmpty());
    EXPECT_EQ(Caption(button), "Play Games off");
    EXPECT_TRUE(button->Button->interactable());

    games->AuthenticateSucceeds = true;
    games->Codes = {"auth-code-7"};
    Tap(button->Button.Get());

    const auto sent = sender.Sent<protocol::AddAuthProviderRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->provider, protocol::AuthProvider::googleplaygames);
    EXPECT_EQ(sent[0]->token, "auth-code-7");
    EXPECT_EQ(sent[0]->previouslyLinkedEntityId, -1);
    EXPECT_EQ(Caption(button), "Play Games on");
}

// ---- Voucher ----

class VoucherPopupTest : public testing::ShippedWindowTest {
protected:
    std::vector<StringPair> Texts() const override {
        return {{"popup.evoucher.error.not_found", "Unknown code"},
                {"popup.evoucher.error.already_used", "Already used"},
                {"popup.evoucher.error.unknown", "Something went wrong"}};
    }
    // Plays the server's answer and gives the popup a frame to react. The message passed along is
    // not expected on screen: the popup picks its text from the result code.
    void Answer(Result result) {
        Game::EventBus().Post(TolvanEvent::OnEVoucherResponseUpdate, EVoucherRedeemResponseModule(result, "ignored"));
        Step();
    }
};

TEST_F(VoucherPopupTest, ACodeIsSentInLowerCaseAndSuccessEmptiesAndCloses) {
    VoucherPopupUi* popup = manager->OpenElement<VoucherPopupUi>();
    popup->voucherCodeInput->SetText("SPRING-Ä2027");

    Tap(popup->continueButton.Get());

    const auto sent = sender.Sent<protocol::EVoucherRedeemRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    // Only the ASCII letters are lowered: SPRING becomes spring, while the Ä, which takes more
    // than one byte in UTF-8, is passed through unchanged.
    EXPECT_EQ(sent[0]->code, "spring-Ä2027");
    // The button stays disabled until the answer arrives, so that a second tap cannot send the
    // code again.
    EXPECT_FALSE(popup->continueButton->interactable());
    Answer(Result::SUCCESS);
    EXPECT_EQ(popup->voucherCodeInput->text(), "");
    EXPECT_FALSE(popup->IsShown);
}

struct VerdictCase {
    Result result;
    const char* shown;
};

// Inherits the popup's texts and Answer from the voucher fixture and adds a parameter, so each
// verdict runs as a test of its own with a fresh window.
class VoucherVerdictTest : public VoucherPopupTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(VoucherVerdictTest, AFailedVerdictShowsItsTextAndKeepsTheCode) {
    VoucherPopupUi* popup = manager->OpenElement<VoucherPopupUi>();
    popup->voucherCodeInput->SetText("abc");
    Tap(popup->continueButton.Get());

    Answer(GetParam().result);

    EXPECT_TRUE(popup->IsShown);
    EXPECT_TRUE(popup->errorNotification->activeSelf());
    EXPECT_EQ(popup->errorNotificationText->text(), GetParam().shown);
    // Unlike after a success, the code stays in the field and the button is enabled again, so the
    // player can correct the code and retry.
    EXPECT_EQ(popup->voucherCodeInput->text(), "abc");
    EXPECT_TRUE(popup->continueButton->interactable());
}

// Two different results, a used code and a used campaign, share one text, so the mapping from
// result to text is not one to one.
INSTANTIATE_TEST_SUITE_P(Cases, VoucherVerdictTest,
                         ::testing::Values(VerdictCase{Result::ERR_CODE_OR_CAMPAIGN_NOT_FOUND, "Unknown code"},
                                           VerdictCase{Result::ERR_ALREADY_USED, "Already used"},
                                           VerdictCase{Result::ERR_ALREADY_USED_CAMPAIGN, "Already used"},
                                           VerdictCase{Result::ERR_UNKNOWN, "Something went wrong"}));

// ---- Survey ----

class SurveyButtonTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // This flag is static and outlives the button, so it is reset for each test; otherwise the
        // first test's button would count for the second one too.
        SurveyButtonUi::initializedOnce = false;
        TutorialHacks::HandleIsTutorialCompletedResponse(true);
        engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Survey");
        // The object stays inactive while it is put together. Each test sets the link and then
        // activates it, so the component first becomes active with its button, animator and link
        // in place.
        object->SetActive(false);
        auto* buttonObject = engine::GameObject::CreateWithRectTransform("Button", object->transform());
        buttonObject->AddComponent<engine::Image>();
        survey = object->AddComponent<SurveyButtonUi>();
        survey->button = buttonObject->AddComponent<TolvanButton>();
        survey->animator = object->AddComponent<engine::Animator>();
        // The smallest controller that serves here: one state to stand in, and the Bounce
        // parameter that the tests read back.
        survey->animator->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "Bounce", "type": "Bool"}],
          "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})")));
    }
    void TearDown() override {
        TutorialHacks::Reset();
        // The link is global to the game and would otherwise show the button in a later test.
        Game::SurveyURL().clear();
        ShippedWindowTest::TearDown();
    }
    SurveyButtonUi* survey = nullptr;
};

TEST_F(SurveyButtonTest, ALinkBouncesTheButtonForThirtySecondsAndAPressOpensIt) {
    Game::SurveyURL() = "https://127.0.0.1/survey?uid=1001";
    survey->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(survey->gameObject()->activeSelf());
    EXPECT_TRUE(survey->animator->GetBool("Bounce"));
    // One second past the thirty for which the button bounces. The button itself stays visible,
    // since the link is still there.
    Step(31.0);
    EXPECT_FALSE(survey->animator->GetBool("Bounce"));

    survey->ShowSurvey();

    EXPECT_EQ(browser->Opened, std::vector<std::string>{"https://127.0.0.1/survey?uid=1001"});
}

TEST_F(SurveyButtonTest, AnUpdateWithoutALinkHidesTheButtonWithoutABounce) {
    Game::SurveyURL() = "https://127.0.0.1/survey";
    survey->gameObject()->SetActive(true);
    Step();
    // The first bounce has to run out before the link is cleared. A Bounce still set at the end
    // could then come only from the update, which is what the test rules out.
    Step(31.0);
    Game::SurveyURL().clear();

    Game::EventBus().Post(TolvanEvent::SurveyUpdate);
    Step();

    EXPECT_FALSE(survey->gameObject()->activeSelf());
    EXPECT_FALSE(survey->animator->GetBool("Bounce"));
}

}  // namespace
}  // namespace tolvan
