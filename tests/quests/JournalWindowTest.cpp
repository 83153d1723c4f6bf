// The journal on its shipped window and chapter page, over the real journal model and a
// chain of three one-condition chapters: which chapter it opens on and how, the arrows and
// their page turns, the completion that claims a chapter once and turns to the next, and the
// head-up button that opens it.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/ui/Image.h"
#include "protocol/JournalQuestListResponseModule.h"
#include "protocol/QuestClaimRequestModule.h"
#include "quests/Journal.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestChainDesc.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/JournalChapterConditionUi.h"
#include "quests/ui/JournalChapterRewardsUi.h"
#include "quests/ui/JournalChapterUi.h"
#include "quests/ui/JournalUi.h"
#include "quests/ui/TurnPageVfx.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/JournalButtonUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/widgets/IconTextUi.h"
#include "world/desc/DesignDBConstants.h"
#include "world/records/ConsumableDesc.h"

namespace tolvan {
namespace {

constexpr int32_t kChapters[] = {480101, 480102, 480103};  // each: one condition of 2
constexpr int32_t kFourConditions = 480199;
constexpr int32_t kBarnKit = 480190;  // adds building 230099 to the storage
constexpr int32_t kBarn = 230099;
// One turn of the shipped page-curl, with its two set-up frames.
constexpr double kTurnSeconds = 1.0;
// The shipped completion animation.
constexpr double kCompletionSeconds = 1.5;

engine::Template ShippedChapterPage() {
    std::ifstream file(testing::TestBundles::AppSourceFolder() / "visualdb-uiprefabs-general.bundle.json");
    const nlohmann::json bundle = nlohmann::json::parse(file);
    return engine::Template(
        bundle.at("assets").at("Assets/GameDataVisuals/Journal/JournalChapter.asset").at("Template"));
}

class JournalWindowTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        const engine::Template page = ShippedChapterPage();
        auto chain = std::make_shared<QuestChainDesc>();
        chain->id = DesignDBConstants::JournalQuestChainDescId;
        for (const int32_t id : kChapters) {
            auto quest = std::make_shared<QuestDesc>();
            quest->id = id;
            quest->locaName = "quest." + std::to_string(id);
            quest->chapterUi = page;
            auto condition = std::make_shared<ConditionItemPickup>();
            condition->targetCount = 2;
            condition->conditionLoca = "condition." + std::to_string(id);
            quest->conditions = {condition};
            quest->rewards = {{testing::Coins, 40}};
            db.Register(quest);
            chain->quests.push_back(id);
        }
        db.Register(chain);
        auto four = std::make_shared<QuestDesc>();
        four->id = kFourConditions;
        for (int i = 0; i < 4; ++i) {
            auto condition = std::make_shared<ConditionItemPickup>();
            condition->targetCount = 1;
            four->conditions.push_back(condition);
        }
        db.Register(four);
        auto kit = std::make_shared<ConsumableDesc>();
        kit->id = kBarnKit;
        kit->type = ConsumableType::ADD_BUILDING_TO_STORAGE;
        kit->param = kBarn;
        db.Register(kit);
        auto barn = std::make_shared<ItemDesc>();
        barn->id = kBarn;
        barn->Icon = std::make_shared<engine::Sprite>();
        barn->Icon->name = "icon_barn";
        db.Register(barn);
    }
    std::vector<StringPair> Texts() const override {
        std::vector<StringPair> texts = PopupTest::Texts();
        texts.insert(texts.end(), {{"quest.480101", "The first harvest"},
                                   {"condition.480101", "Harvest wheat"},
                                   {"journal.subheader.chapter.480101", "Chapter one"},
                                   {"quest.480102", "A full barn"}});
        return texts;
    }
    void TearDown() override {
        Game::Journal() = Journal();
        Game::IsSceneSyncCompleted().Unset();
        PopupTest::TearDown();
    }
    // The journal as the server sends it: the chapter at `page` in progress (none for -1).
    static void Chapter(int page, int32_t progress, std::vector<int32_t> completed = {}) {
        if (page < 0) {
            Game::Journal().Update(
                protocol::JournalQuestListResponseModule(nullptr, protocol::List<int32_t>(completed)));
            return;
        }
        Game::Journal().Update(protocol::JournalQuestListResponseModule(
            protocol::QuestModule(kChapters[page], protocol::List<int32_t>(std::vector<int32_t>{progress})),
            protocol::List<int32_t>(completed)));
    }
    JournalUi* OpenJournal() {
        JournalButtonUi::OpenJournal();
        Step(0.1);
        return Cached<JournalUi>();
    }
    static JournalChapterUi* Page(JournalUi* journal) { return journal->displayedChapter.Get(); }
    static bool Stamped(JournalUi* journal) { return Page(journal)->chapterDoneStamp->activeSelf(); }
    static bool Checked(JournalUi* journal) { return Page(journal)->uiConditions[0]->checkmark->activeSelf(); }
    static bool Showing(TolvanButton* button) { return button->gameObject()->activeSelf(); }
    std::vector<int32_t> Claims() const {
        std::vector<int32_t> ids;
        for (const auto* claim : sender.Sent<protocol::QuestClaimRequestModule>()) ids.push_back(claim->descId);
        return ids;
    }
};

TEST_F(JournalWindowTest, TheActiveChapterShowsItsTextsProgressAndRewards) {
    Chapter(0, 1);
    JournalUi* journal = OpenJournal();
    ASSERT_TRUE(Shown<JournalUi>());
    JournalChapterUi* page = Page(journal);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->chapterHeader->text(), "The first harvest");
    EXPECT_EQ(page->chapterSubheader->text(), "Chapter one");
    EXPECT_EQ(page->uiConditions[0]->text->text(), "Harvest wheat");
    EXPECT_FALSE(Checked(journal));
    EXPECT_FALSE(Stamped(journal));
    const JournalChapterRewardsUi* rewards = page->uiRewards.Get();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->uiRewards[0]->gameObject()->activeSelf());
    EXPECT_EQ(rewards->uiRewards[0]->textMesh->text(), "40");
    EXPECT_FALSE(rewards->uiRewards[1]->gameObject()->activeSelf()) << "beyond the chapter's rewards";

    Tap(journal->closeButton.Get());
    Frames(0.5);
    EXPECT_FALSE(Shown<JournalUi>());
    EXPECT_TRUE(Claims().empty());
}

// Without a chapter in progress the journal shows the last chapter done once the chain is
// read; otherwise it says so and falls back to the first chapter, stamped when it is done.
TEST_F(JournalWindowTest, WithoutAnActiveChapterTheJournalShowsTheLastOrTheFirstChapter) {
    struct Case {
        const char* what;
        std::vector<int32_t> completed;
        int32_t shown;
        bool stamped, fallback;
    };
    const Case cases[] = {
        {"the chain read", {kChapters[0], kChapters[1], kChapters[2]}, kChapters[2], true, false},
        {"nothing begun", {}, kChapters[0], false, true},
        {"the first done", {kChapters[0]}, kChapters[0], true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chapter(-1, 0, c.completed);
        testing::LogCapture log;
        JournalUi* journal = OpenJournal();
        ASSERT_NE(Page(journal), nullptr);
        EXPECT_EQ(journal->displayedQuestDesc->id, c.shown);
        EXPECT_EQ(Stamped(journal), c.stamped);
        EXPECT_EQ(log.Contains(engine::LogType::Error,
                               "JournalUi: There is no active quest to display, displaying "
                               "first quest in the chain as fallback..."),
                  c.fallback);
        journal->Close();
        Frames(0.5);
    }
}

// The left arrow hides on the first chapter; without paging to incomplete chapters the right
// arrow hides on the active chapter's page, with it only on the last. A turn back shows the
// earlier chapter done, and both arrows hide while the page turns.
TEST_F(JournalWindowTest, TheArrowsLeafAsFarAsAllowedWithAPageTurn) {
    struct Case {
        bool allowIncomplete;
        bool rightOnActive;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.allowIncomplete);
        Chapter(1, 0, {kChapters[0]});
        JournalUi* journal = OpenJournal();
        journal->allowPaginationForIncompletePages = c.allowIncomplete;
        journal->UpdatePagination();
        EXPECT_TRUE(Showing(journal->pageLeftButton.Get()));
        EXPECT_EQ(Showing(journal->pageRightButton.Get()), c.rightOnActive);

        Tap(journal->pageLeftButton.Get());
        EXPECT_TRUE(journal->isTurningPage);
        EXPECT_FALSE(Showing(journal->pageLeftButton.Get()));
        EXPECT_FALSE(Showing(journal->pageRightButton.Get()));
        EXPECT_FALSE(journal->CanCloseUi()) << "not during a turn";
        Frames(kTurnSeconds);
        EXPECT_FALSE(journal->isTurningPage);
        EXPECT_EQ(journal->GetDisplayedPageIndex(), 0);
        EXPECT_TRUE(Stamped(journal));
        EXPECT_TRUE(Checked(journal));
        EXPECT_FALSE(Showing(journal->pageLeftButton.Get()));
        EXPECT_TRUE(Showing(journal->pageRightButton.Get()));
        EXPECT_EQ(journal->turnPageVfx->staticPagesParent->childCount(), 0) << "the old pages are gone";
        journal->Close();
        Frames(0.5);
    }
}

// A complete chapter plays its completion with the arrows hidden and cannot be closed; its
// end claims the chapter once and turns to the next, which the server's update makes active.
TEST_F(JournalWindowTest, ACompleteChapterIsClaimedAtTheEndOfItsCompletionAndTurnsToTheNext) {
    Chapter(0, 1);
    JournalUi* journal = OpenJournal();
    Chapter(0, 2);
    Game::IsSceneSyncCompleted().Set();
    Step(0.1);
    EXPECT_FALSE(journal->CanCloseUi());
    Tap(journal->closeButton.Get());
    Frames(0.5);
    journal = Cached<JournalUi>();
    ASSERT_TRUE(Shown<JournalUi>()) << "queued again to complete the chapter";
    EXPECT_FALSE(Showing(journal->pageLeftButton.Get()));
    EXPECT_FALSE(Showing(journal->pageRightButton.Get()));
    EXPECT_TRUE(Claims().empty()) << "not before the completion ends";
    Frames(kCompletionSeconds);
    EXPECT_EQ(Claims(), std::vector<int32_t>{kChapters[0]});
    Chapter(1, 0, {kChapters[0]});
    Frames(kTurnSeconds);
    EXPECT_EQ(journal->GetDisplayedPageIndex(), 1);
    EXPECT_FALSE(Stamped(journal));
    EXPECT_TRUE(journal->CanCloseUi());
    EXPECT_EQ(Claims(), std::vector<int32_t>{kChapters[0]}) << "once";
}

// A claim the server does not answer lets the journal close after a while.
TEST_F(JournalWindowTest, AnUnansweredClaimStopsHoldingTheJournalOpenAfterATimeOut) {
    Chapter(0, 2);
    JournalUi* journal = OpenJournal();
    Frames(kCompletionSeconds + kTurnSeconds);
    ASSERT_EQ(Claims(), std::vector<int32_t>{kChapters[0]});
    EXPECT_FALSE(journal->CanCloseUi());
    Frames(JournalUi::ClaimAnswerTimeoutSeconds);
    EXPECT_TRUE(journal->CanCloseUi());
}

// A completion asked for while a page turns waits for the turn's end.
TEST_F(JournalWindowTest, ACompletionRequestedDuringATurnRunsWhenTheTurnEnds) {
    Chapter(1, 0, {kChapters[0]});
    JournalUi* journal = OpenJournal();
    Tap(journal->pageLeftButton.Get());
    journal->RequestCompleteChapter();
    EXPECT_TRUE(journal->HasRequestToCompleteChapter);
    EXPECT_TRUE(Shown<JournalUi>());
    Frames(kTurnSeconds);
    EXPECT_FALSE(journal->HasRequestToCompleteChapter);
    EXPECT_EQ(journal->GetDisplayedPageIndex(), 1) << "reopened on the active chapter";
}

// A reward that adds a building to the storage shows the building.
TEST_F(JournalWindowTest, ARewardThatAddsABuildingShowsTheBuilding) {
    Chapter(0, 0);
    JournalUi* journal = OpenJournal();
    QuestDesc withKit = *Page(journal)->questDesc;
    withKit.rewards = {{kBarnKit, 1}};
    JournalChapterRewardsUi* rewards = Page(journal)->uiRewards.Get();
    rewards->SetupRewards(withKit);
    ASSERT_NE(rewards->uiRewards[0]->image->sprite(), nullptr);
    EXPECT_EQ(rewards->uiRewards[0]->image->sprite()->name, "icon_barn");
}

// The button shows while a chapter is in progress or once the first chapter is done; its
// bar fills with the share of the chapter's conditions met.
TEST_F(JournalWindowTest, TheJournalButtonShowsFromTheFirstChapterAndFillsWithItsProgress) {
    JournalButtonUi* button = manager->Catalogue().JournalButtonUi.Instance().Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    Chapter(-1, 0, {kChapters[0]});
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->progressBar->fillAmount(), 0.0f);
    Game::Journal().Update(protocol::JournalQuestListResponseModule(
        protocol::QuestModule(kFourConditions, protocol::List<int32_t>(std::vector<int32_t>{1, 0, 1, 0})),
        protocol::List<int32_t>()));
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->progressBar->fillAmount(), 0.5f);
    Chapter(-1, 0);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tolvan
