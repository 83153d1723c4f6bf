// The minigame's head-up element on its shipped template: made by the minigame's first
// progress, it shows the minigame's icon, the progress as "<progress> / <target>" and a bar
// of their share (full when there is nothing to reach), keeps the last progress after the
// end, explains the minigame when tapped, and goes with the HUD on a scene change.

#include "ui/hud/MinigameHUD.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "protocol/MinigameProgressResponseModule.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "support/ShippedUiTemplates.h"
#include "support/TestIsolation.h"
#include "tutorial/ContextTutorialManager.h"
#include "ui/HudTestSupport.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {
namespace {

// Feeds progress messages to the global minigame model and reads what the HUD element makes of
// them. Messages go in through Minigame::Update, the model resolves the minigame and quest records
// and posts its events, and the element turns the sums into a text and a bar. The fixture
// registers targets 4 and 6, so progress is out of 10 unless a test replaces the quest. Tests that
// need a new minigame call OnSceneChange first, since the model keeps its record after the end.
constexpr int32_t kMinigame = 370001;
constexpr int32_t kQuest = 400001;

class MinigameHudTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        templates["MiscElements.MinigameHUD"] = testing::ShippedUiTemplateTree("UiPrefabsMisc", "MinigameHUD");
        QuestWithTargets({4, 6});
        auto minigame = std::make_shared<MinigameDesc>();
        minigame->questDescId = kQuest;
        minigame->Icon = std::make_shared<engine::Sprite>();
        minigame->Icon->name = "SheepRound";
        Register(minigame, kMinigame);
        // Records the ids instead of opening a popup. The presenter is static and captures this
        // fixture, so TearDown must clear it.
        ContextTutorialManager::ContextTutorialPopupPresenter() = [this](int32_t id) { explained.push_back(id); };
    }
    void TearDown() override {
        ContextTutorialManager::ContextTutorialPopupPresenter() = nullptr;
        Game::Minigame().OnSceneChange();
        HudTest::TearDown();
    }
    // The minigame's quest with one area objective per target; none for no objective.
    static void QuestWithTargets(const std::vector<int32_t>& targets) {
        // Registering under kQuest again takes the place of the earlier quest, which the table of
        // cases relies on. The sum of the targets is what the element shows as the amount to
        // reach.
        auto quest = std::make_shared<QuestDesc>();
        for (const int32_t target : targets) {
            auto inside = std::make_shared<ConditionObjectsInsideArea>();
            inside->areaDescId = 5;
            inside->targetCount = target;
            quest->conditions.push_back(inside);
        }
        Register(quest, kQuest);
    }
    static void Progress(std::vector<int32_t> counts) {
        protocol::MinigameProgressResponseModule message;
        message.descId = kMinigame;
        message.quest.emplace();
        message.quest->descId = kQuest;
        // Counts pair with the quest's conditions by position and are totals, not additions: {1,
        // 2} followed by {4, 6} reads 10, not 13.
        message.quest->conditionProgress = std::move(counts);
        Game::Minigame().Update(message);
    }
    // Looks without creating, so asking for the element cannot be what brings it into being.
    MinigameHUD* Existing() { return Catalogue().MinigameHUDButton.NonCreateInstance().Get(); }
    static std::string Text(MinigameHUD* hud) { return hud->progressText->text(); }
    static float Fill(MinigameHUD* hud) { return hud->progressBar->fillAmount(); }

    std::vector<int32_t> explained;
};

TEST_F(MinigameHudTest, TheFirstProgressMakesTheElementThatShowsEveryProgressAndKeepsTheLast) {
    EXPECT_EQ(Existing(), nullptr) << "no minigame, no element";
    Progress({1, 2});
    MinigameHUD* hud = Existing();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->icon && hud->progressText && hud->progressBar && hud->checkmark && hud->button);
    EXPECT_NE(hud->animator.Get(), nullptr) << "the element takes its animator";
    ASSERT_NE(hud->icon->sprite(), nullptr);
    EXPECT_EQ(hud->icon->sprite()->name, "SheepRound");
    EXPECT_EQ(Text(hud), "3 / 10");
    EXPECT_FLOAT_EQ(Fill(hud), 0.3f);
    EXPECT_FALSE(hud->checkmark->activeSelf()) << "the progress leaves the checkmark alone";
    // Both conditions are met now, 4 of 4 and 6 of 6, which ends the minigame within this update.
    Progress({4, 6});
    EXPECT_FALSE(Game::Minigame().IsActive());
    EXPECT_EQ(Existing(), hud) << "the element outlives the minigame";
    EXPECT_EQ(Text(hud), "10 / 10");
    EXPECT_FLOAT_EQ(Fill(hud), 1.0f);
}

TEST_F(MinigameHudTest, TheBarFillsWithTheShareReachedAndIsFullWithNothingToReach) {
    struct Case {
        const char* what;
        std::vector<int32_t> targets;
        std::vector<int32_t> counts;
        const char* text;
        float fill;
    };
    // The text shows the plain sums while the bar stops at full: 3 of 2 reads "3 / 2" with a fill
    // of 1. A count without a condition is left out, so {2, 7} against {5} gives 2 of 5, or 0.4.
    // With a target of 0 there is no share to divide out, and the bar is full.
    const Case cases[] = {
        {"a quarter", {2, 2}, {1, 0}, "1 / 4", 0.25f},
        {"nothing yet", {5}, {0}, "0 / 5", 0.0f},
        {"more than asked", {2}, {3}, "3 / 2", 1.0f},
        {"a counter beyond the objectives", {5}, {2, 7}, "2 / 5", 0.4f},
        {"a quest without objectives", {}, {}, "0 / 0", 1.0f},
        {"objectives that ask for nothing", {0, 0}, {0, 0}, "0 / 0", 1.0f},
    };
    for (const Case& c : cases) {
        // Makes the model forget the last minigame, so the next progress starts one that uses the
        // quest registered on the next line.
        Game::Minigame().OnSceneChange();
        QuestWithTargets(c.targets);
        Progress(c.counts);
        MinigameHUD* hud = Existing();
        ASSERT_NE(hud, nullptr) << c.what;
        EXPECT_EQ(Text(hud), c.text) << c.what;
        EXPECT_FLOAT_EQ(Fill(hud), c.fill) << c.what;
    }
}

TEST_F(MinigameHudTest, MissingDataIsLoggedAndTheRestStillShows) {
    Progress({1, 1});
    MinigameHUD* hud = Existing();
    ASSERT_NE(hud, nullptr);
    {
        testing::LogCapture log;
        hud->HandleMinigameProgressUpdate(nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "names no minigame"));
        EXPECT_EQ(Text(hud), "2 / 10") << "an update without its minigame changes nothing";
    }
    // The model drops the record it holds and both records then leave the database, so the next
    // message has nothing to look up. The element itself stays, which is why hud can still be
    // read.
    Game::Minigame().OnSceneChange();
    FrontEnd::Instance()->DesignDB().Unregister(kMinigame);
    FrontEnd::Instance()->DesignDB().Unregister(kQuest);
    testing::LogCapture log;
    Progress({3});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "there is no minigame record 370001"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "there is no quest record 400001 for minigame 370001"));
    EXPECT_EQ(Text(hud), "0 / 0") << "without its quest's record nothing counts";
    EXPECT_FLOAT_EQ(Fill(hud), 1.0f);
}

TEST_F(MinigameHudTest, ATapExplainsTheMinigame) {
    Progress({0, 0});
    MinigameHUD* hud = Existing();
    ASSERT_NE(hud, nullptr);
    Step(1.1);
    engine::PointerEventData click;
    hud->button->OnPointerClick(click);
    // The id is 370016 and not the minigame's own 370001; comparing the whole list also rules out
    // a second call from one tap.
    EXPECT_EQ(explained, std::vector<int32_t>{370016});
}

TEST_F(MinigameHudTest, TheElementGoesWithTheSceneAndTheNextSceneMakesItAgain) {
    Progress({1, 0});
    ASSERT_NE(Existing(), nullptr);
    manager->Dispose();
    Game::Minigame().OnSceneChange();
    Step();
    EXPECT_EQ(Existing(), nullptr);
    // Points to the global model, which outlives the element. The event comes while no element
    // exists, so a listener left behind by the old one would be run now.
    const Minigame* gone = &Game::Minigame();
    Game::EventBus().Post<TolvanEvent::MinigameProgressUpdate>(gone);
    Progress({0, 2});
    MinigameHUD* hud = Existing();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Text(hud), "2 / 10");
}

}  // namespace
}  // namespace tolvan
