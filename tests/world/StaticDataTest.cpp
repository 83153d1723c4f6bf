// The design records reach the other records they name, their icons and the visual
// configuration through the static data the client installs, and nowhere else: what the
// installed one answers is what they show, and without one they find nothing and say so.

#include "world/desc/IStaticData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loca/StringPair.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/Price.h"
#include "protocol/PrivateOfferModule.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"
#include "world/desc/DescAmount.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SpawnableDynamicFenceDesc.h"

namespace tolvan {
namespace {

constexpr int32_t kCoins = 50001;
constexpr int32_t kBread = 20052;

// One currency and one item; icons name the record and the size they were asked at.
class TwoRecords final : public IStaticData {
public:
    // Both pointers are already set by their member initializers when this body runs. The names
    // are localization keys, which is why "item.bread" is what the resolver data shows.
    TwoRecords() {
        coins->id = kCoins;
        coins->locaName = "currency.coins";
        bread->id = kBread;
        bread->locaName = "item.bread";
    }

    // Hands out the same shared instance each time and null for an unknown id, which the icon
    // lookup of 777 relies on.
    std::shared_ptr<ObjDesc> GetById(int32_t descId) override {
        if (descId == kCoins) return coins;
        if (descId == kBread) return bread;
        return nullptr;
    }
    int32_t GetItemsRecipeUnlockLevel(int32_t) override { return -1; }
    // The name encodes the record id and the requested size, so a test can read from the sprite
    // what was asked for. Coins at 128 by 128 give "icon_50001_128x128". The out parameter is
    // written before the null return, so the caller gets a defined value either way.
    engine::SpriteRef GetIcon(const ObjDesc* desc, bool& isDynamicallyGenerated, int width, int height) override {
        isDynamicallyGenerated = false;
        if (desc == nullptr) return nullptr;
        return engine::Sprite::Create(
            "icon_" + std::to_string(desc->id) + "_" + std::to_string(width) + "x" + std::to_string(height),
            {static_cast<float>(width), static_cast<float>(height)});
    }
    ::tolvan::VisualDB* VisualDB() override { return nullptr; }

private:
    std::shared_ptr<CurrencyDesc> coins = std::make_shared<CurrencyDesc>();
    std::shared_ptr<ItemDesc> bread = std::make_shared<ItemDesc>();
};

TEST(StaticDataTest, RecordsShowWhatTheInstalledStaticDataAnswers) {
    TwoRecords records;
    // Declared after the records, so it is destroyed before them and the installed pointer does
    // not outlive what it points to.
    testing::ScopedPort<IStaticData> installed(&records);

    std::vector<StringPair> data;
    // One amount adds two entries, the record's name first and the count second.
    DescAmount(kBread, 4).AddResolverData(data, "");
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].value, "item.bread");
    EXPECT_EQ(data[1].value, "4");

    const engine::SpriteRef icon = DescAmount::GetDescIcon(DescAmount(kCoins, 1));
    ASSERT_NE(icon, nullptr);
    // No size was passed, so this also pins the default of 128 by 128.
    EXPECT_EQ(icon->name, "icon_50001_128x128");
    EXPECT_EQ(DescAmount::GetDescIcon(DescAmount(777, 1)), nullptr);

    EXPECT_TRUE(Price::CreatePrice(kCoins, 10).ContainsOnlyCurrencies());
    EXPECT_FALSE(Price::CreatePrice({DescAmount(kCoins, 10), DescAmount(kBread, 1)}).ContainsOnlyCurrencies());

    RecipeDesc recipe;
    recipe.result = DescAmount(kBread, 1);
    ASSERT_NE(recipe.GetResultDesc(), nullptr);
    EXPECT_EQ(recipe.GetResultDesc()->id, kBread);
    // The id is found, but it belongs to a currency. GetResultDesc must check the class of the
    // record and not only that there is one.
    recipe.result = DescAmount(kCoins, 1);
    EXPECT_EQ(recipe.GetResultDesc(), nullptr) << "a result that is no item";
}

TEST(StaticDataTest, WithoutStaticDataRecordsFindNothingAndNameWhoAsked) {
    testing::ScopedPort<IStaticData> emptied(nullptr);
    // owner is the name expected at the start of the error, and foundNothing returns true when the
    // call came back empty-handed.
    struct Case {
        std::string owner;
        std::function<bool()> foundNothing;
    };
    const std::vector<Case> cases = {
        {"DescAmount",
         [] {
             std::vector<StringPair> data;
             DescAmount(kBread, 1).AddResolverData(data, "1");
             return data.empty();
         }},
        {"DescAmount", [] { return DescAmount::GetDescIcon(DescAmount(kBread, 1)) == nullptr; }},
        {"ItemDesc",
         [] {
             ItemDesc item;
             // An id that would resolve with TwoRecords installed, so the empty text comes from
             // the absent static data and not from an unset source.
             item.sourceDescId = kBread;
             return item.GetSourceLocaSourceDescription().empty();
         }},
        {"RecipeDesc",
         [] {
             RecipeDesc recipe;
             recipe.result = DescAmount(kBread, 1);
             return recipe.GetResultDesc() == nullptr;
         }},
        {"Price", [] { return !Price::CreatePrice(kCoins, 1).ContainsOnlyCurrencies(); }},
        {"RecordExtensionMethods",
         [] {
             protocol::PrivateOfferModule offer;
             offer.descId = kBread;
             return RecordExtensionMethods::PrivateOfferDesc(offer) == nullptr;
         }},
        {"SpawnableDynamicFenceDesc",
         [] {
             SpawnableDynamicFenceDesc fence;
             fence.PlaceDynamicFence();
             return !fence.instantiatedFence;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        // A new capture for each case, so an error logged by an earlier owner cannot satisfy the
        // check; DescAmount appears twice in the list.
        testing::LogCapture log;
        EXPECT_TRUE(c.foundNothing());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.owner + ": no IStaticData is installed"));
    }
    // With no amounts there is no id to look up, so the answer is true even here. The coin price
    // above gives false because its id cannot be recognised as a currency.
    EXPECT_TRUE(Price::CreateEmpty().ContainsOnlyCurrencies()) << "an empty price holds only currencies regardless";
}

}  // namespace
}  // namespace tolvan
