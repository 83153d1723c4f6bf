// The drag menu's recipe and item slots from the shipped templates: each kind is locked below
// its record's level (greyed, not draggable) and names itself for the tutorial; a recipe slot
// shows the result's amount only for more than one piece; an ingredient slot shows the stored
// amount against the need, in the lacking colour while short, and follows the storage.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/records/IPlayerLevel.h"
#include "support/TestIsolation.h"
#include "production/Storage.h"
#include "ui/DragTestSupport.h"
#include "buildings/records/CropCycleDesc.h"
#include "ui/drag/DraggableCropCycleSlotUi.h"
#include "ui/drag/DraggableItemSlotUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/drag/DraggableRecipeSlotUi.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"

namespace tolvan::testing {
namespace {

// Stands in for the player's level. The field is public and read at each Level() call, so a test
// can change it after the object has been installed.
class FixedLevel : public IPlayerLevel {
public:
    int32_t level = 3;
    int32_t Level() const override { return level; }
};

class DraggableSlotKindsTest : public DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        // The installed level is remembered before it is replaced, because TearDown has to put it
        // back: the replacement is a member of this fixture and would be left as a dangling
        // pointer once the fixture is gone.
        previousLevel = IPlayerLevel::Installed();
        IPlayerLevel::Install(&level);
    }
    void TearDown() override {
        IPlayerLevel::Install(previousLevel);
        // Empties the item storage, which is shared by the whole process, so the amounts set by
        // the ingredient test don't reach the next one.
        Game::Items().Update({}, 0, 0);
        DragTest::TearDown();
        TestIsolation::ResetProcessState();
    }

    static std::shared_ptr<const ItemDesc> Item(int32_t id, int32_t unlockLevel) {
        auto item = std::make_shared<ItemDesc>();
        item->id = id;
        item->unlockLevel = unlockLevel;
        return item;
    }
    // Builds a recipe whose result is the given number of pieces of item 29001. The amount decides
    // whether the slot shows a number, the level requirement whether it is locked.
    static std::shared_ptr<const RecipeDesc> Recipe(int32_t id, int32_t levelRequirement, int32_t amount) {
        auto recipe = std::make_shared<RecipeDesc>();
        recipe->id = id;
        recipe->levelRequirement = levelRequirement;
        recipe->result = DescAmount(29001, amount);
        return recipe;
    }
    // Opens the menu with one slot per record and returns the slots in the order of the menu's
    // list, which the tests compare with the order of their data. An entry of another slot type
    // becomes null and isn't left out, so the indices still match. The menu is set not to close by
    // itself.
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

    FixedLevel level;
    IPlayerLevel* previousLevel = nullptr;
};

// The player is at level 3, the fixture's default. Unlock levels 1 and 3 are open and 4 is locked,
// so reaching the exact level is enough.
TEST_F(DraggableSlotKindsTest, SlotsBelowTheirLevelAreGreyedAndCannotBeDragged) {
    const auto items = Show<DraggableItemSlotUi>(
        std::vector<std::shared_ptr<const ItemDesc>>{Item(21001, 1), Item(21002, 3), Item(21003, 4)},
        Misc().DragMenuItemUi.Template);
    ASSERT_EQ(items.size(), 3u);
    const bool locked[] = {false, false, true};
    for (std::size_t index = 0; index < items.size(); ++index) {
        ASSERT_NE(items[index], nullptr);
        EXPECT_EQ(items[index]->DraggingDisabled, locked[index]) << index;
        EXPECT_FLOAT_EQ(items[index]->IconDesaturation(), locked[index] ? 1.0f : 0.0f) << index;
        EXPECT_EQ(items[index]->slotState, locked[index] ? SlotState::Locked : SlotState::Unlocked) << index;
    }
    // The id is made of the record type and the record's own id, which differs from the recipe
    // slot's form below.
    EXPECT_EQ(items[1]->UiElementId(), "Draggable.ItemDesc.21002");
}

TEST_F(DraggableSlotKindsTest, ASeedSlotHoldsItsCropCycleTooltipOnItsIcon) {
    auto seed = std::make_shared<CropCycleDesc>();
    seed->id = 40001;
    // A requirement of 1 against the player's level 3 keeps this seed unlocked, so the test looks
    // at the slot in its usable state.
    seed->levelRequirement = 1;
    const auto slots = Show<DraggableCropCycleSlotUi>(std::vector<std::shared_ptr<const CropCycleDesc>>{seed},
                                                      Misc().DragMenuCropCycleUi.Template);
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_NE(slots[0], nullptr);
    ASSERT_TRUE(slots[0]->icon);
    EXPECT_NE(slots[0]->icon->GetComponent<PointerEventsTrigger>(), nullptr) << "a hold on the seed opens its tooltip";
}

TEST_F(DraggableSlotKindsTest, ARecipeSlotIsLockedBelowItsLevelAndShowsAnAmountAboveOne) {
    // Set before Show, so the slots are created against level 2. Recipe 81003 needs 3 and is
    // locked, while the other two need only 1.
    level.level = 2;
    const auto slots = Show<DraggableRecipeSlotUi>(
        std::vector<std::shared_ptr<const RecipeDesc>>{Recipe(81001, 1, 1), Recipe(81002, 1, 3), Recipe(81003, 3, 1)},
        Misc().DragMenuRecipeUi.Template);
    ASSERT_EQ(slots.size(), 3u);
    // Lock and amount are independent: 81001 makes one piece and hides the number, 81002 makes
    // three and shows it, and 81003 is locked but still hides its number because it makes one.
    const struct {
        bool locked;
        bool amountShown;
    } expected[] = {{false, false}, {false, true}, {true, false}};
    for (std::size_t index = 0; index < slots.size(); ++index) {
        ASSERT_NE(slots[index], nullptr);
        EXPECT_EQ(slots[index]->DraggingDisabled, expected[index].locked) << index;
        EXPECT_FLOAT_EQ(slots[index]->IconDesaturation(), expected[index].locked ? 1.0f : 0.0f) << index;
        ASSERT_TRUE(slots[index]->productionAmountText) << index;
        EXPECT_EQ(slots[index]->productionAmountText->enabled(), expected[index].amountShown) << index;
    }
    EXPECT_EQ(slots[2]->UiElementId(), "ProductionUi.Recipe.81003");
}

TEST_F(DraggableSlotKindsTest, AnIngredientSlotShowsTheStoredAmountAgainstTheNeedAsTheStorageChanges) {
    // A reference into the front end's own colours, which outlive this test. The copy in the next
    // line is written back at the end.
    GenericColorDefinitions& shared = FrontEnd::Instance()->VisualDB().UiColorDefinitions.Generic;
    const GenericColorDefinitions before = shared;
    // The two colours are set to clearly different values, so the checks below can tell which of
    // them the slot has picked.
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
    // Gives the slot its need of 5, which turns the text into stored amount over need. With 2 in
    // store it is short and takes the lacking colour.
    slots[0]->SetCraftingData(DescAmount(21001, 5));
    EXPECT_EQ(slots[0]->productionAmountText->text(), "2/5");
    EXPECT_EQ(slots[0]->productionAmountText->color(), colors.CurrencyLacking);
    // Only the storage is changed here and the slot isn't called, so the new text shows that it
    // listens by itself. The stored amount isn't capped at the need: 7 of 5 reads "7/5".
    Game::Items().Update({{21001, 7}}, 50, 0);
    EXPECT_EQ(slots[0]->productionAmountText->text(), "7/5");
    EXPECT_EQ(slots[0]->productionAmountText->color(), colors.CurrencyDefault);
    shared = before;
}

}  // namespace
}  // namespace tolvan::testing
