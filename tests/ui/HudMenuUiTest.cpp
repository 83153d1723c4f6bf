// Sorting of a corner menu's containers by its order table.

#include "ui/hud/HUDMenuUi.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "ui/hud/EmptySpaceHud.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/GoToMyFarmUi.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/OrderboardHUDButton.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/hud/WardrobeButtonUi.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A window that shows prices, so the currency bar's menu stays above it.
class PricedWindow : public BaseWindow {
public:
    // This answer is the only difference from the plain BaseWindow that the raise test uses for
    // comparison.
    bool BringUpperRightHudMenuToFront() const override { return true; }
};

class HudMenuUiTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        menu = Catalogue().MenuLowerRight.Instance().Get();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // menu without checking it again.
        ASSERT_NE(menu, nullptr);
    }
    template <typename T>
    T* Add(const std::string& name) {
        // New objects go to the end of the first container, so before a sort the names stand in
        // creation order.
        auto* object = engine::GameObject::CreateWithRectTransform(name, menu->Containers[0].Get());
        return object->AddComponent<T>();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        engine::Transform* container = menu->Containers[0].Get();
        for (int i = 0; i < container->childCount(); ++i) names.push_back(container->GetChild(i)->gameObject()->name());
        return names;
    }
    HUDMenuUi* menu = nullptr;
};

TEST_F(HudMenuUiTest, UnnamedElementsComeFirstThenTheTableOrderAndSortingAgainChangesNothing) {
    Add<BuildingButtonUi>("build");
    Add<GoToMyFarmUi>("home");
    Add<StorageButtonUi>("storage");
    Add<HudButton>("deco");
    menu->SortContainer(0);
    // home was created second but comes first because the table does not name its type; the other
    // three follow the table, whatever their creation order.
    EXPECT_THAT(Names(), ElementsAre("home", "deco", "storage", "build"));
    // The second pass starts from a sorted container, so an element moved without need would show
    // up as a changed order.
    menu->SortAllContainers();
    EXPECT_THAT(Names(), ElementsAre("home", "deco", "storage", "build"));
}

TEST_F(HudMenuUiTest, AnElementCreatedLaterLandsAtItsPlaceOnTheNextSort) {
    Add<BuildingButtonUi>("build");
    Add<HudButton>("deco");
    menu->SortContainer(0);
    Add<WardrobeButtonUi>("wardrobe");
    // Adding does not sort: wardrobe stays at the end until the next SortContainer call.
    EXPECT_THAT(Names(), ElementsAre("deco", "build", "wardrobe"));
    menu->SortContainer(0);
    EXPECT_THAT(Names(), ElementsAre("deco", "wardrobe", "build"));
}

TEST_F(HudMenuUiTest, TwoElementsOfAKindWithoutIdsPlaceTheFirstAndWarn) {
    testing::LogCapture log;
    Add<StorageButtonUi>("storage1");
    Add<BuildingButtonUi>("build");
    Add<StorageButtonUi>("storage2");
    menu->SortContainer(0);
    // The first one found, storage1, takes the table's place ahead of build; storage2 is left over
    // and goes to the front like an element the table does not name.
    EXPECT_THAT(Names(), ElementsAre("storage2", "storage1", "build"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "HudMenuUi: Was supposed to sort-in 1 element of type StorageButtonUi but found 2. "
                             "Add a IHudMenuButtonWithUniqueId interface"));
}

TEST_F(HudMenuUiTest, IdsPickTheInstanceTheTableNames) {
    Add<EmptySpaceHud>("spacer7")->SetUniqueId(7);
    Add<EmptySpaceHud>("spacer0")->SetUniqueId(0);
    Add<OrderboardHUDButton>("orders")->uiBuildingDescId = 230046;
    Add<OrderboardHUDButton>("fish")->uiBuildingDescId = 430203;
    menu->SortContainer(0);
    // fish and orders have the same type and orders was created first, so it is uiBuildingDescId
    // that puts fish ahead. The spacers likewise differ only in their unique id.
    EXPECT_THAT(Names(), ElementsAre("spacer7", "fish", "orders", "spacer0"));
}

TEST_F(HudMenuUiTest, WithoutATableNothingMoves) {
    auto* bare = engine::GameObject::CreateWithRectTransform("Bare")->AddComponent<HUDMenuUi>();
    // The menu's own transform serves as the container, so the two buttons are its direct
    // children.
    bare->Containers.push_back(bare->transform());
    engine::GameObject::CreateWithRectTransform("b", bare->transform())->AddComponent<BuildingButtonUi>();
    engine::GameObject::CreateWithRectTransform("h", bare->transform())->AddComponent<HudButton>();
    bare->SortAllContainers();
    // With a table, deco sorts before build, as the first test shows; here the building button
    // keeps its first place.
    EXPECT_EQ(bare->transform()->GetChild(0)->gameObject()->name(), "b");
}

TEST_F(HudMenuUiTest, BringToFrontThenRestoreKeepsTheSiblingOrder) {
    HUDMenuUi* upper = Catalogue().MenuUpperRight.Instance().Get();
    engine::Transform* parent = upper->transform()->parent();
    // The whole order is recorded, not just the menu's index, so a sibling pushed out of place
    // would be noticed too.
    std::vector<engine::Transform*> before;
    for (int i = 0; i < parent->childCount(); ++i) before.push_back(parent->GetChild(i));
    // Returns the index the menu had before the move, which Restore needs; the last sibling is
    // drawn on top.
    const int index = upper->BringToFront();
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), upper->transform());
    upper->Restore(index);
    for (int i = 0; i < parent->childCount(); ++i) EXPECT_EQ(parent->GetChild(i), before[i]);
}

TEST_F(HudMenuUiTest, APricedWindowRaisesTheUpperRightMenuWhileOpenAndPutsItBackWhenClosed) {
    HUDMenuUi* upper = Catalogue().MenuUpperRight.Instance().Get();
    engine::Transform* parent = upper->transform()->parent();
    // Taken before the two windows are added; they go behind the existing siblings, so the index
    // stays valid.
    const int index = upper->transform()->GetSiblingIndex();
    auto* window = engine::GameObject::CreateWithRectTransform("Priced", parent)->AddComponent<PricedWindow>();
    auto* plain = engine::GameObject::CreateWithRectTransform("Plain", parent)->AddComponent<BaseWindow>();

    window->Open();
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), upper->transform()) << "above the window it serves";
    // Opening an open window must not raise the menu again: a second raise would remember the last
    // place as the old one, and closing would leave the menu there.
    window->Open();
    window->Close();
    EXPECT_EQ(upper->transform()->GetSiblingIndex(), index) << "one restore for one raise";

    plain->Open();
    // The plain window itself is last, so the menu stayed below it.
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), plain->transform());
    plain->Close();
    EXPECT_EQ(upper->transform()->GetSiblingIndex(), index);
}

TEST_F(HudMenuUiTest, APricedWindowOpensAndClosesWithoutTheMenu) {
    auto* window = engine::GameObject::CreateWithRectTransform("Priced")->AddComponent<PricedWindow>();
    window->Open();
    window->Close();
    // SetUp asks only for the lower right menu, so the upper right one could exist here only if
    // opening or closing the window had created it.
    EXPECT_FALSE(Catalogue().MenuUpperRight.IsCreated()) << "the window never makes the menu";
}

}  // namespace
}  // namespace tolvan
