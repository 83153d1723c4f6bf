// The farm-buff station's window from the shipped records: its row of buff parts shows what
// the storage holds of each and follows the storage's changes while the window is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "production/Storage.h"
#include "production/ui/FarmBuffUi.h"
#include "ui/ShippedRecordsTest.h"

namespace tolvan {
namespace {

// Fills the shared storage, opens the station's window and compares the texts of its parts row
// with the stored amounts. Amounts reads the row as one string per part, and the test calls it
// after opening, after a change while the window is open and after a change once it is closed.
// Each change after opening is a storage update followed by a StorageDataChanged event that the
// test posts itself.
constexpr int32_t kFarmBuffStation = 230140;

class ShippedFarmBuffUiTest : public testing::ShippedRecordsTest {
protected:
    void TearDown() override {
        // The shared storage outlives this fixture's window, so it is emptied before the next test
        // can read it.
        Game::Items().Update({}, 0, 0);
        ShippedRecordsTest::TearDown();
    }
    static std::vector<std::string> Amounts(const FarmBuffUi& window) {
        std::vector<std::string> shown;
        for (const auto& item : window.OwnedIngredients())
            shown.push_back(item && item->textMesh ? item->textMesh->text() : "<none>");
        return shown;
    }
};

TEST_F(ShippedFarmBuffUiTest, ThePartsRowShowsTheStoredAmountsAndFollowsTheStorageWhileOpen) {
    Game::Items().Update({{20318, 3}, {20320, 1}}, 50, 0);
    FarmBuffUi* window = CreateBuildingWindow<FarmBuffUi>(kFarmBuffStation);
    ASSERT_NE(window, nullptr);
    window->Open();
    Step(0.1);
    ASSERT_TRUE(window->header);
    EXPECT_TRUE(window->header->HelpButton);
    ASSERT_EQ(window->OwnedIngredients().size(), 4u);
    // 20318 fills the first place and 20320 the third; parts without a stack read "0" rather than
    // blank.
    EXPECT_EQ(Amounts(*window), (std::vector<std::string>{"3", "0", "1", "0"}));
    ASSERT_NE(window->OwnedIngredients()[0]->image, nullptr);
    EXPECT_NE(window->OwnedIngredients()[0]->image->sprite(), nullptr) << "the part's icon";

    Game::Items().Update({{20319, 7}}, 50, 0);
    Game::EventBus().Post<TolvanEvent::StorageDataChanged>();
    EXPECT_EQ(Amounts(*window), (std::vector<std::string>{"0", "7", "0", "0"}));

    window->Close();
    Step(1.0);
    Game::Items().Update({{20321, 2}}, 50, 0);
    Game::EventBus().Post<TolvanEvent::StorageDataChanged>();
    EXPECT_EQ(Amounts(*window), (std::vector<std::string>{"0", "7", "0", "0"})) << "closed: no longer follows";
}

}  // namespace
}  // namespace tolvan
