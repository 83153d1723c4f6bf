/*
 * Makes the component types that appear over the running game known to the type registry, by
 * calling their registration functions in one pass. RegisterUi hands this function to the feature
 * registry by pointer, after the kernel list and before the window list. A new component of this
 * kind needs its header and its call added here, unless another registration function already
 * covers it.
 */
#include "ui/feature/UiComponentTypes.h"

#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/bubbles/InteractionProgressBar.h"
#include "ui/bubbles/BubbleRepairToolUi.h"
#include "ui/bubbles/WidgetEnergyBubbleUi.h"
#include "ui/bubbles/NamePlateUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableFertilizeSlotUi.h"
#include "ui/drag/DraggableFlexibleInteractionUi.h"
#include "ui/drag/DraggableItemSlotUi.h"
#include "ui/drag/DraggableRecipeSlotUi.h"
#include "ui/drag/DraggableToolSlotUi.h"
#include "ui/drag/SelectableItemSlotUi.h"
#include "ui/drag/SwipeTarget.h"
#include "ui/drag/DraggableCropCycleSlotUi.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/EmptySpaceHud.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/hud/HudSidebarLeft.h"
#include "ui/hud/SidebarButton.h"
#include "ui/hud/HudButtonTypes.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/settings/SettingsButtonUi.h"
#include "ui/hud/SurveyButtonUi.h"
#include "ui/popups/ZoneNameGrabberUi.h"
#include "ui/icons/FairParticleCache.h"
#include "ui/icons/FairParticleCacheManager.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/icons/AdvancedParticleUi.h"
#include "ui/icons/ParticleUi.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/icons/UiParticleEffect.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/tooltips/TooltipGiftboxEntryUi.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/ItemSlotPreviewUi.h"
#include "ui/widgets/ItemSlotPurchaseOverlayUi.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/worldmap/WorldMapUi.h"

namespace tolvan {

void RegisterUiHudTypes() {
    HUDMenuUi::RegisterType();
    HudSidebarLeft::RegisterType();
    SidebarButton::RegisterType();
    EmptySpaceHud::RegisterType();
    RegisterHudButtonTypes();
    CurrenciesUi::RegisterType();
    PlayerStatusUi::RegisterType();
    // BuildingButtonUi::RegisterType calls this as well, to have the badge type registered before
    // the button that holds a badge field.
    NotificationBadge::RegisterType();
    ItemSlotPreviewUi::RegisterType();
    ItemSlotPurchaseOverlayUi::RegisterType();
    // The class lives in the kernel folder but is registered here; the kernel list does not name
    // it.
    UiFadeContainer::RegisterType();
    TooltipUi::RegisterType();
    TooltipGiftboxEntryUi::RegisterType();
    WorldMapUi::RegisterType();
    FlyingItemUi::RegisterType();
    ZoneNameGrabberUi::RegisterType();
    ParticleUi::RegisterType();
    AdvancedParticleUi::RegisterType();
    UiParticleEffect::RegisterType();
    FairParticleCache::RegisterType();
    FairParticleCacheManager::RegisterType();
    RenderToTextureUi::RegisterType();
    InteractionProgressBar::RegisterType();
    WidgetEnergyBubbleUi::RegisterType();
    BubbleRepairToolUi::RegisterType();
    // This covers the type; its content template is added separately, by
    // RegisterUiWindowTemplates.
    NamePlateUi::RegisterType();
    BubbleUi::RegisterType();
    ConstructionBubbleUi::RegisterType();
    SettingsButtonUi::RegisterType();
    SurveyButtonUi::RegisterType();
    DragMenuUi::RegisterType();
    DragAndDropHandler::RegisterType();
    // SwipeTarget has no run-once static like the one in SelectableItemSlotUi, so a second call
    // would register the type again.
    SwipeTarget::RegisterType();
    DraggableToolSlotUi::RegisterType();
    DraggableCropCycleSlotUi::RegisterType();
    DraggableFertilizeSlotUi::RegisterType();
    DraggableItemSlotUi::RegisterType();
    DraggableRecipeSlotUi::RegisterType();
    DraggableFlexibleInteractionUi::RegisterType();
    // The slot names BaseUi as its base but does not register it. That happens in the kernel list,
    // which RegisterUi adds ahead of this one.
    SelectableItemSlotUi::RegisterType();
}

}  // namespace tolvan
