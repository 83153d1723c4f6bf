/*
 * Pairs the holders of UI elements with functions that find their template, their parent and the
 * setup to run on them; other holders get just a name. Template lookups ask an installed source
 * first and otherwise the visual database, where a missing entry is logged and gives an empty
 * template. An element that sits in a corner menu brings that menu into being when its parent is
 * read. Collecting the HUD list, by contrast, only reads what has been created.
 */
#include "ui/kernel/UiCatalogue.h"

#include <utility>

#include "economy/ui/AchievementsHudButton.h"
#include "economy/ui/AchievementsUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "economy/ui/ShopUi.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "ui/icons/FairParticleCacheManager.h"
#include "ui/popups/RateMePopup.h"
#include "ui/settings/SettingsUi.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/CargoboardButtonUi.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/DailyQuestsHudButton.h"
#include "ui/hud/EmptySpaceHud.h"
#include "ui/hud/EventButtonUi.h"
#include "ui/hud/EventTimedOfferHudButton.h"
#include "ui/hud/FarmBuffUiHud.h"
#include "ui/hud/FriendFarmInfoUi.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/hud/GoToMyFarmUi.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/JournalButtonUi.h"
#include "ui/hud/MailBoxHUD.h"
#include "ui/hud/NewsUi.h"
#include "ui/hud/MapQuestHUDButton.h"
#include "ui/hud/MinigameHUD.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/hud/OptionsButtonHud.h"
#include "ui/hud/OrderboardHUDButton.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/hud/PrivateTimedOfferHudButton.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/hud/WardrobeButtonUi.h"
#include "ui/popups/ServerAnnouncementUi.h"
#include "ui/screens/QuickTransitionUi.h"
#include "tutorial/ui/TutorialDialogUi.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"
#include "tutorial/ui/TutorialGiftingUi.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/worldmap/WorldMapButtonUi.h"
#include "ui/kernel/UiFadeContainer.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The one source shared by the lookups below. As a function-local static it exists from the first
// use on, whatever the order in which other statics are built. It starts empty, which tests false
// and sends lookups to the visual database.
UiCatalogue::TemplateSource& Source() {
    static UiCatalogue::TemplateSource source;
    return source;
}

// A holder's template getter: read at each creation, so the visual database may load late.
#define FROM(Group, Field) [] { return TOLVAN_UI_PREFAB(Group, Field); }

// The container of a corner menu; reading it creates the menu first.
std::function<engine::Transform*()> In(LazyUiInstance<HUDMenuUi>& menu, int containerIndex) {
    // Only a reference to the holder is kept, so the constructor can name a menu whose own
    // initializer stands further down. The function must not run before that menu is built, nor
    // after the catalogue is gone.
    return [&menu, containerIndex]() -> engine::Transform* {
        // A menu that could not be made gives a null parent instead of being dereferenced.
        HUDMenuUi* created = menu.Instance().Get();
        return created != nullptr ? created->Container(containerIndex) : nullptr;
    };
}

std::function<void(HUDMenuUi&)> Order(std::vector<HudMenuUiItemOrderEntry> entries) {
    // The closure owns the entries, because the list they were written in ends with the
    // constructor while the hook runs when the menu is created. Each run hands over the same list,
    // as it is passed on and not moved out.
    return [entries = std::move(entries)](HUDMenuUi& menu) { menu.SetButtonOrder(entries); };
}

// T tells which kind of button the entry places, and the id separates entries of the same kind.
// The lower right menu needs this: it lists OrderboardHUDButton twice, once with
// FishShipmentsDescId and once with OrderboardDescId, and without the ids the two entries would be
// equal.
template <typename T>
HudMenuUiItemOrderEntry Entry(int uniqueId = -1) {
    return HudMenuUiItemOrderEntry::Of<T>(uniqueId);
}

// The two orderboard buttons share a template; the hook tells them apart before they wake.
std::function<void(OrderboardHUDButton*)> ForBuilding(int descId) {
    // The id is captured by value, so each hook keeps its own: one button gets OrderboardDescId,
    // the other FishShipmentsDescId, though both come from the same template field.
    return [descId](OrderboardHUDButton* button) {
        if (button != nullptr) button->uiBuildingDescId = descId;
    };
}

// An empty function, given to the corner menus as their parent. It has to be tested before a call,
// since calling an empty std::function throws.
const std::function<engine::Transform*()> DynamicParent;

// The particle cache is no UI template: the visual database's effects record holds it.
engine::Template ParticleCacheTemplate() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // The shared pointer keeps the effects record alive until the template has been copied into
    // the return value. No front end and no record end the same way, in the error below.
    const std::shared_ptr<const FxPrefabs> fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
    // The null test must stay in front, as the second test reads through the pointer.
    if (fx == nullptr || fx->ParticleCacheManager.empty()) {
        engine::Debug::LogError("UiCatalogue: there is no template of the particle cache manager");
        return {};
    }
    return fx->ParticleCacheManager.Template;
}

// A plain template field, which the component-typed lookup does not read.
engine::Template PressAndHoldArrowTemplate() {
    // An installed source has the last word: its answer is returned even if empty, without a log
    // line here and without a try at the database.
    if (Source()) return Source()("MiscElements", "BuildingsPressAndHoldArrowUi");
    VisualDB* visualDb = BaseUi::GetVisualDb();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = visualDb != nullptr ? visualDb->UiPrefabsGeneral() : nullptr;
    // Tested from the outside in: the record, then its group, then the field. Each test makes the
    // next one valid, so the order can't be changed.
    if (prefabs == nullptr || prefabs->MiscElements == nullptr || prefabs->MiscElements->BuildingsPressAndHoldArrowUi.empty()) {
        engine::Debug::LogError("UiCatalogue: there is no general UI template MiscElements.BuildingsPressAndHoldArrowUi");
        return {};
    }
    return prefabs->MiscElements->BuildingsPressAndHoldArrowUi;
}

// Used as the parent of the particle cache. The constructor passes its address, so the UI manager
// is looked up when the parent is asked for and need not exist before; without a manager the
// parent is null.
engine::Transform* EffectsLayer() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->EffectsTransform() : nullptr;
}

}  // namespace

// `fieldOf` does the reading in the database, while the two names serve the installed source and
// the log line. They must therefore name the same field that `fieldOf` reads. With group Popups
// and field RateMePopup, a failed lookup logs a message ending in Popups.RateMePopup.
engine::Template UiCatalogue::Prefab(std::string_view group, std::string_view field, FieldOf fieldOf) {
    if (Source()) return Source()(group, field);
    VisualDB* visualDb = BaseUi::GetVisualDb();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = visualDb != nullptr ? visualDb->UiPrefabsGeneral() : nullptr;
    // Points into the record that `prefabs` holds, so it must not be kept beyond this call. A null
    // from `fieldOf` is treated like an empty field.
    const ComponentTemplate* found = prefabs != nullptr ? fieldOf(*prefabs) : nullptr;
    if (found == nullptr || found->empty()) {
        engine::Debug::LogErrorFormat("UiCatalogue: there is no general UI template {}.{}", group, field);
        return {};
    }
    return found->Template;
}

// Counts for lookups made from now on; an element that already exists keeps the template it was
// made from. Passing an empty function goes back to the visual database.
void UiCatalogue::SetTemplateSource(TemplateSource source) { Source() = std::move(source); }

// Defaulted here and not in the header, so the holders are destroyed where the element headers
// above are included.
UiCatalogue::~UiCatalogue() = default;

// The number given to In picks a container within the corner menu: in the lower right one,
// StorageButtonUi goes to container 0, JournalButtonUi to 1 and DailyQuestsHudButton to 2. The
// Order lists are separate from this and name the buttons by type, so a new button needs both a
// parent and an entry if its place matters. The prefix ::tolvan:: is required where a holder has
// the same name as its element's class, since the plain name would find the member here.
// Initializers run in the order the members are declared, not in the order written.
UiCatalogue::UiCatalogue()
    : CurrenciesUi(FROM(InventoryElements, CurrenciesUi), In(MenuUpperRight, 0),
                   [](::tolvan::CurrenciesUi& display) {
                       // Runs on the created display, with the soft currency first and the hard
                       // one second.
                       display.SetDefaultCurrencies({Wallet::SoftCurrencyDescId, Wallet::HardCurrencyDescId});
                   }),
      WorldMapButtonUi(FROM(MiscElements, WorldMapButtonUi), In(MenuLowerLeft, 0)),
      OnScreenQuests(FROM(MiscElements, OnScreenQuests), In(MenuUpperLeft, 3)),
      StorageUi("StorageUi"),
      ProductionUi("ProductionUi"),
      CraftingUi("CraftingUi"),
      OrderboardUi("OrderboardUi"),
      DirectionBubblesManagerUi(FROM(Bubbles, DirectionBubbleManagerUi)),
      PlayerCommunicationUiBtn(FROM(PlayerCommunication, PlayerCommunicationUiBtn), In(MenuLowerLeft, 0)),
      BuildingButtonUi(FROM(BuildingPlacement, BuildingButton), In(MenuLowerRight, 0)),
      FriendlistButtonUi(FROM(Friendlist, FriendlistButtonUi), In(MenuLowerLeft, 0)),
      GoToMyFarmUi(FROM(MiscElements, GoToMyFarmUi), In(MenuLowerLeft, 0)),
      FriendlistUi("FriendlistUi"),
      MatchmakingInviteNotificationUi("MatchmakingInviteNotificationUi"),
      PlayerCommunicationUi("PlayerCommunicationUi"),
      PlayerStatusUi(FROM(MiscElements, PlayerStatusUi)),
      PlayerLevelUpBarUi(FROM(MiscElements, PlayerLevelUpBarUi), In(MenuUpperLeft, 0)),
      FarmBuffUiHud(FROM(MiscElements, FarmBuffUiHud), In(MenuUpperLeft, 0)),
      PlayerLevelUpReworkedUi(FROM(MiscElements, PlayerLevelUpReworkedUi), false),
      EnergyRefillPopupUi(FROM(Popups, EnergyRefillPopupUi)),
      CharacterSelectionUi("CharacterSelectionUi"),
      ServerAnnouncementUi(FROM(MiscElements, ServerAnnouncementUi)),
      MatchmakingFriendlistUi("MatchmakingFriendlistUi"),
      WorldMapUi(FROM(TravelScreen, WorldMapUi), false),
      WorldMapLevelInfoPanel(FROM(MiscElements, WorldMapLevelInfoPanel)),
      PrivateOfferUi("PrivateOfferUi"),
      EventButtonUi(FROM(EventElements, EventButtonUi), In(MenuUpperLeft, 2)),
      EventPassUi("EventPassUi"),
      EventClaimUi("EventClaimUi"),
      StorageButtonUi(FROM(InventoryElements, StorageButtonUi), In(MenuLowerRight, 0)),
      WardrobeButtonUi(FROM(MiscElements, WardrobeButtonUi), In(MenuLowerRight, 0)),
      OrderboardButtonUi(FROM(InventoryElements, OrderboardButtonUi), In(MenuLowerRight, 0), {},
                         ForBuilding(OrderboardDescId)),
      FishShipmentsButtonUi(FROM(InventoryElements, OrderboardButtonUi), In(MenuLowerRight, 0), {},
                            ForBuilding(FishShipmentsDescId)),
      PrivateTimedOfferButtonUi(FROM(ShopWindows, PrivateTimedOfferHUDButton), In(MenuUpperRight, 0)),
      EventTimedOfferButtonUi(FROM(ShopWindows, EventTimedOfferHUDButton), In(MenuUpperRight, 0)),
      MapQuestHudButton(FROM(TravelScreen, DailyQuestHUDButton), In(MenuLowerRight, 0)),
      DailyQuestsHudButton(FROM(SpecialElements, DailyQuestsHudButton), In(MenuLowerRight, 2)),
      MinigameHUDButton(FROM(MiscElements, MinigameHUD), In(MenuLowerRight, 0)),
      CargoboardButton(FROM(MiscElements, CargoboardButton), In(MenuLowerRight, 0)),
      FishingUi("FishingUi"),
      BuildingsPressAndHoldArrowUi(&PressAndHoldArrowTemplate),
      TutorialDialogHelpMessageUiTop(FROM(Tutorialements, TutorialDialogSmallUiTop)),
      TutorialDialogHelpMessageUiBottom(FROM(Tutorialements, TutorialDialogSmallUiBottom)),
      TutorialDialogHelpMessageUiRight(FROM(Tutorialements, TutorialDialogSmallUiRight)),
      TutorialDialogHelpMessageUiLeft(FROM(Tutorialements, TutorialDialogSmallUiLeft)),
      TutorialWorldMapUi(FROM(Tutorialements, TutorialWorldMapGiftingUi)),
      TutorialQuestLogUi(FROM(Tutorialements, TutorialQuestLogGiftingUi)),
      TutorialGameLoopOverviewUi(FROM(Tutorialements, TutorialGameLoopOverviewUi), false),
      NpcDialogUi("NpcDialogUi"),
      ParticleCacheManager(&ParticleCacheTemplate, &EffectsLayer),
      MenuUpperRight(FROM(MiscElements, MenuUpperRight), DynamicParent,
                     Order({Entry<::tolvan::CurrenciesUi>(), Entry<PrivateTimedOfferHudButton>(),
                            Entry<EventTimedOfferHudButton>()})),
      MenuLowerRight(
          FROM(MiscElements, MenuLowerRight), DynamicParent,
          Order({Entry<HudButton>(), Entry<MinigameHUD>(), Entry<MapQuestHUDButton>(),
                 Entry<OrderboardHUDButton>(FishShipmentsDescId), Entry<CargoboardButtonUi>(),
                 Entry<OrderboardHUDButton>(OrderboardDescId), Entry<::tolvan::StorageButtonUi>(),
                 Entry<::tolvan::WardrobeButtonUi>(), Entry<EmptySpaceHud>(0), Entry<::tolvan::BuildingButtonUi>()})),
      MenuUpperLeft(FROM(MiscElements, MenuUpperLeft), DynamicParent,
                    Order({Entry<::tolvan::PlayerLevelUpBarUi>(), Entry<::tolvan::FarmBuffUiHud>(),
                           Entry<::tolvan::OptionsButtonHud>(), Entry<::tolvan::OnScreenQuests>()})),
      MenuLowerLeft(FROM(MiscElements, MenuLowerLeft), DynamicParent,
                    Order({Entry<::tolvan::WorldMapButtonUi>(), Entry<::tolvan::FriendlistButtonUi>(),
                           Entry<PlayerCommunicationUiHudButton>(), Entry<::tolvan::MailBoxHUD>(),
                           Entry<::tolvan::NewsUi>()})),
      DragAndDropHandler(FROM(MiscElements, DragAndDropHandler)),
      PlacementHandler("PlacementHandler"),
      BuildingMover("BuildingMover"),
      SettingsPopup(FROM(Popups, SettingsPopup), false),
      NewsPopup("NewsPopup"),
      MailboxPopup("MailboxPopup"),
      FriendReferralUi("FriendReferralUi"),
      FriendFarmInfoUi(FROM(MiscElements, FriendFarmInfoUi)),
      EventStartedPopup("EventStartedPopup"),
      EventEndedPopup("EventEndedPopup"),
      RateMePopup(FROM(Popups, RateMePopup), false),
      BuildingMenuUi("BuildingMenuUi"),
      // The panel's own template choice, which falls back to the app package's before the
      // visual database's bundle is there.
      TooltipUi(&::tolvan::TooltipUi::PanelTemplate),
      ShopUi(FROM(ShopWindows, ShopUi), false),
      BuildingUpgradeUi("BuildingUpgradeUi"),
      ConstructionSiteRepairUi("ConstructionSiteRepairUi"),
      OptionsButtonHud(FROM(MiscElements, OptionsButtonHud), In(MenuUpperLeft, 1)),
      JournalButtonUi(FROM(MiscElements, JournalButtonUi), In(MenuLowerRight, 1)),
      RoomDecorationUi("RoomDecorationUi"),
      RoomDecorationHudButton(FROM(MiscElements, RoomDecorationUiHudButton), In(MenuLowerRight, 0)),
      ComboCookingUi("ComboCookingUi"),
      QuickTransitionUi(FROM(MiscElements, QuickTransitionUi)),
      AchievementsUi(FROM(Popups, AchievementsUi)),
      DragMenuUi(FROM(MiscElements, DragMenuUi)),
      AchievementsHudButton(FROM(MiscElements, AchievementsHudButton), In(MenuLowerRight, 1)),
      MailBoxHUD(FROM(MiscElements, MailBoxHUD), In(MenuLowerLeft, 0)),
      NewsUi(FROM(SpecialElements, NewsUi), In(MenuLowerLeft, 0)) {}

namespace {

// Null stands for an element that was not created. T has to derive from engine::Component, with
// its full definition included, or the returned pointer doesn't convert.
template <typename T>
engine::Component* Existing(const LazyUiInstance<T>& holder) {
    // The test comes first so that asking for the list never leads to a creation.
    return holder.IsCreated() ? holder.NonCreateInstance().Get() : nullptr;
}

}  // namespace

// The places are fixed and gaps stay in as null, so the caller has to skip nulls. With nothing
// created and a fade container given, the result is null everywhere except index 3. The container
// itself may be null too. An element missing from this list is not reached by code that works
// through it, so a new HUD element has to be entered here by hand.
std::vector<engine::Component*> UiCatalogue::CollectHudList(UiFadeContainer* fadeContainer) const {
    return {Existing(CurrenciesUi),
            Existing(WorldMapButtonUi),
            Existing(DirectionBubblesManagerUi),
            fadeContainer,
            Existing(PlayerStatusUi),
            Existing(OptionsButtonHud),
            Existing(StorageButtonUi),
            Existing(PlayerLevelUpBarUi),
            Existing(OnScreenQuests),
            Existing(FarmBuffUiHud),
            Existing(OrderboardButtonUi),
            Existing(FishShipmentsButtonUi),
            Existing(PrivateTimedOfferButtonUi),
            Existing(EventTimedOfferButtonUi),
            Existing(MapQuestHudButton),
            Existing(BuildingButtonUi),
            Existing(PlayerCommunicationUiBtn),
            Existing(FriendlistButtonUi),
            Existing(CargoboardButton),
            Existing(MinigameHUDButton),
            Existing(DailyQuestsHudButton),
            Existing(EventButtonUi),
            Existing(GoToMyFarmUi),
            Existing(WardrobeButtonUi),
            Existing(JournalButtonUi),
            Existing(RoomDecorationHudButton)};
}

void UiCatalogue::SortMenuContainer(LazyUiInstance<HUDMenuUi>& menu, int containerIndex) {
    // Goes through Instance(), so sorting creates a menu that isn't there yet, unlike the list
    // above. If none can be had, nothing is sorted.
    if (HUDMenuUi* created = menu.Instance().Get()) created->SortContainer(containerIndex);
}

}  // namespace tolvan
