// The window catalogue's holders of the big windows and popups: each creates its element
// from its field of the shipped visual database under the dynamic parent, in the state the
// catalogue gives it; a holder shares its element with the type cache whichever is read
// first; one of a feature's type that nothing bound says so and gives nothing; the hold arrow
// that a held building shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "buildings/ui/BuildingUpgradeUi.h"
#include "buildings/ui/ConstructionSiteRepairUi.h"
#include "buildings/ui/RoomDecorationUi.h"
#include "economy/events/EventClaimUi.h"
#include "economy/events/EventEndedPopup.h"
#include "economy/events/EventPassUi.h"
#include "economy/events/EventStartedPopup.h"
#include "economy/events/PrivateOfferUi.h"
#include "economy/ui/AchievementsUi.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "economy/ui/ShopUi.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "minigames/fishing/FishingUi.h"
#include "npc/npcs/NpcDialogUi.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/ExpeditionUi.h"
#include "orders/ui/OrderboardUi.h"
#include "orders/ui/ShipmentsUi.h"
#include "production/ui/CraftingUi.h"
#include "quests/ui/DailyQuestsUi.h"
#include "quests/ui/JournalUi.h"
#include "quests/ui/LevelInfoPanel.h"
#include "production/ui/ProductionUi.h"
#include "production/ui/StorageUi.h"
#include "render/world/Draggable3D.h"
#include "social/ui/MailboxPopup.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "social/ui/MatchmakingInviteNotificationUi.h"
#include "social/ui/NewsPopup.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/icons/FairParticleCacheManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/popups/RateMePopup.h"
#include "ui/settings/SettingsUi.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "ui/worldmap/WorldMapUi.h"
#include "minigames/ui/ComboMinigameUi.h"
#include "social/ui/FriendReferralUi.h"
#include "social/ui/FriendlistUi.h"
#include "social/ui/PlayerCommunicationUi.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"

namespace tolvan {
namespace {

// Reads the catalogue of a UiManager that the base fixture sets up and looks at the elements its
// holders create. The first Instance call on a holder makes the element and later calls return it,
// so the order of reads matters in these tests. The large table test passes each holder through
// the same checks, while the others follow one element by several routes: the manager's type
// cache, a component's own static accessor, or a building that is being held. One test uses a
// holder of its own with a made-up name, to go through the time before, during and after a
// binding.
class WindowCatalogueTest : public testing::ShippedWindowTest {
protected:
    UiCatalogue& Catalogue() const { return manager->Catalogue(); }
};

// One row of the table test. The name serves only to label failures; the function hides the
// holder's own type, so holders of unrelated windows fit into one vector.
struct HolderCase {
    std::string holder;
    std::function<engine::Component*(UiCatalogue&)> read;
    // Set when the catalogue sets the state; otherwise the template's own state stays.
    std::optional<bool> active;
};

// Turns a pointer to a catalogue member into a plain function that reads it. The member is a
// template argument and not a captured value, so each holder gets its own instantiation and the
// check below is made against that holder's type at compile time.
template <auto Member>
std::function<engine::Component*(UiCatalogue&)> Read() {
    return [](UiCatalogue& catalogue) -> engine::Component* {
        auto& holder = catalogue.*Member;
        // Some holders return a handle, which needs Get(), and others a raw pointer, which
        // converts to the component base by itself. The requires expression is never evaluated, so
        // asking the question creates no element.
        if constexpr (requires { holder.Instance().Get(); }) {
            return holder.Instance().Get();
        } else {
            return holder.Instance();
        }
    };
}

TEST_F(WindowCatalogueTest, EveryWindowHolderCreatesItsElementFromTheVisualDatabaseUnderTheDynamicParent) {
    // A row with false demands an inactive element, as for ShopUi; a row with nullopt, as for
    // StorageUi, leaves the state unchecked. The particle cache has no row because its parent is
    // the effects layer, which has a test of its own further down.
    const std::vector<HolderCase> cases = {
        {"StorageUi", Read<&UiCatalogue::StorageUi>(), std::nullopt},
        {"ProductionUi", Read<&UiCatalogue::ProductionUi>(), std::nullopt},
        {"CraftingUi", Read<&UiCatalogue::CraftingUi>(), std::nullopt},
        {"OrderboardUi", Read<&UiCatalogue::OrderboardUi>(), false},
        {"MatchmakingInviteNotificationUi", Read<&UiCatalogue::MatchmakingInviteNotificationUi>(), std::nullopt},
        {"PlayerLevelUpReworkedUi", Read<&UiCatalogue::PlayerLevelUpReworkedUi>(), false},
        {"EnergyRefillPopupUi", Read<&UiCatalogue::EnergyRefillPopupUi>(), std::nullopt},
        {"MatchmakingFriendlistUi", Read<&UiCatalogue::MatchmakingFriendlistUi>(), std::nullopt},
        {"WorldMapUi", Read<&UiCatalogue::WorldMapUi>(), false},
        {"WorldMapLevelInfoPanel", Read<&UiCatalogue::WorldMapLevelInfoPanel>(), std::nullopt},
        {"PrivateOfferUi", Read<&UiCatalogue::PrivateOfferUi>(), std::nullopt},
        {"EventPassUi", Read<&UiCatalogue::EventPassUi>(), false},
        {"EventClaimUi", Read<&UiCatalogue::EventClaimUi>(), std::nullopt},
        {"FishingUi", Read<&UiCatalogue::FishingUi>(), std::nullopt},
        {"NpcDialogUi", Read<&UiCatalogue::NpcDialogUi>(), false},
        {"PlacementHandler", Read<&UiCatalogue::PlacementHandler>(), false},
        {"BuildingMover", Read<&UiCatalogue::BuildingMover>(), std::nullopt},
        {"FriendlistUi", Read<&UiCatalogue::FriendlistUi>(), std::nullopt},
        {"PlayerCommunicationUi", Read<&UiCatalogue::PlayerCommunicationUi>(), std::nullopt},
        {"FriendReferralUi", Read<&UiCatalogue::FriendReferralUi>(), std::nullopt},
        {"ComboCookingUi", Read<&UiCatalogue::ComboCookingUi>(), std::nullopt},
        {"TutorialGameLoopOverviewUi", Read<&UiCatalogue::TutorialGameLoopOverviewUi>(), false},
        {"SettingsPopup", Read<&UiCatalogue::SettingsPopup>(), false},
        {"NewsPopup", Read<&UiCatalogue::NewsPopup>(), std::nullopt},
        {"MailboxPopup", Read<&UiCatalogue::MailboxPopup>(), std::nullopt},
        {"EventStartedPopup", Read<&UiCatalogue::EventStartedPopup>(), false},
        {"EventEndedPopup", Read<&UiCatalogue::EventEndedPopup>(), false},
        {"RateMePopup", Read<&UiCatalogue::RateMePopup>(), false},
        {"BuildingMenuUi", Read<&UiCatalogue::BuildingMenuUi>(), std::nullopt},
        {"ShopUi", Read<&UiCatalogue::ShopUi>(), false},
        {"BuildingUpgradeUi", Read<&UiCatalogue::BuildingUpgradeUi>(), false},
        {"ConstructionSiteRepairUi", Read<&UiCatalogue::ConstructionSiteRepairUi>(), false},
        {"RoomDecorationUi", Read<&UiCatalogue::RoomDecorationUi>(), false},
        {"AchievementsUi", Read<&UiCatalogue::AchievementsUi>(), std::nullopt},
        {"LevelInfoPanel", Read<&UiCatalogue::LevelInfoPanel>(), std::nullopt},
        {"ShipmentsUi", Read<&UiCatalogue::ShipmentsUi>(), false},
        {"CargoboardUi", Read<&UiCatalogue::CargoboardUi>(), false},
        {"ExpeditionUi", Read<&UiCatalogue::ExpeditionUi>(), false},
        {"DailyQuestsUi", Read<&UiCatalogue::DailyQuestsUi>(), false},
        {"JournalUi", Read<&UiCatalogue::JournalUi>(), false},
        {"BuildingsPressAndHoldArrowUi", Read<&UiCatalogue::BuildingsPressAndHoldArrowUi>(), std::nullopt},
    };
    // Starts before the first read, so that errors logged while any of the elements is being
    // created are seen by the loop at the end.
    testing::LogCapture log;
    for (const HolderCase& each : cases) {
        SCOPED_TRACE(each.holder);
        engine::Component* element = each.read(Catalogue());
        // A null element would be dereferenced on the next line, so the first holder that gives
        // nothing ends the test; the trace above tells which one it was.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->transform()->parent(), manager->DynamicParent());
        if (each.active) EXPECT_EQ(element->gameObject()->activeSelf(), *each.active);
        // A second read gives the same element.
        EXPECT_EQ(each.read(Catalogue()), element);
    }
    // Only errors that speak of the catalogue or of a type without an instance count as failures.
    // Other errors a window logs while it is created are let through.
    for (const std::string& error : log.Messages(engine::LogType::Error)) {
        EXPECT_EQ(error.find("UiCatalogue"), std::string::npos) << error;
        EXPECT_EQ(error.find("No instance for type"), std::string::npos) << error;
    }
}

// Both directions are covered: the shop and the shipments are read through their holder first, the
// order board and the journal through the type cache first. If the two routes did not share, each
// would make a window of its own and the pointers would differ.
TEST_F(WindowCatalogueTest, AHolderAndTheTypeCacheShareOneElementWhicheverIsReadFirst) {
    ShopUi* held = Catalogue().ShopUi.Instance().Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(manager->GetUiElementInstance<ShopUi>(), held);

    OrderboardUi* cached = manager->GetUiElementInstance<OrderboardUi>();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(Catalogue().OrderboardUi.Instance(), cached);

    JournalUi* journal = manager->GetUiElementInstance<JournalUi>();
    ASSERT_NE(journal, nullptr);
    EXPECT_EQ(Catalogue().JournalUi.Instance(), journal);
    ShipmentsUi* shipments = Catalogue().ShipmentsUi.Instance();
    ASSERT_NE(shipments, nullptr);
    EXPECT_EQ(manager->GetUiElementInstance<ShipmentsUi>(), shipments);
}

TEST_F(WindowCatalogueTest, TheBuildingMoverIsTheCataloguesSceneComponent) {
    // The static accessor is asked first here, so it has to reach the catalogue's holder by
    // itself; the two reads after it must then find the same component.
    BuildingMover& mover = BuildingMover::Instance();
    EXPECT_EQ(&mover, Catalogue().BuildingMover.Instance());
    EXPECT_EQ(BuildingMover::Existing(), &mover);
}

TEST_F(WindowCatalogueTest, AHolderReadBeforeItsBindingLogsOnceAndGivesNothingUntilBound) {
    // A name used by no real window keeps this test's binding apart from the one the shop itself
    // uses.
    const std::string name = "Test.UnboundShop";
    BoundUiInstance<ShopUi> holder(name);
    {
        testing::LogCapture log;
        EXPECT_EQ(holder.Instance(), nullptr);
        EXPECT_EQ(holder.Instance(), nullptr);
        EXPECT_FALSE(holder.IsBound());
        // The whole list is compared, so a second message from the second read would fail as
        // surely as a missing first one.
        EXPECT_EQ(log.Messages(engine::LogType::Error),
                  std::vector<std::string>{"UiCatalogue: Test.UnboundShop was read before its feature bound it"});
    }
    // The holder was constructed before this call and still finds the binding, because it looks
    // its name up when it is read. The final false asks for an inactive element, which is checked
    // below.
    BindUiHolder<ShopUi>(name, TOLVAN_UI_PREFAB_GETTER(ShopWindows, ShopUi), false);
    ShopUi* created = holder.Instance();
    // Bindings are kept by name outside the holder and would outlive this test. Unbinding comes
    // before the assertion, since a failed one returns at once and would leave the binding behind.
    BoundUiInstance<ShopUi>::Unbind(name);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(holder.IsCreated());
    EXPECT_FALSE(created->gameObject()->activeSelf());
    // The holder keeps what it made once its binding is gone.
    EXPECT_EQ(holder.NonCreateInstance(), created);
}

// The one hold arrow serves every building: shown by a hold with its start animation, hidden
// by the window manager a whole hold later, and a second hold is not cut short by the first's.
TEST_F(WindowCatalogueTest, AHeldBuildingShowsTheShippedHoldArrowForOneWholeHold) {
    engine::GameObject* bench = engine::GameObject::Create("Bench");
    engine::GameObject* shed = engine::GameObject::Create("Shed");
    auto* first = bench->AddComponent<Draggable3D>();
    auto* second = shed->AddComponent<Draggable3D>();
    first->OnPickStart();
    // NonCreateInstance never makes the arrow itself, so a non-null result shows that the pick
    // start made it.
    engine::Transform* arrow = Catalogue().BuildingsPressAndHoldArrowUi.NonCreateInstance().Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->parent(), manager->DynamicParent());
    EXPECT_EQ(first->pickingBar.Get(), arrow->gameObject());
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    Step(0.05);
    const auto* animator = arrow->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("HoldArrowFill"));
    Step(0.4);
    // The second hold begins at 0.45 s. At 0.85 s the arrow is still up, 0.4 s into that hold, and
    // at 1.15 s, 0.7 s into it, it is gone. A hiding left over from the first hold would have
    // struck before 0.85 s.
    second->OnPickStart();
    Step(0.4);
    EXPECT_TRUE(arrow->gameObject()->activeSelf()) << "the first hold's hiding was due";
    Step(0.3);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    engine::Object::DestroyImmediate(bench);
    engine::Object::DestroyImmediate(shed);
}

TEST_F(WindowCatalogueTest, TheParticleCacheIsMadeOnceUnderTheEffectsLayer) {
    FairParticleCacheManager* cache = Catalogue().ParticleCacheManager.Instance().Get();
    ASSERT_NE(cache, nullptr);
    // Particles belong to the effects layer and not to the dynamic parent that holds the windows.
    EXPECT_EQ(cache->transform()->parent(), manager->EffectsTransform());
    EXPECT_EQ(Catalogue().ParticleCacheManager.Instance().Get(), cache);
}

}  // namespace
}  // namespace tolvan
