// The quest bubble over an NPC: which of the NPC's active quests it stands for, and that it
// refuses to stand over anything that is no NPC.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Game.h"
#include "npc/npcs/QuestNpcBubbleBehaviour.h"
#include "quests/Quests.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "support/LogCapture.h"
#include "ui/BubbleTestSupport.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

constexpr int32_t kMiller = 240001;

// A quest needs two halves here: its description in the design database, which names the NPC and
// the target count, and its entry in the player's active list, which brings the progress. SetUp
// supplies the first and Activate the second.
class QuestNpcBubbleTest : public tolvan::testing::BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        // Three quests: two of the miller's (one condition of 3 each), one of someone else's.
        for (const auto& [id, npc] : std::vector<std::pair<int32_t, int32_t>>{{71, kMiller}, {72, kMiller}, {73, 240002}}) {
            auto quest = std::make_shared<QuestDesc>();
            quest->id = id;
            quest->npcDescId = npc;
            auto condition = std::make_shared<ConditionItemPickup>();
            condition->targetCount = 3;
            quest->conditions = {condition};
            FrontEnd::Instance()->DesignDB().Register(quest);
        }
    }
    void TearDown() override {
        // The active quests are global, so they are emptied for the next test.
        Game::Quests() = Quests();
        BubbleTest::TearDown();
    }
    // Progress goes in as a server list would. The cases below rely on each list replacing the one
    // before: the last case expects no quest although the previous one had two of the miller's
    // active.
    static void Activate(const std::vector<std::pair<int32_t, int32_t>>& progress) {
        protocol::QuestListResponseModule list;
        for (const auto& [id, done] : progress) {
            protocol::QuestModule quest;
            quest.descId = id;
            // One number for each condition, in this fixture always a single one; 3 completes it.
            quest.conditionProgress = {done};
            list.quests.push_back(quest);
        }
        Game::Quests().Update(list);
    }
};

TEST_F(QuestNpcBubbleTest, TheBubbleStandsForTheFirstCompletableQuestOfTheNpcElseItsLast) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> active;
        int32_t expected;
    };
    // In the first case quest 73 is complete but belongs to someone else, so it must not win. The
    // third case tells the rules apart: both quests are completable, and 71 is chosen although 72
    // is the last.
    const std::vector<Case> cases = {
        {"none completable: the last of the miller's", {{71, 0}, {72, 1}, {73, 3}}, 72},
        {"the second is completable", {{71, 0}, {72, 3}}, 72},
        {"the first is completable", {{71, 3}, {72, 3}}, 71},
        {"another NPC's quests only", {{73, 3}}, 0},
    };
    for (const Case& c : cases) {
        Activate(c.active);
        const auto found = QuestNpcBubbleBehaviour::GetMyQuestByNpc(kMiller);
        EXPECT_EQ(found != nullptr ? found->id : 0, c.expected) << c.what;
    }
}

TEST_F(QuestNpcBubbleTest, OverAnythingButAnNpcTheBubbleIsDespawnedWithAnError) {
    tolvan::testing::LogCapture log;
    ObjView* tree = MakeView("Tree", engine::Vector3(0, 0, 0));
    BubbleUi* bubble = Bubbles().SpawnNpcQuestBubble(tree);
    // The refused bubble is still returned. It is hidden at once but stays in the list until its
    // disappearing time is over, hence the six seconds of steps below.
    ASSERT_NE(bubble, nullptr) << "the NPC feature installs the behaviour";
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "QuestNpcBubbleBehaviour was tried to be attached to non-NPC object Tree. Despawning bubble."));
    EXPECT_FALSE(bubble->IsShown());
    for (int i = 0; i < 60; ++i) Step(0.1);
    EXPECT_TRUE(Bubbles().Bubbles().empty()) << "gone after its disappearing time";
}

}  // namespace
}  // namespace tolvan
