// Rewards that are things: queued one after another, a duplicate first showing what it
// replaced, the header and amount by kind, and what the popup refuses to show.

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/RewardData.h"
#include "support/LogCapture.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/popups/BackpackInventoryItemReceivedNotifierUi.h"
#include "economy/records/ChestDesc.h"
#include "npc/npcs/NpcDesc.h"
#include "social/records/MailDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/records/ItemDesc.h"
#include "ui/PopupTestSupport.h"
#include "world/records/ConsumableDesc.h"
#include "world/records/ToolDesc.h"

namespace tolvan {
namespace {

using testing::Coins;
using testing::Flour;
using testing::Wheat;

// Sends rewards to the item popup, through its queue or by opening it directly, and compares what
// it shows as one joined string. The suite adds two consumables and a tool to the design database,
// so that headers and amounts can be checked by kind; records the popup must refuse are built
// inside their test and never registered. Frames are stepped by hand, because a queued popup
// appears only on a later frame. The last test drives the backpack notifier on its own, calling
// its Update directly and moving its last-shown time.
constexpr int32_t HairDye = 3001;
constexpr int32_t Fertilizer = 3002;
constexpr int32_t Hoe = 3003;

class ItemReceivedPopupTest : public testing::PopupTest {
protected:
    // The base setup has to run first, since the code after it needs the front end instance and
    // its design database.
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto dye = testing::MakeDesc<ConsumableDesc>(HairDye, "item.dye");
        // Only this consumable gets a type. The type is what picks the hair colour header; the
        // fertilizer keeps its default and is expected to show an empty header.
        dye->type = ConsumableType::SET_HAIR_COLOR;
        db.Register(dye);
        db.Register(testing::MakeDesc<ConsumableDesc>(Fertilizer, "item.fertilizer"));
        db.Register(testing::MakeDesc<ToolDesc>(Hoe, "tool.hoe"));
    }
    // The dye and the fertilizer have no entry here, and the tests expect their bare keys, such as
    // "item.dye", as names.
    std::vector<StringPair> Texts() const override {
        return {{"item.wheat", "Wheat"},
                {"item.flour", "Flour"},
                {"tool.hoe", "Hoe"},
                {"popup.itemreceived.item.header", "New item"},
                {"popup.itemreceived.haircolor.header", "New hair colour"},
                {"popup.itemreceived.tool.header", "New tool"},
                {"popup.itemreceived.currency.header", "Coins!"},
                {"popup.itemreceived.npc.header.Greta", "Meet Greta"},
                {"popup.itemreceived.button.npc", "Meet"}};
    }
    // The rewarded record is looked up here, but the replaced one is passed on as a bare id. That
    // lets a test name a record that does not exist; -1 stands for nothing replaced.
    static RewardData Reward(int32_t descId, int32_t amount, int32_t replaced = -1) {
        return RewardData(FrontEnd::Instance()->DesignDB().GetById(descId), amount, -1, replaced);
    }
    ItemReceivedPopup* Popup() { return Cached<ItemReceivedPopup>(); }
    // Joins header, name and amount with bars and adds "|collect" only while the button is active.
    // A tool has no amount, so it reads "New tool|Hoe||collect" with an empty third field.
    std::string Shows() {
        ItemReceivedPopup* popup = Popup();
        return popup->header->HeaderText->text() + "|" + popup->itemNameText->text() + "|" +
               popup->itemAmountText->text() + (popup->collectButton->gameObject()->activeSelf() ? "|collect" : "");
    }
};

TEST_F(ItemReceivedPopupTest, RewardsWaitOnTheQueueAndTheNextShowsAfterCollect) {
    ItemReceivedPopup::EnqueueRewardPopup(Reward(Wheat, 3));
    ItemReceivedPopup::EnqueueRewardPopup(Reward(Hoe, 1));
    Step();
    ASSERT_TRUE(Shown<ItemReceivedPopup>());
    EXPECT_EQ(Shows(), "New item|Wheat|x3|collect");

    // Collecting closes the first popup, and the frames stepped after it let the queue bring up
    // the second.
    Tap(Popup()->collectButton.Get());
    Step();
    Step();

    ASSERT_TRUE(Shown<ItemReceivedPopup>());
    EXPECT_EQ(Shows(), "New tool|Hoe||collect");
}

TEST_F(ItemReceivedPopupTest, ADuplicateShowsTheReplacedDescFirstAndTheButtonOnlyAfterTheSwap) {
    ItemReceivedPopup* popup = nullptr;
    // The callback runs while the popup is being opened, before the swap. It is the only place
    // where the replaced record can still be seen.
    manager->OpenElement<ItemReceivedPopup>([&](ItemReceivedPopup& p) {
        p.Setup(Reward(Wheat, 5, Flour));
        popup = &p;
        // The replaced flour shows an amount of 1, not the reward's 5, and there is no collect
        // button yet, so the player cannot collect before the swap.
        EXPECT_EQ(Shows(), "New item|Flour|x1");
        EXPECT_TRUE(p.duplicateIndicator->activeSelf());
    });
    ASSERT_NE(popup, nullptr);
    // Without a show animation the swap follows at once.
    EXPECT_EQ(Shows(), "New item|Wheat|x5|collect");

    testing::LogCapture log;
    // The swap has already used up the pending data, so another call finds none. It must warn and
    // leave the shown reward as it is.
    popup->OnDuplicateReplacedCallback();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[ItemReceivedPopup] Duplicate pending data not present. This shouldn't happen!"));
    EXPECT_EQ(Shows(), "New item|Wheat|x5|collect");
}

TEST_F(ItemReceivedPopupTest, AReplacedDescThatNoLongerExistsShowsTheRewardDirectly) {
    // No record has the id 999999, so there is nothing to show first and the popup goes straight
    // to the wheat with its button.
    manager->OpenElement<ItemReceivedPopup>([&](ItemReceivedPopup& p) { p.Setup(Reward(Wheat, 2, 999999)); });
    EXPECT_EQ(Shows(), "New item|Wheat|x2|collect");
    EXPECT_FALSE(Popup()->duplicateIndicator->activeSelf());
}

// One record kind and the joined string, in the format of Shows(), expected for an amount of four.
struct KindCase {
    const char* name;
    int32_t descId;
    const char* shows;
};

class ItemReceivedKindTest : public ItemReceivedPopupTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ItemReceivedKindTest, HeaderAndAmountFollowTheKind) {
    manager->OpenElement<ItemReceivedPopup>([&](ItemReceivedPopup& p) { p.Setup(Reward(GetParam().descId, 4)); });
    EXPECT_EQ(Shows(), GetParam().shows);
}

// The same amount goes to each kind, so the differences come from the kind alone: the tool drops
// its "x4", and the untyped consumable keeps the amount but has no header.
INSTANTIATE_TEST_SUITE_P(Cases, ItemReceivedKindTest,
                         ::testing::Values(KindCase{"HairColour", HairDye, "New hair colour|item.dye|x4|collect"},
                                           KindCase{"OtherConsumable", Fertilizer, "|item.fertilizer|x4|collect"},
                                           KindCase{"Tool", Hoe, "New tool|Hoe||collect"},
                                           KindCase{"Currency", Coins, "Coins!|currency.coins|x4|collect"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemReceivedPopupTest, WithoutQueueingEachRewardReplacesTheOneInstanceAtOnce) {
    // A static flag shared by the whole process, so it is set back at the end for the tests that
    // rely on queueing.
    ItemReceivedPopup::EnqueuePopups = false;
    ItemReceivedPopup::EnqueueRewardPopup(Reward(Wheat, 1));
    // No frame is stepped between the call and this check, so the popup must have opened inside
    // the call.
    EXPECT_TRUE(Shown<ItemReceivedPopup>());
    ItemReceivedPopup::EnqueueRewardPopup(Reward(Hoe, 1));
    EXPECT_EQ(Shows(), "New tool|Hoe||collect");
    ItemReceivedPopup::EnqueuePopups = true;
}

TEST_F(ItemReceivedPopupTest, ARewardOfAKindItCannotShowIsLoggedAndSkipped) {
    auto plain = std::make_shared<ObjDesc>();
    plain->id = 4242;
    plain->descName("Mystery");
    testing::LogCapture log;

    ItemReceivedPopup::EnqueueRewardPopup(RewardData(plain, 1));
    // Gives the queue a frame in which it could open something; only then does the missing popup
    // mean that the reward was refused.
    Step();

    // The message ends with the record's id and name, which is how the three refusals in this test
    // are told apart in one log.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "This desc is not handled in ItemReceivedPopup.4242 Mystery"));
    EXPECT_FALSE(Shown<ItemReceivedPopup>());

    // A chest is an icon record too, and still not this popup's to show.
    auto chest = std::make_shared<ChestDesc>();
    chest->id = 4243;
    chest->descName("Chest");
    ItemReceivedPopup::EnqueueRewardPopup(RewardData(chest, 1));
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "This desc is not handled in ItemReceivedPopup.4243 Chest"));
    EXPECT_FALSE(Shown<ItemReceivedPopup>());
    // So is a mail: it arrives in the mailbox.
    auto mail = std::make_shared<MailDesc>();
    mail->id = 4244;
    mail->descName("Letter");
    ItemReceivedPopup::EnqueueRewardPopup(RewardData(mail, 1));
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "This desc is not handled in ItemReceivedPopup.4244 Letter"));
    EXPECT_FALSE(Shown<ItemReceivedPopup>());
    // A null record is answered with false and must not be dereferenced.
    EXPECT_FALSE(ItemReceivedPopup::CanHandleDesc(nullptr));
}

TEST_F(ItemReceivedPopupTest, AnNpcIsMetWithItsOwnHeaderTheMeetButtonItsPortraitAndNoAmount) {
    auto npc = std::make_shared<NpcDesc>();
    npc->id = 4245;
    npc->descName("Greta");
    // Borrows the wheat's text key so that the name resolves. The header does not come from it but
    // from the record's name, as in "popup.itemreceived.npc.header.Greta".
    npc->locaName = "item.wheat";
    ASSERT_TRUE(ItemReceivedPopup::CanHandleDesc(npc.get()));
    ItemReceivedPopup::EnqueueRewardPopup(RewardData(npc, 1));
    Step();
    ASSERT_TRUE(Shown<ItemReceivedPopup>());
    EXPECT_EQ(Popup()->header->HeaderText->text(), "Meet Greta");
    EXPECT_EQ(Popup()->itemAmountText->text(), "");
    EXPECT_EQ(Popup()->collectButton->TextComponent->text(), "Meet");
    EXPECT_TRUE(Popup()->itemIconImage->gameObject()->activeSelf()) << "the portrait goes into the icon image";
    EXPECT_FALSE(Popup()->customizationIconImage->gameObject()->activeSelf());
}

// Lines come one at a time, at most one per 1.6 s of real time; one of an item is singular.
TEST(BackpackInventoryItemReceivedNotifierUiTest, LinesShowOneAtATimeWithTheRightNumber) {
    // This test has no fixture, so it builds its own objects and destroys them at the end. The
    // line and the icon are children of the backpack object and go with it.
    engine::GameObject* object = engine::GameObject::Create("Backpack");
    auto* notifier = object->AddComponent<BackpackInventoryItemReceivedNotifierUi>();
    notifier->text = engine::GameObject::Create("Line", object->transform())->AddComponent<engine::Text>();
    auto* barn = engine::GameObject::Create("Barn", object->transform())->AddComponent<engine::Image>();
    notifier->destinationIcon = barn;
    auto wheat = std::make_shared<ItemDesc>();
    wheat->locaName = "Wheat";
    wheat->locaNamePlural = "Wheats";
    // The first entry, one wheat with the flag off, must use the singular name and hide the
    // destination icon. The second, three with the flag on, must use the plural and show it.
    notifier->PlayItemReceiveAnim({{wheat, 1, false}, {wheat, 3, true}});
    notifier->timeLastNotification = engine::Time::realtimeSinceStartup() - 2.0f;

    notifier->Update();
    EXPECT_EQ(notifier->text->text(), "+1 Wheat");
    EXPECT_FALSE(barn->gameObject()->activeSelf());
    // Hardly any real time has passed since the first line, so this call must neither change the
    // text nor take the second entry off the list.
    notifier->Update();
    EXPECT_EQ(notifier->text->text(), "+1 Wheat") << "the next line waits";
    ASSERT_EQ(notifier->descAmountsToShow.size(), 1u);

    // Moves the last-shown time back by 1.7 s, just over the gap, so the test does not have to
    // wait in real time.
    notifier->timeLastNotification -= 1.7f;
    notifier->Update();
    EXPECT_EQ(notifier->text->text(), "+3 Wheats");
    EXPECT_TRUE(barn->gameObject()->activeSelf());
    EXPECT_TRUE(notifier->descAmountsToShow.empty());
    engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace tolvan
