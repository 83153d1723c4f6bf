// The outward-facing popups as the app ships them: the rating's way to the store page or
// the survey, the support mail with its escaped subject and body, and the licence text.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "avatars/FarmerView.h"
#include "engine/app/Application.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/popups/LicensePopup.h"
#include "ui/popups/RateMePopup.h"
#include "ui/ShippedWindowTest.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has to start with https, because a test below expects an address with a different scheme to stay
// unopened.
const std::string SurveyAddress = "https://127.0.0.1/survey?uid=1001&cc=DE";

struct RatingCase {
    const char* name;
    std::vector<int> starsTapped;  // indexes from the left, in tap order
    bool surveyConfigured;
    // The full list of addresses the browser should receive; an empty list means that submitting
    // opens nothing.
    std::vector<std::string> opened;
};

class RateMePopupTest : public testing::ShippedWindowTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RateMePopupTest, SubmitOpensTheStorePageOrTheSurveyByTheLastStarTapped) {
    // The store link ends in this identifier, so it must match the one in Store below.
    engine::Application::SetIdentifier("com.example.farm");
    // Assigned in both branches, so that no case depends on an address Game held before.
    Game::SurveyURL() = GetParam().surveyConfigured ? SurveyAddress : "";
    RateMePopup* popup = manager->OpenElement<RateMePopup>();
    ASSERT_NE(popup, nullptr);
    // Checked before the taps, which index this list up to 4.
    ASSERT_EQ(popup->starButtons.size(), 5u);
    // Every tap replaces the choice made before it, so only the last one counts at submit.
    for (int star : GetParam().starsTapped) Tap(popup->starButtons[star].Get());

    Tap(popup->submitButton.Get());

    // Comparing the whole list also catches a second address opened by the same tap.
    EXPECT_EQ(browser->Opened, GetParam().opened);
    EXPECT_FALSE(popup->IsShown);
}

const std::string Store = "market://details?id=com.example.farm";
// Indexes 2 and 3 pin the boundary between store page and survey. FifthThenSecond taps index 4,
// then 1, and ends at the store page because the last tap wins. FifthWithoutSurvey expects no
// address at all, so the store page is no fallback for a survey that is not configured.
INSTANTIATE_TEST_SUITE_P(Cases, RateMePopupTest,
                         ::testing::Values(RatingCase{"NoTap", {}, true, {Store}},
                                           RatingCase{"ThirdStar", {2}, true, {Store}},
                                           RatingCase{"FourthStar", {3}, true, {SurveyAddress}},
                                           RatingCase{"FifthThenSecond", {4, 1}, true, {Store}},
                                           RatingCase{"FifthWithoutSurvey", {4}, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

class OutwardPopupsTest : public testing::ShippedWindowTest {
protected:
    // The payment category contains an ampersand on purpose: left unescaped in the mail address,
    // it would end the subject and begin a new field.
    std::vector<StringPair> Texts() const override {
        return {{"popup.support.category.feedback", "Feedback"},
                {"popup.support.category.issue", "Issue"},
                {"popup.support.category.payment", "Payment & billing"},
                {"popup.support.request.body", "Tell us more"}};
    }
};

TEST_F(OutwardPopupsTest, AStarLightsItselfAndTheStarsLeftOfIt) {
    RateMePopup* popup = manager->OpenElement<RateMePopup>();
    // Index 1 is the second star, so indexes 0 and 1 light up and the other three stay inactive.
    Tap(popup->starButtons[1].Get());

    std::vector<std::string> shown;
    for (const auto& star : popup->starButtons)
        shown.push_back(dynamic_cast<engine::Image*>(star->targetGraphic.Get())->sprite()->name);
    EXPECT_THAT(shown, ElementsAre("StarActive", "StarActive", "StarInactive", "StarInactive", "StarInactive"));
    EXPECT_FALSE(popup->redirect);
}

TEST_F(OutwardPopupsTest, ASurveyAddressThatIsNotHttpsIsNotOpened) {
    Game::SurveyURL() = "javascript:alert(1)";
    RateMePopup* popup = manager->OpenElement<RateMePopup>();
    // With a usable address index 4 leads to the survey, so here the address alone accounts for
    // nothing being opened.
    Tap(popup->starButtons[4].Get());

    Tap(popup->submitButton.Get());

    EXPECT_THAT(browser->Opened, IsEmpty());
}

TEST_F(OutwardPopupsTest, TheSupportMailCarriesTheEscapedPlayerAndCategory) {
    engine::GameObject* farmer = engine::GameObject::Create("Me");
    auto* me = farmer->AddComponent<FarmerView>();
    // Space, ampersand and plus each need escaping, and each would damage the mail in a different
    // way if left as it is.
    me->PlayerName = "Anna & Bo+1";
    me->PlayerId = 1001;
    Game::Me() = me;
    HelpAndSupportPopup* popup = manager->OpenElement<HelpAndSupportPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->categoryDropdown->options().size(), 3u);
    // The last of the three options, whose text closes the expected subject before the language.
    popup->categoryDropdown->SetValue(2);

    Tap(popup->submitButton.Get());

    ASSERT_EQ(browser->Opened.size(), 1u);
    const std::string& mail = browser->Opened[0];
    // Traced through the escaping, the colon becomes %3A, the ampersand %26, the plus %2B, the
    // brackets %28 and %29 and the bar %7C. Only the start is compared, because the device details
    // that follow depend on the machine.
    EXPECT_TRUE(
        mail.starts_with("mailto:support@quinor.example?subject="
                         "Quinor%20Support%20Ticket%3A%20Anna%20%26%20Bo%2B1%20%281001%29%20%7C%20"
                         "Payment%20%26%20billing%20%7C%20English&body=Device%20Model%3A%20"))
        << mail;
    // %0A is a line feed, so id, name and the request text each stand on a line of their own.
    EXPECT_THAT(mail, ::testing::HasSubstr("%0APlayer%20Id%3A%201001%0APlayer%20Name%3A%20Anna%20%26%20Bo%2B1"
                                           "%0A---%20Tell%20us%20more%20---"));
    // These two checks cover the whole mail, including the device details not compared above. In a
    // mail address a plus stands for itself, so spaces encoded as plus signs would reach the
    // reader as plus signs.
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_FALSE(popup->IsShown);
}

// Space and plus must stay distinguishable after escaping: the first turns into %20, the second
// into %2B.
TEST_F(OutwardPopupsTest, EscapingTurnsSpacesIntoPercentTwenty) {
    EXPECT_EQ(HelpAndSupportPopup::EscapeUrl("a b+c&d=e"), "a%20b%2Bc%26d%3De");
}

TEST_F(OutwardPopupsTest, TheLicencePopupShowsTheVisualDatabasesNoticeText) {
    auto notices = std::make_shared<engine::MemoryAssetBundle>(VisualDB::LicenseDataBundle);
    notices->Add("Assets/GameDataVisuals/UiPrefabs/LicenseData.asset",
                 nlohmann::json{{"$type", "Tolvan.LicenseData"}, {"LicenseNoticeText", "zlib: (C) Gailly and Adler"}});
    // The bundle is in place before the new visual database is created, so the notice can be found
    // whenever the database reads it.
    AssetManager::Instance().AddBundle(notices);
    FrontEnd::Create(std::make_shared<VisualDB>());
    LicensePopup* popup = manager->OpenElement<LicensePopup>();
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(popup->licenseText->text(), "zlib: (C) Gailly and Adler");
    Tap(popup->header->CloseButton.Get());
    EXPECT_FALSE(popup->IsShown);
}

}  // namespace
}  // namespace tolvan
