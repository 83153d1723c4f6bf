// The wardrobe's data model: which parts a customization tab lists and in what order, and
// the new-content mark that lasts until the customization window has shown every part.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/records/CustomizationDesc.h"
#include "buildings/PlayerCustomizationDataModel.h"
#include "buildings/UiBuildingDataModel.h"
#include "economy/UnlockInventory.h"
#include "protocol/SetDescProgressionRequestModule.h"
#include "quests/DescProgression.h"
#include "ui/PopupTestSupport.h"

namespace tolvan {
namespace {

struct Part {
    int32_t id;
    const char* category;
    bool record;
    bool unlocked;
    bool showPreview;
};

// Hair parts in swapper order, a hat and a part of no valid category.
const std::vector<Part> kParts = {
    {150101, "hair", true, false, true},    // locked, previewable
    {150102, "hair", true, true, false},    // owned
    {150103, "hair", true, false, false},   // locked, hidden
    {150104, "hat", true, true, false},     // owned, another tab
    {150105, "hair", false, true, false},   // no record: never listed in the game
    {150106, "hair", true, true, false},    // owned
    {150107, "cape", true, true, false},    // owned, no valid category
};

class PlayerCustomizationDataModelTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        std::vector<PartConfig> configs;
        std::vector<DescAmount> unlocks;
        for (const Part& part : kParts) {
            PartConfig config;
            config.descId = part.id;
            config.prefabName = "P" + std::to_string(part.id);
            config.parts = {part.category};
            configs.push_back(config);
            if (part.unlocked) unlocks.emplace_back(part.id, 1);
            if (!part.record) continue;
            auto desc = std::make_shared<CustomizationDesc>();
            desc->id = part.id;
            desc->categoryKey = part.category;
            desc->showPreview = part.showPreview;
            FrontEnd::Instance()->DesignDB().Register(desc);
        }
        Game::UnlockInventory().Update(unlocks);
        model.SetPartConfigs(configs);
        swapperConfigs = configs;
    }
    void TearDown() override {
        for (const Part& part : kParts) FrontEnd::Instance()->DesignDB().Unregister(part.id);
        Game::UnlockInventory() = UnlockInventory();
        Game::DescProgression() = DescProgression();
        PopupTest::TearDown();
    }
    static std::vector<int32_t> Ids(const std::vector<const PartConfig*>& configs) {
        std::vector<int32_t> ids;
        for (const PartConfig* config : configs) ids.push_back(config->descId);
        return ids;
    }

    PlayerCustomizationDataModel model;
    std::vector<PartConfig> swapperConfigs;
};

TEST_F(PlayerCustomizationDataModelTest, ATabListsOwnedPartsFirstThenPreviewableOnesInSwapperOrder) {
    struct Case {
        std::vector<std::string> tab;
        std::vector<int32_t> listed;
    };
    for (const Case& c : {Case{{"hair"}, {150102, 150106, 150101}}, Case{{"hat"}, {150104}},
                          Case{{"hair", "hat"}, {150102, 150104, 150106, 150101}}, Case{{"beard"}, {}}}) {
        SCOPED_TRACE(c.tab.front());
        const PlayerCustomizationUnlockData data = model.GetData(swapperConfigs, c.tab);
        EXPECT_EQ(Ids(data.Configs), c.listed);
        EXPECT_TRUE(data.LockedConfigs.empty());
    }
    EXPECT_EQ(model.ViewType(), "CustomizeCharacterUi");
}

TEST_F(PlayerCustomizationDataModelTest, NewContentLastsUntilEveryShownPartIsMarkedSeen) {
    EXPECT_TRUE(model.HasNewContent(FrontEnd::Instance()->DesignDB()));
    model.MarkAllShownPartsAsSeen(FrontEnd::Instance()->DesignDB());
    EXPECT_FALSE(model.HasNewContent(FrontEnd::Instance()->DesignDB()));
    // One request per part that may be shown and has a valid category, and only those.
    std::vector<int32_t> marked;
    for (const auto* request : sender.Sent<protocol::SetDescProgressionRequestModule>()) {
        ASSERT_EQ(request->values, std::vector<int32_t>{1});
        marked.insert(marked.end(), request->descIds.begin(), request->descIds.end());
    }
    EXPECT_EQ(marked, (std::vector<int32_t>{150101, 150102, 150104, 150106}));
    // Marking again sends nothing; a part that becomes showable is new again.
    model.MarkAllShownPartsAsSeen(FrontEnd::Instance()->DesignDB());
    EXPECT_EQ(sender.Sent<protocol::SetDescProgressionRequestModule>().size(), 4u);
    Game::UnlockInventory().Update({{150102, 1}, {150103, 1}});
    EXPECT_TRUE(model.HasNewContent(FrontEnd::Instance()->DesignDB()));
}

TEST_F(PlayerCustomizationDataModelTest, UiBuildingsCreateTheWardrobeAndAnimalHouseModelsByName) {
    for (const char* name : {"Tolvan.PlayerCustomizationDataModel", "Tolvan.AnimalHouseDataModel"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<UiBuildingDataModel> created = UiBuildingDataModel::Create(name, "house");
        ASSERT_NE(created, nullptr);
    }
    EXPECT_EQ(UiBuildingDataModel::Create("Tolvan.AnimalHouseDataModel", "house")->ViewType(), "CompanionSelectionUi");
}

}  // namespace
}  // namespace tolvan
