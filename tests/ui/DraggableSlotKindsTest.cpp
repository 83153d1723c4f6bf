// The drag menu's item slot from the shipped template: bound to a crafting ingredient it shows
// the stored amount against the need, in the lacking colour while short, and follows the storage.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/PlayerExp.h"
#include "support/TestIsolation.h"
#include "production/Storage.h"
#include "ui/DragTestSupport.h"
#include "ui/drag/DraggableItemSlotUi.h"
#include "world/records/ItemDesc.h"

namespace tolvan::testing {
namespace {

class DraggableSlotKindsTest : public DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        // Level 4.
        Game::PlayerExp().SetTotal(300);
    }
    void TearDown() override {
        Game::Items().Update({}, 0, 0);
        DragTest::TearDown();
        TestIsolation::ResetProcessState();
    }

    template <typename Slot, typename Data>
    std::vector<Slot*> Show(const std::vector<std::shared_ptr<const Data>>& data, const engine::Template& slotTemplate) {
        DragMenuUi* menu = DragMenuUi::GetInstance();
        menu->Setup("production", nullptr, false);
        menu->ShowDraggables<Slot>(data, slotTemplate);
        Step();
        std::vector<Slot*> slots;
        for (const auto& entry : menu->GetUiList()) slots.push_back(dynamic_cast<Slot*>(entry.Get()));
        return slots;
    }

};

TEST_F(DraggableSlotKindsTest, AnIngredientSlotShowsTheStoredAmountAgainstTheNeedAsTheStorageChanges) {
    GenericColorDefinitions& shared = FrontEnd::Instance()->VisualDB().UiColorDefinitions.Generic;
    const GenericColorDefinitions before = shared;
    shared.CurrencyLacking = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    shared.CurrencyDefault = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const GenericColorDefinitions colors = shared;
    auto wheat = std::make_shared<ItemDesc>();
    wheat->id = 21001;
    FrontEnd::Instance()->DesignDB().Register(wheat);
    Game::Items().Update({{21001, 2}}, 50, 0);
    const auto slots = Show<DraggableItemSlotUi>(std::vector<std::shared_ptr<const ItemDesc>>{wheat},
                                                 Misc().DragMenuItemUi.Template);
    ASSERT_EQ(slots.size(), 1u);
    slots[0]->SetCraftingData(DescAmount(21001, 5));
    EXPECT_EQ(slots[0]->productionAmountText->text(), "2/5");
    EXPECT_EQ(slots[0]->productionAmountText->color(), colors.CurrencyLacking);
    Game::Items().Update({{21001, 7}}, 50, 0);
    EXPECT_EQ(slots[0]->productionAmountText->text(), "7/5");
    EXPECT_EQ(slots[0]->productionAmountText->color(), colors.CurrencyDefault);
    shared = before;
}

}  // namespace
}  // namespace tolvan::testing
