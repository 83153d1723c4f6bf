// The daily quests popup and the level info panel on their shipped templates, over the real
// quest models: what each shows of its model, the requests their buttons send, and the
// head-up buttons that open them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ports/DailyLoginWindow.h"
#include "client/ports/PlayerLevelWindows.h"
#include "client/ports/WorldObjectWindows.h"
#include "core/Game.h"
#include "protocol/DailyQuestClaimRequestModule.h"
#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"
#include "quests/DailyQuests.h"
#include "quests/MapQuests.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/DailyQuestConfigDesc.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/DailyQuestsBarBadgeUi.h"
#include "quests/ui/DailyQuestsBarUi.h"
#include "quests/ui/DailyQuestsElementUi.h"
#include "quests/ui/DailyQuestsUi.h"
#include "quests/ui/LevelInfoPanel.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/RewardPoolDesc.h"
#include "economy/ui/DailyLoginUi.h"
#include "engine/ui/Slider.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/widgets/IconTextUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/PlayerExp.h"
#include "support/HundredPerLevelCurve.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/DailyQuestsHudButton.h"
#include "ui/hud/MapQuestHUDButton.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiCatalogue.h"
#include "engine/ui/Image.h"
#include "world/records/SceneGroupDesc.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kDailyA = 470101;   // 2
constexpr int32_t kDailyB = 470102;   // 3
constexpr int32_t kGroup = 210099;
constexpr int32_t kMeadowSlot = 190001;
constexpr int32_t kChest = 60999;
constexpr int32_t kChestPool = 61999;

// Makes one pick-up objective per target and gives each a text key of quest id and index, such as
// "condition.470101.0". Only that key has a text in Texts(), so the rows of kDailyB show the bare
// key.
std::shared_ptr<QuestDesc> Quest(int32_t id, std::vector<int32_t> targets) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->locaName = "quest." + std::to_string(id);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto condition = std::make_shared<ConditionItemPickup>();
        condition->targetCount = targets[i];
        condition->conditionLoca = "condition." + std::to_string(id) + "." + std::to_string(i);
        quest->conditions.push_back(condition);
    }
    return quest;
}

// Sends a single progress value, which fits because both daily quests have one objective.
protocol::DailyQuestEntryModule Daily(int32_t id, bool claimed, int32_t progress) {
    return protocol::DailyQuestEntryModule(id, claimed, protocol::List<int32_t>(std::vector<int32_t>{progress}));
}

class QuestWindowsTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto dailyA = Quest(kDailyA, {2});
        dailyA->rewards = {{testing::Coins, 20}, {testing::Wheat, 2}};
        db.Register(dailyA);
        db.Register(Quest(kDailyB, {3}));
        auto config = std::make_shared<DailyQuestConfigDesc>();
        // The config has to be registered under this fixed id, which is not one of the test's own,
        // for the daily quest windows to find it.
        config->id = DesignDBConstants::DailyQuestsDescId;
        config->unlockLevel = 3;
        config->completionRewardChestDescId = kChest;
        db.Register(config);
        auto chest = std::make_shared<ChestDesc>();
        chest->id = kChest;
        chest->BigIcon = std::make_shared<engine::Sprite>();
        chest->BigIcon->name = "chest_big";
        // The chest names its pool by id and the pool lists its contents. The two entries below
        // are what the chest's tooltip later shows as two children.
        chest->rewardPools = {kChestPool};
        db.Register(chest);
        auto pool = std::make_shared<RewardPoolDesc>();
        pool->id = kChestPool;
        for (const int32_t content : {testing::Coins, testing::Wheat}) {
            RewardPoolEntry entry;
            entry.descId = content;
            pool->entries.push_back(entry);
        }
        db.Register(pool);
        // With a hundred points per level, level n begins at a total of (n - 1) * 100. The unlock
        // level 3 is thus reached at 200.
        db.Register(testing::HundredPerLevelCurve());
        auto group = std::make_shared<SceneGroupDesc>();
        group->id = kGroup;
        group->locaName = "scenegroup.meadow";
        // The preview item is what the level info panel lists as the location's resources, here
        // "Wheat".
        group->itemPreviews = {testing::Wheat};
        db.Register(group);
        auto slot = std::make_shared<MapQuestSlotDesc>();
        slot->id = kMeadowSlot;
        // Ties the slot to the scene group. Map quests are stored by slot, so this link is what
        // leads from a location to its quest.
        slot->sceneGroupDescId = kGroup;
        db.Register(slot);
    }
    std::vector<StringPair> Texts() const override {
        std::vector<StringPair> texts = PopupTest::Texts();
        // {timeLeft} is filled in when the text is shown. The different first words let a test
        // tell which of the two countdowns it is looking at.
        texts.insert(texts.end(), {{"condition.470101.0", "Bake bread"},
                                   {"dailyquests.header", "Daily quests"},
                                   {"scenegroup.meadow", "Meadow"},
                                   {"levelinfo.dailyquest.timeLeft", "Left: {timeLeft}"},
                                   {"levelinfo.dailyquest.nextIn", "Next: {timeLeft}"}});
        return texts;
    }
    void TearDown() override {
        Game::DailyQuests() = DailyQuests();
        Game::MapQuests() = MapQuests();
        // Brings the player back to the first level, since the total is global and decides whether
        // the daily quests are unlocked.
        Game::PlayerExp().SetTotal(0);
        PopupTest::TearDown();
    }
};

TEST_F(QuestWindowsTest, DailyQuestRowsShowProgressClaimAndCheckmark) {
    // The first and third entries are the same quest, done in both cases; only the claimed flag
    // differs. Rows therefore have to be told apart by their place in the list.
    Game::DailyQuests().Update(protocol::DailyQuestListResponseModule(
        protocol::List<protocol::DailyQuestEntryModule>({Daily(kDailyA, false, 2), Daily(kDailyB, false, 1),
                                                         Daily(kDailyA, true, 2)})));
    // The hook is checked first, because calling an empty function would throw instead of failing
    // this test with a clear line.
    ASSERT_TRUE(DailyQuestsHudButton::OpenDailyQuests);
    DailyQuestsHudButton::OpenDailyQuests();
    ASSERT_TRUE(Shown<DailyQuestsUi>());
    DailyQuestsUi* popup = Cached<DailyQuestsUi>();
    ASSERT_EQ(popup->dailyQuestsElementUis.size(), 3u);
    struct Row {
        std::string details, progress;
        bool progressShown, claimShown, checkShown;
    };
    // A finished quest offers the claim button until it is claimed. After that the checkmark
    // replaces both the button and the visible progress, although the progress text is still set
    // to "2/2". The unfinished quest shows only its progress, 1 of 3.
    const std::vector<Row> expected = {{"Bake bread", "2/2", true, true, false},
                                       {"condition.470102.0", "1/3", true, false, false},
                                       {"Bake bread", "2/2", false, false, true}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        DailyQuestsElementUi* row = popup->dailyQuestsElementUis[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->detailsText->text(), expected[i].details);
        EXPECT_EQ(row->progressText->text(), expected[i].progress);
        EXPECT_EQ(row->progressText->gameObject()->activeSelf(), expected[i].progressShown);
        EXPECT_EQ(row->ClaimButton->gameObject()->activeSelf(), expected[i].claimShown);
        EXPECT_EQ(row->checkMark->activeSelf(), expected[i].checkShown);
    }
    EXPECT_EQ(popup->header->HeaderText->text(), "Daily quests");

    // The request carries the row's index. The desc id would not be enough, as the first and third
    // rows share it.
    Tap(popup->dailyQuestsElementUis[0]->ClaimButton.Get());
    const auto claims = sender.Sent<protocol::DailyQuestClaimRequestModule>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->index, 0);
}

// Claiming the last of four quests closes the popup 2.3 s after the server's update;
// claiming the third leaves it open.
TEST_F(QuestWindowsTest, OnlyTheLastClaimClosesThePopupAfterTwoPointThreeSeconds) {
    struct Case {
        const char* what;
        int32_t claimedBefore;
        bool closes;
    };
    for (const Case& c : {Case{"the third of four", 2, false}, Case{"the last of four", 3, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<protocol::DailyQuestEntryModule> entries;
        // Four finished quests, the first claimedBefore of them claimed. With 2 the update below
        // claims index 2 and leaves index 3 open; with 3 it claims the last one.
        for (int32_t i = 0; i < 4; ++i) entries.push_back(Daily(kDailyA, i < c.claimedBefore, 2));
        Game::DailyQuests().Update(
            protocol::DailyQuestListResponseModule(protocol::List<protocol::DailyQuestEntryModule>(entries)));
        DailyQuestsHudButton::OpenDailyQuests();
        // The server's answer is fed in directly, without a tap, so the delay is measured from the
        // update itself.
        Game::DailyQuests().UpdateSingleQuest(
            protocol::DailyQuestUpdateResponseModule(Daily(kDailyA, true, 2), c.claimedBefore));
        EXPECT_TRUE(Cached<DailyQuestsUi>()->dailyQuestsElementUis[c.claimedBefore]->checkMark->activeSelf());
        // The two waits lie on either side of the 2.3 s delay: after 2.0 s the popup must still be
        // open in both cases, and after 3.0 s it is closed only in the second.
        Frames(2.0);
        EXPECT_TRUE(Shown<DailyQuestsUi>());
        Frames(1.0);
        EXPECT_EQ(Shown<DailyQuestsUi>(), !c.closes);
        // The first case leaves the popup open, so it is closed here and given a second to go. The
        // next case then starts from a closed popup too.
        if (Shown<DailyQuestsUi>()) Cached<DailyQuestsUi>()->Close();
        Frames(1.0);
    }
}

// From 1 to 2 of 4 the bar overshoots 0.5 and settles on it within a second; an update
// during the fill starts again from the progress the last update showed. The badge takes
// the medal of the progress.
TEST_F(QuestWindowsTest, TheDailyBarSettlesElasticallyFromTheLastShownProgress) {
    // One claimed quest of four puts the bar at 0.25. Each later update claims one more and moves
    // its goal by another 0.25.
    std::vector<protocol::DailyQuestEntryModule> entries = {Daily(kDailyA, true, 2), Daily(kDailyA, false, 2),
                                                            Daily(kDailyA, false, 2), Daily(kDailyA, false, 2)};
    Game::DailyQuests().Update(
        protocol::DailyQuestListResponseModule(protocol::List<protocol::DailyQuestEntryModule>(entries)));
    DailyQuestsHudButton::OpenDailyQuests();
    DailyQuestsBarUi* bar = Cached<DailyQuestsUi>()->dailyQuestsBarUi.Get();
    ASSERT_NE(bar, nullptr);
    engine::Slider* slider = bar->barImage.Get();
    ASSERT_NE(slider, nullptr);
    // Lets the fill that starts on opening come to rest, so that the first measured fill begins at
    // exactly 0.25.
    Frames(1.5);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);

    Game::DailyQuests().UpdateSingleQuest(protocol::DailyQuestUpdateResponseModule(Daily(kDailyA, true, 2), 1));
    float highest = 0.0f;
    // Fifty steps of 0.02 s make up the one second allowed for settling. The highest value is
    // sampled at each step because the overshoot is gone again by the end.
    for (int frame = 0; frame < 50; ++frame) {
        Step(0.02);
        highest = std::max(highest, slider->value());
    }
    EXPECT_GT(highest, 0.55f) << "an elastic overshoot";
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    const auto sprites = bar->GetVisualDb()->MiscSprites();
    ASSERT_NE(sprites, nullptr);
    DailyQuestsBarBadgeUi* badge = bar->barBadgeImage->gameObject()->GetComponent<DailyQuestsBarBadgeUi>();
    ASSERT_NE(badge, nullptr);
    // The medal's index is the number of claimed quests, here 2.
    EXPECT_EQ(badge->badgeImage->sprite(), sprites->DailyQuestsMedalIcons[2]);

    Game::DailyQuests().UpdateSingleQuest(protocol::DailyQuestUpdateResponseModule(Daily(kDailyA, true, 2), 2));
    // Long enough for the bar to pass 0.75, short enough that it has not settled. The next update
    // therefore arrives in the middle of the fill.
    Frames(0.2);
    EXPECT_GT(slider->value(), 0.78f) << "overshooting 0.75";
    Game::DailyQuests().UpdateSingleQuest(protocol::DailyQuestUpdateResponseModule(Daily(kDailyA, true, 2), 3));
    // No frame has run since the update, so this is the starting point of the new fill. The bar
    // drops from above 0.78 to 0.75, the progress that the third claim stood for.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "from the progress of the last update, not the bar's";
    // Long enough to settle at 1, yet less than the 2.3 s after which the last claim closes the
    // popup.
    Frames(1.2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

// A row shows one reward widget per reward of its quest and, while open, the quick-help
// button of an objective that offers guidance (an item to pick up does); the chest shows its big icon, and holding it
// shows what it may hold until the finger lifts.
TEST_F(QuestWindowsTest, DailyRowsShowTheirRewardsAndTheChestItsPossibleContents) {
    // The first quest is at 1 of 2 and still open; the second has reached 3 of 3 but is not
    // claimed.
    Game::DailyQuests().Update(protocol::DailyQuestListResponseModule(
        protocol::List<protocol::DailyQuestEntryModule>({Daily(kDailyA, false, 1), Daily(kDailyB, false, 3)})));
    DailyQuestsHudButton::OpenDailyQuests();
    DailyQuestsUi* popup = Cached<DailyQuestsUi>();
    DailyQuestsElementUi* open = popup->dailyQuestsElementUis[0].Get();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->rewardsContainer.Get(), nullptr);
    Step(0.1);
    std::vector<std::string> rewards;
    // Children without an IconTextUi are skipped. What remains must follow the quest's rewards in
    // order: 20 coins, then 2 wheat.
    for (engine::Transform* child : open->rewardsContainer->children())
        if (auto* widget = child->gameObject()->GetComponent<IconTextUi>()) rewards.push_back(widget->textMesh->text());
    EXPECT_EQ(rewards, (std::vector<std::string>{"20", "2"}));
    EXPECT_TRUE(open->helperButton->gameObject()->activeSelf());
    // This objective is also a pick-up and would offer guidance. Being finished is enough to hide
    // the button, even before the claim.
    EXPECT_FALSE(popup->dailyQuestsElementUis[1]->helperButton->gameObject()->activeSelf()) << "done";

    ASSERT_NE(popup->giftboxImage->sprite(), nullptr);
    EXPECT_EQ(popup->giftboxImage->sprite()->name, "chest_big");
    // One child for each entry of the chest's reward pool.
    EXPECT_EQ(popup->giftboxTooltipContainer->childCount(), 2);
    auto* trigger = popup->giftboxImage->gameObject()->GetComponent<PointerEventsTrigger>();
    ASSERT_NE(trigger, nullptr);
    engine::PointerEventData press;
    trigger->OnPointerDown(press);
    // The press alone must not show the tooltip; it appears only once the finger has stayed down
    // for a while, within half a second. Lifting the finger hides it at once, with no frame in
    // between.
    EXPECT_FALSE(popup->giftboxTooltip->activeSelf());
    Frames(0.5);
    EXPECT_TRUE(popup->giftboxTooltip->activeSelf());
    trigger->OnPointerUp(press);
    EXPECT_FALSE(popup->giftboxTooltip->activeSelf());
}

// The button is hidden below the unlock level and shows at the level-up that reaches it;
// its medal follows the claimed quests and its mark a finished quest left unclaimed.
TEST_F(QuestWindowsTest, TheDailyQuestsButtonShowsFromTheUnlockLevelWithItsMedalAndMark) {
    Game::PlayerExp().SetTotal(100);  // level 2
    DailyQuestsHudButton* button = manager->Catalogue().DailyQuestsHudButton.Instance().Get();
    ASSERT_NE(button, nullptr);
    // The level comes from the registered config record.
    EXPECT_EQ(button->unlockLevel, 3);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // A total of 200 is level 3, but setting it posts no level-up here. The button stays as it was
    // until the test posts the event itself.
    Game::PlayerExp().SetTotal(200);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "only scene sync and level-up change it";
    Game::EventBus().Post<TolvanEvent::PlayerLevelUp>();
    EXPECT_TRUE(button->gameObject()->activeSelf());

    struct Case {
        const char* what;
        std::vector<protocol::DailyQuestEntryModule> entries;
        bool mark;
        std::size_t medal;
    };
    // The medal counts claimed quests, and the mark needs a quest that is both finished and
    // unclaimed. In the fourth case the progress has fallen back to 0 after the claim: the quest
    // still counts for the medal and does not bring the mark back.
    const Case cases[] = {
        {"nothing done", {Daily(kDailyA, false, 1), Daily(kDailyB, false, 0)}, false, 0},
        {"one done, unclaimed", {Daily(kDailyA, false, 2), Daily(kDailyB, false, 0)}, true, 0},
        {"one claimed", {Daily(kDailyA, true, 2), Daily(kDailyB, false, 0)}, false, 1},
        {"one claimed, its goods used up", {Daily(kDailyA, true, 0), Daily(kDailyB, false, 0)}, false, 1},
        {"both claimed", {Daily(kDailyA, true, 2), Daily(kDailyB, true, 3)}, false, 2},
    };
    const auto sprites = button->GetVisualDb() != nullptr ? button->GetVisualDb()->MiscSprites() : nullptr;
    ASSERT_NE(sprites, nullptr);
    // The cases use medals 0 to 2, so at least three icons must exist before the table is indexed.
    ASSERT_GE(sprites->DailyQuestsMedalIcons.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::DailyQuests().Update(
            protocol::DailyQuestListResponseModule(protocol::List<protocol::DailyQuestEntryModule>(c.entries)));
        EXPECT_EQ(button->checkmark->activeSelf(), c.mark);
        ASSERT_NE(button->iconImage->sprite(), nullptr);
        EXPECT_EQ(button->iconImage->sprite()->name, sprites->DailyQuestsMedalIcons[c.medal]->name);
    }
    // Hidden, it still hears the next level change.
    Game::PlayerExp().SetTotal(100);
    Game::EventBus().Post<TolvanEvent::PlayerLevelUp>();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // A total of 300 is level 4, so the button also shows above the unlock level, not just at it.
    Game::PlayerExp().SetTotal(300);
    Game::EventBus().Post<TolvanEvent::PlayerLevelUp>();
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// The daily quests offer themselves 2.3 s after the level-up window of the unlock level
// itself, and after the daily login window once the unlock level is reached.
TEST_F(QuestWindowsTest, TheDailyQuestsOfferThemselvesAfterTheUnlockingLevelUpAndTheDailyLogin) {
    struct Case {
        const char* what;
        bool dailyLogin;
        int32_t level;
        bool offered;
    };
    // The two openers follow different rules. A level-up offers the daily quests only when it
    // reaches level 3 exactly, so a player at level 4 is not asked again, while the daily login
    // offers them from level 3 onwards.
    const Case cases[] = {
        {"level-up to the unlock level", false, 3, true},
        {"level-up past it", false, 4, false},
        {"daily login below it", true, 2, false},
        {"daily login at it", true, 3, true},
        {"daily login past it", true, 5, true},
    };
    PlayerLevelWindows levelWindows;
    DailyLoginWindow loginWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns the level into a total by the test's curve: level 3 becomes 200.
        Game::PlayerExp().SetTotal((c.level - 1) * 100);
        BaseUiElement* first = nullptr;
        if (c.dailyLogin) {
            loginWindow.ShowDailyLogin(0, [] {});
            // The login window waits in a queue before it opens, so its own delay is added to the
            // half second that the level-up window gets.
            Frames(DailyLoginWindow::QueueDelaySeconds + 0.5);
            first = manager->dynamicElements->GetComponentInChildren<DailyLoginUi>();
        } else {
            levelWindows.QueueLevelUpWindow(c.level - 1, c.level, 0.0f);
            Frames(0.5);
            first = Cached<PlayerLevelUpReworkedUi>();
        }
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(first->IsShown);
        // The offer is timed from this close. After 1.5 s it must not have come yet, and after 3.0
        // s the 2.3 s delay is over.
        first->Close();
        Frames(1.5);
        EXPECT_FALSE(Shown<DailyQuestsUi>()) << "not before the delay";
        Frames(1.5);
        EXPECT_EQ(Shown<DailyQuestsUi>(), c.offered);
        // The popup may never have been made or may not have been offered in this case, so both
        // are checked before closing. The last second lets it go before the next case looks.
        if (DailyQuestsUi* popup = Cached<DailyQuestsUi>(); popup != nullptr && popup->IsShown) popup->Close();
        Frames(1.0);
    }
}

// An update for an index outside today's list is logged and reaches nobody.
TEST_F(QuestWindowsTest, ADailyQuestUpdateOutsideTheListIsLoggedAndChangesNothing) {
    Game::DailyQuests().Update(protocol::DailyQuestListResponseModule(
        protocol::List<protocol::DailyQuestEntryModule>({Daily(kDailyA, false, 1)})));
    // Declared before the subscription whose callback refers to it, so it outlives that callback
    // at the end of the test.
    int updates = 0;
    EventSubscription seen = EventSubscription::Listen<TolvanEvent::OnDailyQuestsSingleQuestUpdate>(
        Game::EventBus(), [&updates](int32_t) { ++updates; });
    testing::LogCapture log;
    // With a single entry only index 0 is valid. The loop tries the first index past the end and
    // the one before the start.
    for (const int32_t index : {1, -1}) {
        Game::DailyQuests().UpdateSingleQuest(protocol::DailyQuestUpdateResponseModule(Daily(kDailyA, true, 2), index));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trying to update daily quest, but index '" +
                                                             std::to_string(index) + "' is out of bounds"));
    }
    EXPECT_EQ(updates, 0);
    ASSERT_EQ(Game::DailyQuests().Entries.size(), 1u);
    // The refused updates carried a claimed entry, so a write to the wrong place would show here.
    EXPECT_FALSE(Game::DailyQuests().Entries[0].claimed);
}

// Opening with the completion animation counts to the end of today's quest; without it a
// done quest counts to the next one. An unknown location is logged and changes nothing.
TEST_F(QuestWindowsTest, TheLevelInfoPanelShowsTheLocationAndItsQuestTimer) {
    // Finished at 2 of 2, so the choice between the two countdowns rests on the animation flag
    // alone. The panel is given a pointer to this entry, which lives until the end of the test.
    const protocol::MapQuestEntryModule done(kDailyA, 190001, protocol::List<int32_t>(std::vector<int32_t>{2}));
    LevelInfoPanel* panel =
        LevelInfoPanel::CreateAndOpen(true, true, kGroup, &done, nullptr, LevelInfoLocation::Left);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->headerText->text(), "Meadow");
    EXPECT_EQ(panel->availableResourcesList->text(), "Wheat");
    EXPECT_EQ(panel->questText->text(), "Bake bread");
    EXPECT_EQ(panel->questProgressText->text(), "2/2");
    // Only the start of the text is compared, because the time left depends on when the test runs.
    // rfind with position 0 matches nowhere but at the beginning.
    EXPECT_EQ(panel->questTimerText->text().rfind("Left: ", 0), 0u) << panel->questTimerText->text();
    // A second call updates the panel that is already there, so the pointer from the first call is
    // used to read the new text.
    LevelInfoPanel::CreateAndOpen(false, true, kGroup, &done, nullptr, LevelInfoLocation::Left);
    EXPECT_EQ(panel->questTimerText->text().rfind("Next: ", 0), 0u) << panel->questTimerText->text();

    testing::LogCapture log;
    // No scene group is registered under 210098. The panel must keep the location it showed
    // before, not go blank.
    LevelInfoPanel::CreateAndOpen(false, true, 210098, &done, nullptr, LevelInfoLocation::Left);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Trying to show level info panel for sceneGroupDescId 210098, but no desc found."));
    EXPECT_EQ(panel->headerText->text(), "Meadow");
    LevelInfoPanel::CloseIfOpen();
    // Closing takes some frames, so the panel counts as gone only after a short wait.
    Frames(0.5);
    EXPECT_FALSE(Shown<LevelInfoPanel>());
}

// Beside the list of friends to take along, the location's map quest shows in the panel on
// the left, with no close button of its own; a location without one opens nothing.
TEST_F(QuestWindowsTest, TheFriendsToTakeAlongShowTheLocationsMapQuestBesideThemWithoutClose) {
    WorldObjectWindows windows;
    // No slot holds a map quest yet, so the call reports false and the caller knows that no panel
    // stands beside the list.
    EXPECT_FALSE(windows.ShowMatchmakingLevelInfo(kGroup));
    EXPECT_FALSE(Shown<LevelInfoPanel>());

    // The quest is stored under its slot while the window is asked about a scene group. It is
    // found through the slot desc that names kGroup.
    Game::MapQuests().QuestsBySlot[kMeadowSlot] =
        protocol::MapQuestEntryModule(kDailyA, kMeadowSlot, protocol::List<int32_t>(std::vector<int32_t>{1}));
    ASSERT_TRUE(windows.ShowMatchmakingLevelInfo(kGroup));
    const LevelInfoPanel* panel = manager->FindCachedUiElement<LevelInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown<LevelInfoPanel>());
    EXPECT_EQ(panel->headerText->text(), "Meadow");
    // The entry's progress of 1 is set against kDailyA's target of 2.
    EXPECT_EQ(panel->questProgressText->text(), "1/2");
    EXPECT_FALSE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(windows.ReopenLocationPanel()) << "no world map panel was ever made";
    LevelInfoPanel::CloseIfOpen();
    Frames(0.5);
}

// Where the location has no map quest the button says so and opens nothing.
TEST_F(QuestWindowsTest, TheMapQuestButtonOpensNothingWithoutAMapQuest) {
    // The hook has to be filled before it can be called; an empty one would throw on the next
    // call.
    ASSERT_TRUE(MapQuestHUDButton::ToggleLevelInfoPanel);
    testing::LogCapture log;
    // The test sets no map quest, and TearDown clears those of other tests, so the button has
    // nothing to show. It answers with a warning, not an error.
    MapQuestHUDButton::ToggleLevelInfoPanel();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Could not open DailyQuest panel, as there is no daily quest for this zone: "));
    EXPECT_FALSE(Shown<LevelInfoPanel>());
}

}  // namespace
}  // namespace tolvan
