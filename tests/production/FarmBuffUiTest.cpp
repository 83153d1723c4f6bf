// The farm-buff window: which buffs it offers, how a dropped buff is refused, taken from
// stock, paid or substituted, and its slots counting down to the buffs' ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "production/FarmBuffs.h"
#include "production/Storage.h"
#include "production/ProductionFixture.h"
#include "production/records/FarmBuffDesc.h"
#include "production/ui/FarmBuffUi.h"
#include "production/ui/ProductionPopups.h"
#include "protocol/FarmBuffActivateRequestModule.h"
#include "world/records/ItemDesc.h"

namespace tolvan {
namespace {

using protocol::FarmBuffModule;

// Plays drops on the farm-buff window and checks what it asks the player and what it sends. A
// recording popup sink takes the place of the dialogs: it keeps what each one shows together with
// the callback its confirmation would run, so a test confirms by calling the last stored callback.
// The running and stored buffs live in the shared Game::FarmBuffs(), which Active() fills like a
// server response before it refreshes the window, so it has to run before the drop it should
// influence. Requests are read back from the fixture's sender.
class RecordingPopups : public ProductionPopups {
public:
    void Simple(std::string_view header, std::string_view, std::string_view, std::function<void()> action) override {
        headers.emplace_back(header);
        actions.push_back(std::move(action));
    }
    // Rows are overwritten while headers and actions grow, so `items` always belongs to the latest
    // popup with a list.
    void SimpleWithItems(std::string_view header, std::string_view, std::string_view, const std::vector<DescAmount>& rows,
                         std::function<void()> action) override {
        headers.emplace_back(header);
        items = rows;
        actions.push_back(std::move(action));
    }
    // Adds an action but no header, which lets a test tell a substitution offer from a plain
    // dialog: `headers` stays empty while `substitutions` grows.
    void Substitution(const Price& missing, std::function<void()> purchase, BaseWindow*) override {
        substitutions.push_back(missing);
        actions.push_back(std::move(purchase));
    }
    std::vector<std::string> headers;
    std::vector<Price> substitutions;
    std::vector<DescAmount> items;
    // Shared by all three popup kinds in call order, so back() is the callback of the newest
    // popup. Once a substitution is recorded, an index here no longer matches the same index in
    // `headers`.
    std::vector<std::function<void()>> actions;
};

class FarmBuffUiTest : public testing::ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        ProductionPopups::Install(&popups);
        crop = Record<FarmBuffDesc>(2401, R"({"type": 0, "magnitude": 10, "duration": 2,
            "ingredients": [{"descId": 20318, "amount": 1}]})");
        crop2 = Record<FarmBuffDesc>(2402, R"({"type": 0, "magnitude": 15, "duration": 2,
            "ingredients": [{"descId": 20319, "amount": 2}]})");
        coins = Record<FarmBuffDesc>(2403, R"({"type": 2, "magnitude": 25, "duration": 2,
            "ingredients": [{"descId": 20320, "amount": 1}]})");
        // Without ingredients this buff cannot be paid for, so only stock can bring it into the
        // offer.
        stockOnly = Record<FarmBuffDesc>(2404, R"({"type": 3, "magnitude": 5, "duration": 1})");
        window = engine::GameObject::Create("FarmBuffUi")->AddComponent<FarmBuffUi>();
        // The order is deliberately not by id: the stock test compares the offered list against
        // it.
        window->InitialSetup({crop2, stockOnly, crop, coins});
    }
    void TearDown() override {
        // The installed pointer leads to a member of this fixture, so it is withdrawn before the
        // fixture goes away.
        ProductionPopups::Install(nullptr);
        ProductionFixture::TearDown();
    }
    // Leaving out `stored` sends an empty stock list. The window is refreshed by hand, so the
    // slots follow without any event being posted here.
    void Active(std::vector<FarmBuffModule> active, std::vector<protocol::DescAmountModule> stored = {}) {
        Game::FarmBuffs().Update(protocol::FarmBuffResponseModule(std::move(active), std::move(stored)));
        window->UpdateFarmBuffs();
    }

    RecordingPopups popups;
    std::shared_ptr<FarmBuffDesc> crop, crop2, coins, stockOnly;
    FarmBuffUi* window = nullptr;
};

TEST_F(FarmBuffUiTest, ADroppedBuffIsRefusedForFullSlotsOrARunningTypeAndProceedsOtherwise) {
    const int64_t now = Now();
    const struct {
        const char* name;
        std::vector<FarmBuffModule> active;
        std::shared_ptr<FarmBuffDesc> dropped;
        const char* header;
    } cases[] = {
        {"three running, another type", {{2401, now}, {2403, now}, {2402, now}}, stockOnly,
         "farmbuffui.popup.header.slotsfull"},
        {"a crop buff runs", {{2401, now}, {2403, now}}, crop2, "farmbuffui.popup.header.buffisused"},
    };
    // The first case drops type 3 while types 0 and 2 run, so only the full slots can refuse it.
    // The second leaves one of three slots free, but 2402 shares type 0 with the running 2401.
    // Headers are cleared each round because the comparison expects exactly one.
    for (const auto& c : cases) {
        popups.headers.clear();
        Active(c.active);
        window->OnDropBuff(*c.dropped);
        EXPECT_EQ(popups.headers, std::vector<std::string>{c.header}) << c.name;
    }
    popups.headers.clear();
    popups.substitutions.clear();
    // One running crop buff leaves slots free and does not clash with type 2. The test has put
    // none of ingredient 20320 into storage, so the drop ends in a substitution offer instead of a
    // refusal.
    Active({{2401, now}});
    window->OnDropBuff(*coins);
    EXPECT_TRUE(popups.headers.empty());
    ASSERT_EQ(popups.substitutions.size(), 1u);
    popups.actions.back()();
    const auto sent = sender.Sent<protocol::FarmBuffActivateRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->descId, 2403);
}

TEST_F(FarmBuffUiTest, AnAffordableBuffIsConfirmedWithItsIngredientsListedAndSentOnlyOnTheConfirmation) {
    Record<ItemDesc>(20319, R"({"itemType": 4})");
    // Exactly the two pieces 2402 asks for, which is the smallest stock that still counts as
    // affordable.
    Game::Items().Update({{20319, 2}}, 50, 0);
    Active({});
    window->OnDropBuff(*crop2);
    ASSERT_EQ(popups.headers, std::vector<std::string>{"farmbuffui.popup.header.confirm"});
    EXPECT_EQ(popups.items, (std::vector<DescAmount>{{20319, 2}}));
    EXPECT_TRUE(sender.Sent<protocol::FarmBuffActivateRequestModule>().empty());
    popups.actions.back()();
    ASSERT_EQ(sender.Sent<protocol::FarmBuffActivateRequestModule>().size(), 1u);
    EXPECT_EQ(sender.Sent<protocol::FarmBuffActivateRequestModule>()[0]->descId, 2402);
    // Storage is reached through Game and outlives this fixture's window, so it is emptied for the
    // tests that follow.
    Game::Items().Update({}, 0, 0);
}

TEST_F(FarmBuffUiTest, ABuffInStockIsOfferedFreeAndOnlyBuffsWithIngredientsOrStockAreOffered) {
    Active({}, {protocol::DescAmountModule(2401, 1)});
    std::vector<int32_t> offered;
    for (const auto& desc : window->OfferedBuffs()) offered.push_back(desc->id);
    // 2404 is missing because it has neither ingredients nor stock; the others keep their order
    // from InitialSetup.
    EXPECT_EQ(offered, (std::vector<int32_t>{2402, 2401, 2403}));
    // 2401 has an ingredient, yet stock goes before payment: the popup is the free one, not a
    // confirmation with a price or a substitution.
    window->OnDropBuff(*crop);
    ASSERT_EQ(popups.headers, std::vector<std::string>{"farmbuffui.popup.header.freebuff"});
    popups.actions.back()();
    ASSERT_EQ(sender.Sent<protocol::FarmBuffActivateRequestModule>().size(), 1u);
    Active({}, {protocol::DescAmountModule(2404, 1)});
    offered.clear();
    for (const auto& desc : window->OfferedBuffs()) offered.push_back(desc->id);
    // 2404 was second in InitialSetup but is expected first, so the offer is not merely that list
    // with entries filtered out.
    EXPECT_EQ(offered.front(), 2404);
}

TEST_F(FarmBuffUiTest, ASlotShowsItsBuffsTimeAndEmptiesItselfAtTheEndAndOnlyBuffsCanBeDropped) {
    // Two hours are 7,200,000 ms, so a start 7,198,500 ms ago leaves 1.5 seconds: enough for the
    // slot to be filled and show a time while the checks run.
    Active({{2401, Now() - 2 * 3'600'000 + 1'500}});
    FarmBuffUiSlot* slot = window->Slots()[0].Get();
    ASSERT_FALSE(slot->IsEmpty());
    EXPECT_TRUE(window->Slots()[1]->IsEmpty());
    ASSERT_NE(slot->ActiveState(), nullptr);
    EXPECT_TRUE(slot->ActiveState()->IsActive());
    EXPECT_FALSE(slot->ActiveState()->TimerText().empty());
    EXPECT_EQ(slot->GetEndTime(), Game::FarmBuffs().active[0].startTime + 2 * 3'600'000);
    // A slot whose end has passed empties itself on its next frame.
    slot->UpdateSlotData(FarmBuffModule(2401, Now() - 2 * 3'600'000 - 1));
    // The slot was just given a buff that ended 1 ms ago. Its own frame update has to notice that,
    // since no new server response arrives.
    player.RunFrames(1);
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_FALSE(slot->ActiveState()->IsActive());
    window->OnDropEvent(nullptr);
    EXPECT_TRUE(log.AnyContains("FarmBuffUi: OnDropEvent: Could not drop buff because the FarmBuffDesc was null"));
}

}  // namespace
}  // namespace tolvan
