// A reward window lists what its pools may give: single entries one by one, grouped ones
// once per category, in the pools' order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/RewardPoolDesc.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr auto Individual = RewardDisplayTypes::Individual;
constexpr auto Grouped = RewardDisplayTypes::Grouped;

class RewardPoolContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        // A front end left by an earlier test is reused, and the records below are registered for
        // every test either way.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        // Only the two items get a plural name, which lets the cases show when it is preferred to
        // the plain one.
        Record<ItemDesc>(20001, "item.wheat", "item.wheat.plural");
        Record<ItemDesc>(20002, "item.corn", "item.corn.plural");
        Record<CurrencyDesc>(50001, "currency.coins");
        Record<CurrencyDesc>(50021, "currency.tickets");
        Record<CurrencyDesc>(50002, "currency.gems");
        Record<EnergyDesc>(130022, "energy");
        Record<ChestDesc>(60901, "chest.wooden");
        // Repeats an item as a single entry and holds two different currencies as grouped ones, so
        // the two display types can be told apart by how they treat repetition.
        Pool(70001, {{20001, Individual}, {50001, Grouped}, {20001, Individual}, {50021, Grouped}});
        Pool(70002, {{50002, Grouped}, {20002, Individual}, {130022, Grouped}, {50001, Grouped}});
        // A pool is no reward kind: it has no category.
        Pool(70003, {{70001, Grouped}, {60901, Individual}, {99999, Individual}});
    }
    // A record without a plural keeps an empty one, and its single entry is then listed by the
    // plain name, as with the chest.
    template <typename T>
    static void Record(int32_t id, std::string name, std::string plural = {}) {
        auto desc = std::make_shared<T>();
        desc->id = id;
        desc->locaName = std::move(name);
        desc->locaNamePlural = std::move(plural);
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    // Keeps the entries in the order given, which decides the order of the list. The ids need not
    // belong to registered records; 99999 does not.
    static void Pool(int32_t id, std::vector<std::pair<int32_t, RewardDisplayTypes>> entries) {
        auto pool = std::make_shared<RewardPoolDesc>();
        pool->id = id;
        for (auto [descId, type] : entries) {
            RewardPoolEntry entry;
            entry.descId = descId;
            entry.displayType = type;
            pool->entries.push_back(entry);
        }
        FrontEnd::Instance()->DesignDB().Register(pool);
    }
    // Reduces the content to its texts, in list order, so that cases can be compared as plain
    // strings.
    static std::vector<std::string> Texts(const std::vector<int32_t>& pools) {
        std::vector<std::string> texts;
        for (const UiUtils::RewardPoolContentEntry& entry : UiUtils::GetRewardPoolContent(pools))
            texts.push_back(entry.text);
        return texts;
    }
};

TEST_F(RewardPoolContentTest, SingleEntriesComeFirstThenEachCategoryOnce) {
    using Texts_ = std::vector<std::string>;
    struct Case {
        std::vector<int32_t> pools;
        Texts_ texts;
    };
    // In pool 70001 the wheat appears twice, since single entries are not merged, while both
    // currencies collapse into one category. Gems count as a category apart from other currencies.
    // With 70001 and 70002 together, singles of both pools come first, then categories by first
    // appearance: currency, gem, energy. Reversing the pools gives gem, energy, currency. The
    // unknown pool 88888 and the unknown entry 99999 add nothing, and no pools give an empty list.
    const Case cases[] = {
        {{70001}, {"item.wheat.plural", "item.wheat.plural", "category.currency"}},
        {{70002}, {"item.corn.plural", "category.gem", "category.energy", "category.currency"}},
        {{70001, 70002},
         {"item.wheat.plural", "item.wheat.plural", "item.corn.plural", "category.currency", "category.gem",
          "category.energy"}},
        {{70003}, {"chest.wooden"}},
        {{88888, 70002, 70001},
         {"item.corn.plural", "item.wheat.plural", "item.wheat.plural", "category.gem", "category.energy",
          "category.currency"}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(c.pools), c.texts) << ::testing::PrintToString(c.pools);
}

TEST_F(RewardPoolContentTest, AGroupedDescWithoutACategoryIsNamedInAnError) {
    // Has to exist before the call, as it can report only what is logged during its lifetime.
    testing::LogCapture log;
    // Entry 70001 is itself a pool and grouped, which triggers the error; the case above shows
    // that the chest after it is still listed.
    Texts({70003});
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Tried to categorize desc of type RewardPoolDesc, but does not implement IRewardCategory"));
}

TEST_F(RewardPoolContentTest, TheListReplacesWhatTheContainerHeld) {
    engine::GameObject* container = engine::GameObject::CreateWithRectTransform("Content");
    // Stands for content from an earlier display and must be gone afterwards.
    engine::GameObject::CreateWithRectTransform("Old", container->transform());
    // Each line of the list is made from this template, so it needs the text component that the
    // setter below writes to.
    const engine::Template entry(
        nlohmann::json{{"name", "Entry"}, {"components", {{{"$type", "Tolvan.TolvanText"}}}}});
    const std::function<void(TolvanText&, const std::string&)> setText = [](TolvanText& text, const std::string& s) {
        text.SetText(s);
    };
    UiUtils::DisplayRewardPoolContent<TolvanText>({70002}, entry, container->transform(), {}, setText);
    // Lets a removal that waits for the end of the frame happen before the children are counted.
    Step();
    std::vector<std::string> shown;
    for (int i = 0; i < container->transform()->childCount(); ++i)
        shown.push_back(container->transform()->GetChild(i)->gameObject()->GetComponent<TolvanText>()->text());
    // Exactly four children in content order: the old one would show up as an extra entry.
    EXPECT_EQ(shown, (std::vector<std::string>{"item.corn.plural", "category.gem", "category.energy",
                                               "category.currency"}));
    // Removed at once, without waiting for another frame that this test no longer runs.
    engine::Object::DestroyImmediate(container);
}

}  // namespace
}  // namespace tolvan
