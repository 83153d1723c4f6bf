// The large view of a selected event reward in the pass and the claim window, on the shipped
// templates and records (the harvest fair, whose second row's pass reward is the straw hat):
// a customization shows on the preview character in place of the icon, anything else shows
// its icon with the character hidden; a trophy row's trophy describes its reward when held.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/SkinSwapper.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/RunningEvent.h"
#include "economy/EventPassOpening.h"
#include "economy/events/EventClaimUi.h"
#include "economy/events/EventPassItemLevelUi.h"
#include "economy/events/EventPassItemUi.h"
#include "economy/events/EventPassUi.h"
#include "ui/ShippedRecordsTest.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/PanelRotation.h"

namespace tolvan {
namespace {

constexpr int32_t kFair = 610001;
constexpr int32_t kUniqueId = 7001;
constexpr int32_t kStrawHat = 150005;
constexpr int32_t kCoins = 50001;

class EventRewardPreviewTest : public testing::ShippedRecordsTest {
protected:
    void SetUp() override {
        ShippedRecordsTest::SetUp();
        protocol::EventListResponseModule list;
        protocol::EventListEntryResponseModule entry;
        entry.uniqueId = kUniqueId;
        entry.descId = kFair;
        entry.endTime = 1LL << 50;
        entry.experienceModule = protocol::ExperienceModule(90004, 0);
        list.events = {entry};
        Game::Events().UpdateList(list);
    }
    void TearDown() override {
        Game::Events() = Events();
        ShippedRecordsTest::TearDown();
    }
    EventPassUi* OpenPass() {
        EventPassUi* pass = testing::OpenEventPass(*manager, kUniqueId);
        if (pass == nullptr) return nullptr;
        for (int frame = 0; frame < 10; ++frame) Step(0.1);  // the list fills across frames
        return pass;
    }
    // The first cell of the pass showing the reward.
    static EventPassItemUi* CellOf(EventPassUi& pass, int32_t descId) {
        for (int row = 0; row < pass.rewardsList->childCount(); ++row) {
            auto* level = pass.rewardsList->GetChild(row)->gameObject()->GetComponent<EventPassItemLevelUi>();
            for (int k = 0; level != nullptr && k < level->rewardContainer->childCount(); ++k) {
                auto* cell = level->rewardContainer->GetChild(k)->gameObject()->GetComponent<EventPassItemUi>();
                if (cell != nullptr && cell->Reward.descId == descId) return cell;
            }
        }
        return nullptr;
    }
    static bool Active(const engine::Component* component) {
        return component != nullptr && component->gameObject()->activeInHierarchy();
    }
};

// Selecting the hat, then coins, then the hat again: the character and the icon take turns,
// and the one character of the set-up is reused across selections.
TEST_F(EventRewardPreviewTest, TheSelectedRewardShowsOnTheCharacterWhenItIsACustomizationElseAsItsIcon) {
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->rotator && pass->renderToTextureUi) << "the shipped pass has a preview";
    SkinSwapper* swapper = pass->preview.Swapper();
    ASSERT_NE(swapper, nullptr) << "set up with the farmer record's model";
    EventPassItemUi* hat = CellOf(*pass, kStrawHat);
    EventPassItemUi* coins = CellOf(*pass, kCoins);
    ASSERT_NE(hat, nullptr);
    ASSERT_NE(coins, nullptr);
    struct Case {
        EventPassItemUi* cell;
        bool onCharacter;
    };
    for (const Case& c : {Case{hat, true}, Case{coins, false}, Case{hat, true}}) {
        pass->OnSelectReward(*c.cell);
        SCOPED_TRACE(c.cell->Reward.descId);
        EXPECT_EQ(swapper->gameObject()->activeSelf(), c.onCharacter);
        EXPECT_EQ(pass->rotator->gameObject()->activeSelf(), c.onCharacter);
        EXPECT_EQ(pass->itemImage->gameObject()->activeSelf(), !c.onCharacter);
        EXPECT_EQ(pass->preview.Swapper(), swapper);
    }
}

// Every set-up replaces the character, and the new one starts hidden until a customization
// is selected.
TEST_F(EventRewardPreviewTest, EachSetUpOfThePassMakesANewHiddenCharacter) {
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    pass->OnSelectReward(*CellOf(*pass, kStrawHat));
    const engine::GameObject* first = pass->preview.RenderObject();
    ASSERT_NE(first, nullptr);
    pass->ResetSelectedItem();
    pass->Setup();
    ASSERT_NE(pass->preview.Swapper(), nullptr);
    EXPECT_NE(pass->preview.RenderObject(), first);
    EXPECT_FALSE(pass->preview.Swapper()->gameObject()->activeSelf());
    EXPECT_FALSE(pass->rotator->gameObject()->activeSelf());
}

// The claim window sets its preview up as the pass does: rewards led by the hat select it
// and show it on the character; led by coins, the icon shows.
TEST_F(EventRewardPreviewTest, TheClaimWindowShowsItsFirstRewardOnTheCharacterOrAsItsIcon) {
    const auto event = Game::Events().FindShared(kUniqueId);
    struct Case {
        int32_t first;
        bool onCharacter;
    };
    for (const Case& c : {Case{kStrawHat, true}, Case{kCoins, false}}) {
        SCOPED_TRACE(c.first);
        EventClaimUi* claim = manager->GetUiElementInstance<EventClaimUi>();
        ASSERT_NE(claim, nullptr);
        claim->Open();
        claim->Setup(event, {{DescAmount(c.first, 1), true}}, true, true, 3);
        Step(0.1);
        ASSERT_NE(claim->preview.Swapper(), nullptr);
        EXPECT_EQ(claim->preview.Swapper()->gameObject()->activeSelf(), c.onCharacter);
        EXPECT_EQ(claim->imageItemPreview->gameObject()->activeSelf(), !c.onCharacter);
        claim->Close();
        Step(0.5);
    }
}

// The fair's trophies stand at rows 2, 3 and 5; holding the bronze one opens the tooltip on
// its reward's record (50 coins).
TEST_F(EventRewardPreviewTest, HoldingARowsTrophyDescribesItsReward) {
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    auto* row = pass->rewardsList->GetChild(1)->gameObject()->GetComponent<EventPassItemLevelUi>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->eventTrophies.size() >= 1 && row->eventTrophies[0]);
    ASSERT_TRUE(row->eventTrophies[0]->activeInHierarchy()) << "row 2 reaches the bronze trophy";
    auto* trigger = row->eventTrophies[0]->GetComponent<PointerEventsTrigger>();
    ASSERT_NE(trigger, nullptr) << "the trophy carries no tooltip";
    trigger->OnTriggerTooltipHandler.Post();
    TooltipUi* panel = manager->Catalogue().TooltipUi.NonCreateInstance().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->Close();
    Step(0.1);
}

}  // namespace
}  // namespace tolvan
