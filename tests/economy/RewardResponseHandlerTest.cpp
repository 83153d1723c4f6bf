// A reward list is shown only while the player's avatar exists: its currencies count into
// their bars from the reward's source, energy and experience into their panels, items fly to
// the storage button, and everything else opens the item popup.

#include "economy/RewardResponseHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/IRewardFlights.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/RewardData.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "world/records/ConsumableDesc.h"
#include "world/records/ItemDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// Feeds reward lists to the static handler and compares, as whole vectors of text, what the
// displays and the event bus received. The fixture registers descs in the shared design database
// and puts a farmer into Game::Me(). List and Reward then build the message, HandleResponse splits
// it by kind, and each display call or currency notification becomes one formatted line, so a
// single comparison checks order, sums and source. The handler and the database are process-wide
// state that outlives a test. The tests outside the fixture check reward values, categories and
// grouping without a player.
constexpr int32_t kCoins = 50001;
constexpr int32_t kGems = 50002;
constexpr int32_t kWheat = 20001;
constexpr int32_t kEnergy = 130022;
constexpr int32_t kPlayerXp = 90001;

// Currencies reach their bars through the wallet's notification; it is recorded as their
// flight.
struct RecordingFlights final : IRewardFlights {
    // Reads the desc without a null check, so an entry without a record must go to the popup and
    // not come here.
    void HandleItemRewards(const std::vector<RewardData>& rewards) override {
        for (const RewardData& reward : rewards)
            items.push_back(fmt::format("{} x{} from {}", reward.desc->id, reward.amount, reward.sourceObjectId));
    }
    // A missing desc is written as -1, which is how an entry with the unregistered id 99999 and
    // amount 1 becomes "-1 x1".
    void ShowRewardPopup(const RewardData& reward) override {
        popups.push_back(fmt::format("{} x{}", reward.desc != nullptr ? reward.desc->id : -1, reward.amount));
    }
    void ShowChestRewardPopup(const RewardData&, engine::Transform*, std::function<void()>) override {}
    // The level-up suffix follows the slot directly, so a list without it ends its line at the
    // slot number.
    void HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) override {
        for (const RewardData& reward : rewards)
            panels.push_back(fmt::format("{} x{} effect {} from {} slot {}{}", reward.desc->id, reward.amount,
                                         reward.rewardEffectDataDescId, reward.sourceObjectId, reward.slotIndex,
                                         levelUp ? " level-up" : ""));
    }
    void SpawnFlyingRewardIcon(const RewardData&, engine::Vector3, bool, bool, float, float,
                               std::function<void()>) override {}
    void PlayBuffEffectOnPlayer(const engine::Template&) override {}
    void NotifyRewardSpawn(const RewardData& reward) override {
        notices.push_back(reward.desc != nullptr ? reward.desc->descName() : std::string("null"));
    }
    std::vector<std::string> notices;
    // No method of this port fills this one; the fixture's currency subscription writes to it.
    std::vector<std::string> flights;
    std::vector<std::string> panels;
    std::vector<std::string> items;
    std::vector<std::string> popups;
};

class RewardResponseHandlerTest : public ::testing::Test {
protected:
    // The front end is created only when none exists and is not torn down here, so later tests in
    // the same process register fresh descs under ids the database has already seen.
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        for (int32_t id : {kCoins, kGems}) Register(std::make_shared<CurrencyDesc>(), id);
        Register(std::make_shared<ItemDesc>(), kWheat);
        Register(std::make_shared<EnergyDesc>(), kEnergy);
        Register(std::make_shared<ExperienceDesc>(), kPlayerXp);
        farmer = engine::GameObject::Create("Me");
        Game::Me() = engine::Handle<FarmerView>(farmer->AddComponent<FarmerView>());
        // The handler's counter is static and keeps growing across tests, so its start value is
        // saved and Handled() reports only the difference.
        handledBefore = RewardResponseHandler::HandledLists;
    }
    // The global handle is emptied before the object goes, so Game::Me() is not left referring to
    // a destroyed component.
    void TearDown() override {
        Game::Me().Reset();
        engine::Object::DestroyImmediate(farmer);
    }
    // The id is set before the desc is handed over, because tests and handler find the record by
    // that id.
    static void Register(std::shared_ptr<ObjDesc> desc, int32_t id) {
        desc->id = id;
        FrontEnd::Instance()->DesignDB().Register(std::move(desc));
    }
    // Source 77 and slot 2 are fixed so that they can be recognised in the expected lines. The
    // default effect 0 is reported as -1, while a positive one such as 9 arrives unchanged.
    static protocol::RewardListResponseModule List(std::vector<protocol::RewardModule> rewards, int32_t effect = 0) {
        protocol::RewardListResponseModule list;
        list.data = std::move(rewards);
        list.effectDataDescId = effect;
        list.sourceObjectId = 77;
        list.slotIndex = 2;
        return list;
    }
    // Takes the desc id first for readable tables; the module's constructor wants the amount first
    // and the desc id last.
    static protocol::RewardModule Reward(int32_t descId, int32_t amount) {
        return protocol::RewardModule(amount, 0, descId);
    }
    int Handled() const { return RewardResponseHandler::HandledLists - handledBefore; }

    engine::GameObject* farmer = nullptr;
    int handledBefore = 0;
    RecordingFlights recording;
    // Declared after the recorder because it takes the recorder's address. Members are destroyed
    // in reverse order, so the port goes first.
    testing::ScopedPort<IRewardFlights> flights{&recording};
    int received = 0;
    // This subscription and the next capture the fixture, so they stay below the members they
    // write to and are destroyed before them.
    EventSubscription seen =
        EventSubscription::Listen<TolvanEvent::RewardReceived>(Game::EventBus(), [this] { ++received; });
    // Records the change and not the balance, so currency granted by earlier cases does not show
    // up in later lines.
    EventSubscription currencies = EventSubscription::Listen<TolvanEvent::OnCurrencyUpdated>(
        Game::EventBus(), [this](const CurrencyChangeNotification* change) {
            recording.flights.push_back(fmt::format("{} x{} effect {} from {} slot {}", change->Currency.descId,
                                                    change->CurrencyAmountDelta, change->RewardEffectDataDescId,
                                                    change->SourceObjectId, change->SlotIndex));
        });
};

TEST_F(RewardResponseHandlerTest, CurrenciesFlyFromTheRewardsSourceInListOrder) {
    struct Case {
        const char* what;
        int32_t effect;
        std::vector<protocol::RewardModule> rewards;
        std::vector<std::string> flights;
    };
    // The first case lists gems before coins, against the order of their ids, so sorting by id
    // would fail it.
    const Case cases[] = {
        {"two currencies",
         0,
         {Reward(kGems, 3), Reward(kCoins, 40)},
         {"50002 x3 effect -1 from 77 slot 2", "50001 x40 effect -1 from 77 slot 2"}},
        {"an item among them stays out",
         9,
         {Reward(kWheat, 5), Reward(kCoins, 40)},
         {"50001 x40 effect 9 from 77 slot 2"}},
        {"an unknown record stays out", -4, {Reward(99999, 1)}, {}},
    };
    for (const Case& c : cases) {
        // One recorder serves the whole loop; without clearing it, lines from one case would count
        // in the next.
        recording.flights.clear();
        received = 0;
        RewardResponseHandler::HandleResponse(List(c.rewards, c.effect));
        EXPECT_EQ(recording.flights, c.flights) << c.what;
        // The announcement is made once per list, not per reward, and also for a list whose only
        // entry has no record.
        EXPECT_EQ(received, 1) << c.what;
    }
    EXPECT_EQ(Handled(), 3);
}

// Energy and experience go to their panels once per desc, summed, with the list's source,
// effect, slot and level-up; currencies and items never reach the panels.
TEST_F(RewardResponseHandlerTest, EnergyAndExperienceReachThePanelsGroupedByDesc) {
    struct Case {
        const char* what;
        bool levelUp;
        std::vector<protocol::RewardModule> rewards;
        std::vector<std::string> panels;
    };
    // In the second case a wheat entry stands between the two energy entries, and 5 + 7 still
    // becomes one line of 12: grouping does not need neighbouring entries.
    const Case cases[] = {
        {"energy and experience in list order",
         false,
         {Reward(kPlayerXp, 12), Reward(kCoins, 40), Reward(kEnergy, 5)},
         {"90001 x12 effect 9 from 77 slot 2", "130022 x5 effect 9 from 77 slot 2"}},
        {"the same desc twice is one reward", true,
         {Reward(kEnergy, 5), Reward(kWheat, 1), Reward(kEnergy, 7)},
         {"130022 x12 effect 9 from 77 slot 2 level-up"}},
        {"no energy, no experience, no call", false, {Reward(kCoins, 40)}, {}},
    };
    for (const Case& c : cases) {
        recording.panels.clear();
        protocol::RewardListResponseModule list = List(c.rewards, 9);
        list.levelUp = c.levelUp;
        RewardResponseHandler::HandleResponse(list);
        EXPECT_EQ(recording.panels, c.panels) << c.what;
    }
}

// Each kind reaches its display once per desc, summed, in this order: currencies, energy
// and experience, items; a list may force the popup for every entry besides.
TEST_F(RewardResponseHandlerTest, EachKindReachesItsDisplayGroupedByDesc) {
    constexpr int32_t kSeeds = 20002;
    // Must stay unregistered in the shared database, since a desc under this id would take these
    // entries away from the popup.
    constexpr int32_t kUnknown = 99999;
    Register(std::make_shared<ItemDesc>(), kSeeds);
    struct Case {
        const char* what;
        bool forcePopup;
        std::vector<protocol::RewardModule> rewards;
        std::vector<std::string> flights, panels, items, popups;
    };
    // Wheat 2 + 3 gives 5 and keeps its first place ahead of the seeds. Entries without a record
    // have no desc to group by, so amounts 1 and 2 give two popups. With a forced popup the
    // entries appear in list order, and the unknown one appears once, not a second time for its
    // missing record.
    const Case cases[] = {
        {"two soft-currency entries report one rise of 15",
         false,
         {Reward(kCoins, 10), Reward(kCoins, 5)},
         {"50001 x15 effect -1 from 77 slot 2"},
         {},
         {},
         {}},
        {"items are summed per desc in order of first sight",
         false,
         {Reward(kWheat, 2), Reward(kSeeds, 1), Reward(kWheat, 3)},
         {},
         {},
         {"20001 x5 from 77", "20002 x1 from 77"},
         {}},
        {"an entry without a record goes to the popup, ungrouped",
         false,
         {Reward(kUnknown, 1), Reward(kUnknown, 2)},
         {},
         {},
         {},
         {"-1 x1", "-1 x2"}},
        {"a forced popup shows every entry and the displays still run",
         true,
         {Reward(kWheat, 2), Reward(kCoins, 4), Reward(kUnknown, 1)},
         {"50001 x4 effect -1 from 77 slot 2"},
         {},
         {"20001 x2 from 77"},
         {"20001 x2", "50001 x4", "-1 x1"}},
    };
    for (const Case& c : cases) {
        // Assigning a fresh value empties all the vectors at once and keeps the object's address,
        // which the installed port still points to.
        recording = RecordingFlights{};
        protocol::RewardListResponseModule list = List(c.rewards);
        list.forcePopup = c.forcePopup;
        RewardResponseHandler::HandleResponse(list);
        EXPECT_EQ(recording.flights, c.flights) << c.what;
        EXPECT_EQ(recording.panels, c.panels) << c.what;
        EXPECT_EQ(recording.items, c.items) << c.what;
        EXPECT_EQ(recording.popups, c.popups) << c.what;
    }
}

// The chest screen shows one reward at a time by its kind.
TEST_F(RewardResponseHandlerTest, OneRewardIsShownByItsKindAndAKindWithoutADisplayIsLogged) {
    auto consumable = std::make_shared<ConsumableDesc>();
    consumable->name = "instant_crop";
    auto chest = std::make_shared<ChestDesc>();
    chest->name = "wooden_chest";
    testing::LogCapture log;
    // Both kinds lack a display but differ in log level: the consumable is an ordinary log line,
    // the chest an error. Both are still told to the reward window, as the notices below show.
    RewardResponseHandler::HandleRewardDataVisuals(RewardData(consumable, 1), false);
    RewardResponseHandler::HandleRewardDataVisuals(RewardData(chest, 1), false);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "HandleRewardDataVisuals silently ignoring: instant_crop"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Reward Desc is not supported:wooden_chest"));
    auto coins = FrontEnd::Instance()->DesignDB().GetById(kCoins);
    auto wheat = FrontEnd::Instance()->DesignDB().GetById(kWheat);
    auto energy = FrontEnd::Instance()->DesignDB().GetById(kEnergy);
    // The last number is the slot, here 1; source, replaced desc and effect stay at -1. The
    // level-up flag is set too but has no place in a currency line, unlike the energy line below.
    RewardResponseHandler::HandleRewardDataVisuals(RewardData(coins, 6, -1, -1, -1, 1), true);
    RewardResponseHandler::HandleRewardDataVisuals(RewardData(wheat, 2, 5), false);
    RewardResponseHandler::HandleRewardDataVisuals(RewardData(energy, 3), true);
    EXPECT_EQ(recording.flights, std::vector<std::string>{"50001 x6 effect -1 from -1 slot 1"});
    EXPECT_EQ(recording.items, std::vector<std::string>{"20001 x2 from 5"});
    EXPECT_EQ(recording.panels, std::vector<std::string>{"130022 x3 effect -1 from -1 slot -1 level-up"});
    // The panels and the storage button tell the reward window themselves once they took
    // a reward; what is shown here is told here, once.
    EXPECT_EQ(recording.notices, (std::vector<std::string>{"instant_crop", "wooden_chest", coins->descName()}));
}

TEST_F(RewardResponseHandlerTest, EachSourceOfAListPlaysItsLootEffectOnceAfterTheListIsAnnounced) {
    std::vector<std::string> effects;
    // A reference to the process-wide hook, so assigning to it replaces the effect for everyone
    // until it is restored.
    auto& lootEffect = RewardResponseHandler::SourceLootEffect();
    const auto installed = lootEffect;
    // Writes down how many announcements had arrived when the effect played; "after 1" proves the
    // list was announced first.
    lootEffect = [&](int32_t source) { effects.push_back(fmt::format("{} after {}", source, received)); };
    struct Case {
        int32_t source;
        std::vector<protocol::RewardModule> rewards;
        std::vector<std::string> effects;
    };
    // Three rewards from source 77 play one effect. Source 0 is a real source, whereas -1 means
    // none, and an empty list plays nothing even with a source.
    const Case cases[] = {
        {77, {Reward(kCoins, 1), Reward(kWheat, 2), Reward(kCoins, 3)}, {"77 after 1"}},
        {0, {Reward(kWheat, 2)}, {"0 after 1"}},
        {-1, {Reward(kWheat, 2)}, {}},
        {77, {}, {}},
    };
    for (const Case& c : cases) {
        effects.clear();
        received = 0;
        protocol::RewardListResponseModule list = List(c.rewards);
        list.sourceObjectId = c.source;
        RewardResponseHandler::HandleResponse(list);
        EXPECT_EQ(effects, c.effects) << "source " << c.source << " with " << c.rewards.size() << " rewards";
    }
    // The lambda refers to locals of this test, so it must not outlive it. The loop uses EXPECT
    // and not ASSERT, because an early return would skip this line.
    lootEffect = installed;
}

TEST(RewardDataTest, TheShortFormNamesNoSlotAndTheTextFormNamesEveryField) {
    auto wheat = std::make_shared<ItemDesc>();
    wheat->name = "wheat";
    // The arguments after the desc are amount, source, replaced desc and effect; the slot is left
    // to its default.
    const RewardData shortForm(wheat, 4, 12, 30, 7);
    EXPECT_EQ(shortForm.SlotIndex(), -1) << "no reward window slot, so the reward starts at its source";
    RewardData withSlot(wheat, 4, 12, 30, 7, 3);
    EXPECT_EQ(withSlot.SlotIndex(), 3);
    EXPECT_TRUE(withSlot.IsDelayedBonusReward());
    // Adds to the amount in place: 4 + 6 gives the 10 in the text below, and the other fields keep
    // their values.
    withSlot.AddAmount(6);
    EXPECT_EQ(withSlot.ToString(),
              "RewardData { Name: wheat, Amount: 10, SourceObjId: 12, ReplaceDescId: 30, RewardEffectDataDescId: 7, "
              "SlotIndex: 3 }");
    // The question must also be answerable for a reward without a desc.
    EXPECT_FALSE(RewardData(nullptr, 1).IsDelayedBonusReward());
}

TEST(RewardDataTest, AHarvestablesOwnDropIconCarriesTheAmountDividedAndAtLeastOne) {
    struct Case {
        int32_t amount;
        float divisor;
        int32_t shown;
    };
    // 25 / 10 is 2.5 and shows 2; 3 / 10 would show nothing and is raised to 1, as is an amount of
    // 0. NaN fails every ordered comparison, so a check for "zero or less" alone would let it
    // through. The last row's quotient is far beyond int32_t and must be limited before the
    // conversion, which is undefined for values out of range.
    const Case cases[] = {
        {25, 10.0f, 2},
        {3, 10.0f, 1},
        {0, 4.0f, 1},
        {7, 1.0f, 7},
        // A broken record divides by nothing: the amount stays.
        {25, 0.0f, 25},
        {25, -2.0f, 25},
        {25, std::numeric_limits<float>::quiet_NaN(), 25},
        {std::numeric_limits<int32_t>::max(), 1e-6f, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardResponseHandler::OverrideDropAmount(c.amount, c.divisor), c.shown)
            << c.amount << " / " << c.divisor;
}

// Reward windows group possible rewards by these categories.
TEST(RewardCategoryTest, EveryEconomyRecordNamesItsCategoryAndKey) {
    auto coins = std::make_shared<CurrencyDesc>();
    coins->id = kCoins;
    auto gems = std::make_shared<CurrencyDesc>();
    gems->id = kGems;
    // A third currency id shows that gems are the special case: all three share one class, and an
    // id that is neither coins nor gems falls under the general category.
    auto other = std::make_shared<CurrencyDesc>();
    other->id = 50021;
    const std::pair<std::shared_ptr<IRewardCategory>, std::pair<RewardCategory, const char*>> cases[] = {
        {coins, {RewardCategory::Currency, "category.currency"}},
        {other, {RewardCategory::Currency, "category.currency"}},
        {gems, {RewardCategory::Gem, "category.gem"}},
        {std::make_shared<EnergyDesc>(), {RewardCategory::Energy, "category.energy"}},
        {std::make_shared<ExperienceDesc>(), {RewardCategory::Experience, "category.experience"}},
        {std::make_shared<ChestDesc>(), {RewardCategory::Chest, "category.chest"}},
    };
    for (const auto& [desc, expected] : cases) {
        EXPECT_EQ(desc->RewardCategory(), expected.first) << expected.second;
        EXPECT_EQ(desc->RewardCategoryKey(), expected.second);
    }
}

TEST(RewardGroupingTest, ASumBeyondTheIntRangeStaysAtItsEnd) {
    auto energy = std::make_shared<EnergyDesc>();
    energy->id = kEnergy;
    std::vector<RewardData> grouped;
    // The first call finds an empty vector and appends; the second finds the same desc and adds to
    // it. The plain sum would pass the maximum by 9, and signed overflow is undefined, so the
    // limit has to apply before or during the addition.
    RewardResponseHandler::AddGrouped(grouped, RewardData(energy, std::numeric_limits<int32_t>::max() - 1, 5));
    RewardResponseHandler::AddGrouped(grouped, RewardData(energy, 10, 6));
    // Stops the test here if grouping failed, since the checks below index the first element.
    ASSERT_EQ(grouped.size(), 1u);
    EXPECT_EQ(grouped[0].amount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(grouped[0].sourceObjectId, 5) << "the first record keeps its source";
}

// Counting and announcing differ for an empty list: it counts as handled, but no RewardReceived is
// posted.
TEST_F(RewardResponseHandlerTest, AnEmptyListIsCountedAndNothingArrives) {
    RewardResponseHandler::HandleResponse(List({}));
    EXPECT_EQ(Handled(), 1);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(recording.flights.empty());
}

// Only the handle is emptied; the farmer object lives until TearDown, which resets the handle
// again. Unlike an empty list, a list refused for lack of an avatar is not even counted.
TEST_F(RewardResponseHandlerTest, WithoutThePlayersAvatarNothingIsGranted) {
    Game::Me().Reset();
    RewardResponseHandler::HandleResponse(List({Reward(kCoins, 40)}));
    EXPECT_EQ(Handled(), 0);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(recording.flights.empty());
}

}  // namespace
}  // namespace tolvan
