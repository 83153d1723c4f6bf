// The referral window and the code entry from the shipped templates and referral record
// (milestones at 1, 3 and 5 recruited players; 20 energy and 5 gems for entering a code, more
// at levels 5 and 10): the milestone bar and its one animation a run, the enter-code panels,
// the code's length check, the paste, and the share text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "platform/Clipboard.h"
#include "platform/ShareSheet.h"
#include "protocol/FriendReferralRequestModule.h"
#include "protocol/FriendReferralResponseModule.h"
#include "services/analytics/DeepLinkTargets.h"
#include "social/FriendReferralData.h"
#include "social/ui/FriendReferralEnterCodeRewardUi.h"
#include "social/ui/FriendReferralEnterCodeUi.h"
#include "social/ui/FriendReferralRewardUi.h"
#include "social/ui/FriendReferralUi.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/UiCatalogue.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SocialConfigDescs.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

// The id under which UseDesc registers a test's own record, and by which TearDown removes it
// again.
constexpr int32_t ReferralDescId = 130003;

// Opens the real windows through the UI manager, while the share sheet and clipboard are replaced
// by in-memory ones that can be read back. Server answers are fed straight into
// Game::FriendReferral, and what the windows send is read from the sender.
class FriendReferralUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        auto sheet = std::make_unique<platform::ScriptedShareSheet>();
        // The raw pointer is taken before ownership moves to ShareSheet. It stays good until
        // TearDown calls Use(nullptr).
        shareSheet = sheet.get();
        platform::ShareSheet::Use(std::move(sheet));
        platform::Clipboard::Use(std::make_unique<platform::MemoryClipboard>());
    }
    void TearDown() override {
        for (BasePopup* popup : {static_cast<BasePopup*>(manager->FindCachedUiElement<FriendReferralUi>()),
                                 static_cast<BasePopup*>(manager->FindCachedUiElement<FriendReferralEnterCodeUi>())}) {
            if (popup != nullptr && popup->IsShown) popup->Close();
        }
        Step(1.0);
        if (replacedDesc) FrontEnd::Instance()->DesignDB().Unregister(ReferralDescId);
        Game::FriendReferral() = FriendReferralData();
        Game::PlayerExp().SetTotal(0);
        Game::Me() = {};
        platform::ShareSheet::Use(nullptr);
        platform::Clipboard::Use(nullptr);
        ShippedWindowTest::TearDown();
    }
    // Short texts with the placeholders left in, so that a test can see from the result which
    // value was put where.
    std::vector<StringPair> Texts() const override {
        return {{"friend_referral.share.template.header", "Farm with me"},
                {"friend_referral.share.template.text", "{playername}: {code} {link}"},
                {"friend_referral.enter_code.progress.reward.text", "Level {playerlevel}"}};
    }
    // A referral record of the test's own in place of the shipped one.
    void UseDesc(std::shared_ptr<FriendReferralDesc> desc) {
        desc->id = ReferralDescId;
        FrontEnd::Instance()->DesignDB().Register(desc);
        // Remembered so that TearDown unregisters the record only in tests that brought their own.
        replacedDesc = true;
    }
    // Plays an answer of the server. It updates the shared referral data, and a window that is
    // already open follows without another Setup.
    static void ServerSays(int invited, bool canEnterCode, const std::string& code = "FARM42") {
        Game::FriendReferral().Update(protocol::FriendReferralResponseModule(invited, canEnterCode, code));
    }
    FriendReferralUi* OpenReferral() {
        return manager->OpenElement<FriendReferralUi>([](FriendReferralUi& window) { window.Setup(); });
    }
    // Advances in frames of 20 ms, so that an animation passes through its stages and does not
    // leap to the end. Times round up to whole frames: 0.25 s takes 13 of them, 0.26 s in all.
    void Frames(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.02) Step(0.02);
    }
    // One entry per milestone row, in the order of the rows under the anchor. The list is empty
    // while no rows exist.
    static std::vector<bool> Checkmarks(const FriendReferralUi& window) {
        std::vector<bool> marks;
        engine::Transform* anchor = window.rewardsAnchor.Get();
        for (int i = 0; i < anchor->childCount(); ++i)
            marks.push_back(anchor->GetChild(i)->gameObject()->GetComponent<FriendReferralRewardUi>()->checkmark->activeSelf());
        return marks;
    }
    static float Bar(const FriendReferralUi& window) { return window.rewardProgressBar->value(); }
    // Holds every code sent since the test began, in order, so a code that should have stayed here
    // shows up as an extra entry.
    std::vector<std::string> CodesSent() const {
        std::vector<std::string> codes;
        for (const auto& sent : sender.Sent<protocol::FriendReferralRequestModule>()) codes.push_back(sent->code);
        return codes;
    }

    platform::ScriptedShareSheet* shareSheet = nullptr;
    bool replacedDesc = false;
};

TEST_F(FriendReferralUiTest, TheBarStepsToEachReachedMilestoneClaimsItAndStopsWithinTheNext) {
    // Four players are past the milestones 1 and 3 but short of 5, so the bar has two to claim and
    // one to stop within.
    ServerSays(4, false);
    FriendReferralUi* window = OpenReferral();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->friendsRecruitedValue->text(), "4/5");
    EXPECT_EQ(window->myCodeText->text(), "FARM42");
    Step();
    ASSERT_EQ(window->rewardsAnchor->childCount(), 3);
    // Half a step in, nothing is claimed yet and the bar is on its way to the first third.
    Frames(0.25);
    EXPECT_THAT(Checkmarks(*window), ElementsAre(false, false, false));
    EXPECT_GT(Bar(*window), 0.0f);
    EXPECT_LT(Bar(*window), 1.0f / 3.0f);
    // About 0.66 s in by now: the first milestone is claimed and the second is still ahead, which
    // shows that they are claimed one after another.
    Frames(0.4);
    EXPECT_THAT(Checkmarks(*window), ElementsAre(true, false, false));
    Frames(3.0);
    EXPECT_THAT(Checkmarks(*window), ElementsAre(true, true, false));
    // Two full thirds, plus half of the last one because 4 lies midway between 3 and 5: 0.8333.
    EXPECT_THAT(Bar(*window), FloatNear(2.0f / 3.0f + 0.5f / 3.0f, 1e-4f));

    // The next showing of the run shows the end at once.
    window->Setup();
    EXPECT_THAT(Bar(*window), FloatNear(0.8333f, 1e-3f));
    EXPECT_THAT(Checkmarks(*window), ElementsAre(true, true, false));
}

TEST_F(FriendReferralUiTest, NobodyRecruitedLeavesTheBarEmptyAndClaimsNothing) {
    ServerSays(0, true);
    FriendReferralUi* window = OpenReferral();
    ASSERT_NE(window, nullptr);
    // Well beyond the roughly 0.66 s within which the first milestone is claimed in the test
    // above, so a wrong claim would have shown by now.
    Frames(2.0);
    EXPECT_EQ(Bar(*window), 0.0f);
    EXPECT_THAT(Checkmarks(*window), ElementsAre(false, false, false));
}

TEST_F(FriendReferralUiTest, TheBarsTargetsAlongTheMilestones) {
    const std::vector<MilestoneReward> milestones = {{1, 0, 1}, {3, 0, 1}, {5, 0, 1}};
    const std::vector<MilestoneReward> twinLevels = {{2, 0, 1}, {2, 0, 1}};
    const struct {
        const std::vector<MilestoneReward>* milestones;
        int index, current, invited;
        float target;
    } cases[] = {
        {&milestones, 0, 2, 4, 1.0f / 3},        // a reached milestone fills its third
        {&milestones, 2, 2, 4, 0.8333333f},      // half-way from 3 to 5
        {&milestones, 0, 0, 0, 0.0f},            // nobody yet
        {&milestones, 3, 3, 7, 1.0f},            // past the last milestone: full
        {&twinLevels, 1, 1, 2, 1.0f},            // no step between two: reached with the first
        {&twinLevels, 0, 0, 1, 0.25f},
    };
    // Each milestone owns an equal share of the bar. An index below `current` is reached and gives
    // (index + 1) / count, so index 0 of 3 gives 1/3. At `current` the share fills by progress
    // since the previous milestone: (4 - 3) / (5 - 3) = 0.5 of the last third. Before the first
    // milestone, progress counts from 0, so 1 of 2 with two milestones gives 0.5 / 2 = 0.25. Twin
    // levels leave a step of zero, which must not become a division by zero.
    for (const auto& each : cases) {
        EXPECT_THAT(FriendReferralUi::ProgressTarget(*each.milestones, each.index, each.current, each.invited),
                    FloatNear(each.target, 1e-5f))
            << "index " << each.index << ", invited " << each.invited;
    }
    // Without milestones there is no share to divide by, and the bar stays empty however many were
    // invited.
    EXPECT_EQ(FriendReferralUi::ProgressTarget({}, 0, 0, 3), 0.0f);
}

TEST_F(FriendReferralUiTest, EveryMilestoneReachedFillsTheBarAndClaimsThemAll) {
    // One more than the last milestone asks for, so the bar must stop at full and not run past it.
    ServerSays(6, false);
    FriendReferralUi* window = OpenReferral();
    ASSERT_NE(window, nullptr);
    Frames(5.0);
    EXPECT_THAT(Checkmarks(*window), ElementsAre(true, true, true));
    EXPECT_THAT(Bar(*window), FloatNear(1.0f, 1e-5f));
}

TEST_F(FriendReferralUiTest, TheEnterCodeAreaFollowsTheServerAndThePlayersLevel) {
    auto desc = std::make_shared<FriendReferralDesc>();
    // The limit is inclusive: level 3 may still enter a code, level 4 may not. Once a code has
    // been entered the limit no longer hides the area, as the third case shows at level 5.
    desc->maxLevelForEnteringCode = 3;
    desc->codeEnterReward = {{1, 50002, 5}, {5, 50001, 100}, {10, 50002, 10}};
    UseDesc(desc);
    const struct {
        const char* label;
        bool canEnterCode;
        int level;
        bool active, post, area;
    } cases[] = {
        {"at the limit", true, 3, true, false, true},
        {"one above it", true, 4, false, false, false},
        {"code entered", false, 5, false, true, true},
    };
    for (const auto& each : cases) {
        // Raises the total in tens until the level is reached, so the test needs no knowledge of
        // the level table. It never lowers a level that is already higher, so the cases must stay
        // in rising order.
        for (int total = 0; Game::PlayerExp().Level() < each.level; total += 10) Game::PlayerExp().SetTotal(total);
        ServerSays(0, each.canEnterCode);
        FriendReferralUi* window = OpenReferral();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->activeEnterCode->activeSelf(), each.active) << each.label;
        EXPECT_EQ(window->postEnterCode->activeSelf(), each.post) << each.label;
        // The area is the parent of the unavailable panel; the window has no field of its own for
        // it.
        EXPECT_EQ(window->unavailableEnterCode->transform()->parent()->gameObject()->activeSelf(), each.area) << each.label;
        window->Close();
        Step(1.0);
        // The second case leaves the area hidden. It is switched on by hand so that the next case
        // starts from a visible one.
        window->unavailableEnterCode->transform()->parent()->gameObject()->SetActive(true);
    }
    // After the code, the level rewards: the one of level 5 reached, level 10 not yet.
    FriendReferralUi* window = manager->FindCachedUiElement<FriendReferralUi>();
    // The player is still at level 5 from the last case, which is what makes the first reward
    // reached and the second not.
    ServerSays(0, false);
    window->Open();
    window->Setup();
    Step();
    engine::Transform* rewards = window->postEnterCodeRewardsParent.Get();
    // Two rows from three rewards: the one at level 1 belongs to entering the code itself and is
    // not listed as a later reward.
    ASSERT_EQ(rewards->childCount(), 2);
    std::vector<std::string> texts;
    std::vector<bool> done;
    for (int i = 0; i < rewards->childCount(); ++i) {
        const auto* row = rewards->GetChild(i)->gameObject()->GetComponent<FriendReferralEnterCodeRewardUi>();
        texts.push_back(row->rewardLevelLabel->text());
        done.push_back(row->checkMark->activeSelf());
    }
    EXPECT_THAT(texts, ElementsAre("Level 5", "Level 10"));
    EXPECT_THAT(done, ElementsAre(true, false));
}

TEST_F(FriendReferralUiTest, ACodeOfThreeToTenCharactersGoesAsTypedAndAnyOtherStaysHere) {
    ServerSays(0, true);
    FriendReferralUi* window = OpenReferral();
    ASSERT_NE(window, nullptr);
    Tap(window->enterCodeButton.Get());
    Step(1.0);
    auto* popup = manager->FindCachedUiElement<FriendReferralEnterCodeUi>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown);
    EXPECT_FALSE(window->IsShown);
    EXPECT_EQ(popup->rewardAmountText->text(), "20") << "the energy entering a code gives";
    Step();
    // The shipped rewards for levels 5 and 10, one row each.
    EXPECT_EQ(popup->progressRewardsAnchor->childCount(), 2);

    // Both bounds from both sides: 2 and 3 characters, 10 and 11. The code with spaces must arrive
    // with its spaces and capitals untouched. The umlauts are 3 characters but 6 bytes in UTF-8,
    // within the range by either count.
    const struct {
        std::string code;
        bool sent;
    } cases[] = {{"ab", false}, {"abc", true}, {" Ab c", true}, {"abcdefghij", true}, {"abcdefghijk", false},
                 {"äöü", true}};
    for (const auto& each : cases) {
        // A fresh capture for each code, so that an error logged for an earlier one cannot satisfy
        // or spoil this check.
        testing::LogCapture logs;
        // An accepted code closes the popup and a refused one leaves it open, so it needs opening
        // again only after a success.
        if (!popup->IsShown) popup->Open();
        popup->textfield->SetText(each.code);
        Tap(popup->confirmButton.Get());
        EXPECT_EQ(popup->IsShown, !each.sent) << each.code;
        EXPECT_EQ(logs.Contains(engine::LogType::Error, "Entered invalid code: " + each.code), !each.sent) << each.code;
        Step(1.0);
    }
    EXPECT_THAT(CodesSent(), ElementsAre("abc", " Ab c", "abcdefghij", "äöü"));
}

TEST_F(FriendReferralUiTest, PasteTakesTheClipboardAndReopeningEmptiesTheField) {
    // Opened directly and not from the referral window, so that window can exist further down only
    // because the help button opened it.
    auto* popup = manager->OpenElement<FriendReferralEnterCodeUi>([](FriendReferralEnterCodeUi& p) { p.Setup(); });
    ASSERT_NE(popup, nullptr);
    platform::Clipboard::Current().SetText("XY12Z");
    Tap(popup->pasteButton.Get());
    EXPECT_EQ(popup->textfield->text(), "XY12Z");
    popup->Close();
    Step(1.0);
    popup->Open();
    EXPECT_EQ(popup->textfield->text(), "");

    // Help goes back to the referral window.
    Tap(popup->header->HelpButton.Get());
    Step(1.0);
    FriendReferralUi* window = manager->FindCachedUiElement<FriendReferralUi>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown);
}

TEST_F(FriendReferralUiTest, WithoutAnEnergyRewardTheAmountReadsMinusOne) {
    auto desc = std::make_shared<FriendReferralDesc>();
    desc->codeEnterReward = {{0, 50002, 5}, {5, 130022, 30}};
    // Neither reward is energy, so -1 marks the absence and cannot be mistaken for an amount of 0.
    // The function works on the record it is given, so nothing has to be registered or opened.
    EXPECT_EQ(FriendReferralEnterCodeUi::GetDescIdAmount(*desc, FriendReferralEnterCodeUi::EnergyDescId), -1);
    EXPECT_EQ(FriendReferralEnterCodeUi::GetDescIdAmount(*desc, 50002), 5);
}

TEST_F(FriendReferralUiTest, SharingSendsTheCodeWithTheNameAndTheInviteLinkAndCloses) {
    ServerSays(1, true, "FARM42");
    FriendReferralUi* window = OpenReferral();
    ASSERT_NE(window, nullptr);
    Tap(window->shareCodeButton.Get());
    ASSERT_EQ(shareSheet->Shared.size(), 1u);
    EXPECT_EQ(shareSheet->Shared[0].title, "Farm with me");
    // No own farmer is in the scene yet, so the name placeholder is filled with "N/A".
    EXPECT_THAT(shareSheet->Shared[0].text, HasSubstr("N/A: FARM42 https://"));
    EXPECT_THAT(shareSheet->Shared[0].text, HasSubstr("/zU62/FriendInvite"));
    EXPECT_THAT(EventParams("inviteSent", "inviteType"), ElementsAre("REFERRAL"));
    Step(1.0);
    EXPECT_FALSE(window->IsShown);

    // With the own farmer in the scene, its name.
    engine::GameObject* object = engine::GameObject::Create("Me");
    auto* me = object->AddComponent<FarmerView>();
    me->PlayerName = "Mo";
    // The handle is global; TearDown clears it so that no later test shares under this name.
    Game::Me() = engine::Handle<FarmerView>(me);
    OpenReferral();
    Tap(window->shareCodeButton.Get());
    ASSERT_EQ(shareSheet->Shared.size(), 2u);
    EXPECT_THAT(shareSheet->Shared[1].text, HasSubstr("Mo: FARM42"));
}

TEST_F(FriendReferralUiTest, EveryAnswerOfTheServerRefreshesTheOpenWindow) {
    // Opened before any answer has come, so the code and count below can only have arrived through
    // the updates.
    FriendReferralUi* window = OpenReferral();
    ASSERT_NE(window, nullptr);
    ServerSays(2, true, "FARM42");
    EXPECT_EQ(window->myCodeText->text(), "FARM42");
    EXPECT_EQ(window->friendsRecruitedValue->text(), "2/5");
    ServerSays(3, false, "FARM42");
    EXPECT_FALSE(window->activeEnterCode->activeSelf());
    EXPECT_TRUE(window->postEnterCode->activeSelf());
    // Without a referral record there is no last milestone to count towards, and the text falls
    // back to 0 on both sides.
    EXPECT_EQ(FriendReferralUi::RecruitedText(0, nullptr), "0/0");
}

TEST_F(FriendReferralUiTest, AnInvitationCodeLinkOpensTheReferralWindowSetUp) {
    // The target is a callable that can be empty, so the test stops here if nobody has filled it
    // in, before calling it below.
    ASSERT_TRUE(DeepLinkTargets::Instance().QueueReferral);
    ServerSays(1, true, "FARM42");
    DeepLinkTargets::Instance().QueueReferral();
    // The test never opens the window itself. Finding it shown, with the code in place, proves
    // that the link both opened it and ran its setup.
    FriendReferralUi* window = manager->FindCachedUiElement<FriendReferralUi>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown);
    EXPECT_EQ(window->myCodeText->text(), "FARM42");
}

}  // namespace
}  // namespace tolvan
