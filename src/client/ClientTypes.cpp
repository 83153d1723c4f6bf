#include "client/ClientTypes.h"

#include "avatars/SnapshotSetup.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "client/Kickstart.h"
#include "core/LocaBehavior.h"
#include "core/LocaBehaviorRichText.h"
#include "core/util/DeviceSafeArea.h"
#include "core/util/GameObjectActivator.h"
#include "core/util/IgnoreForHeightCalculation.h"
#include "net/ui/AccountAlreadyLinkedConfirmationUi.h"
#include "net/ui/AccountAlreadyLinkedPopupUi.h"
#include "net/ui/AccountCardUi.h"
#include "net/GameCenterAuthentification.h"
#include "net/LoginScript.h"
#include "render/AnimationEventProxy.h"
#include "services/AnalyticsBackend.h"
#include "services/AttributionService.h"
#include "services/AudioTypes.h"
#include "services/FPSMeasure.h"
#include "services/TolvanNotificationsManager.h"
#include "ui/popups/AnnouncementManager.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/BlurredImage.h"
#include "ui/widgets/BtnGameObjectToggle.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/ButtonIconTextUi.h"
#include "ui/kernel/ClickConsumer.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmPurchaseUi.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/popups/ConfirmUpgradePopup.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/widgets/ContentSizeFitterLimitedWidth.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableFertilizeSlotUi.h"
#include "ui/drag/DraggableToolSlotUi.h"
#include "ui/widgets/DropdownText.h"
#include "ui/hud/EmptySpaceHud.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "ui/icons/FairParticleCache.h"
#include "ui/icons/FairParticleCacheManager.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/hud/HudButtonTypes.h"
#include "ui/widgets/IconTextContainer.h"
#include "ui/widgets/IconTextUi.h"
#include "ui/widgets/InOutCurveObject.h"
#include "ui/bubbles/InteractionProgressBar.h"
#include "ui/screens/IntroScreenUi.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/popups/LevelRequiredPopup.h"
#include "ui/popups/LicensePopup.h"
#include "ui/screens/LoadingScreenUi.h"
#include "social/ui/MailboxPopup.h"
#include "ui/bubbles/NamePlateUi.h"
#include "ui/popups/NewDayUi.h"
#include "social/ui/NewsPopup.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/widgets/ObjDescIconText.h"
#include "ui/widgets/PanelRotation.h"
#include "ui/icons/ParticleUi.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "ui/hud/PlayerStatusUi.h"
#include "ui/widgets/PointerEventsTrigger.h"
#include "ui/widgets/PointerListener.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/screens/ProtocolMismatchUi.h"
#include "ui/screens/QuickTransitionUi.h"
#include "ui/popups/RateMePopup.h"
#include "ui/screens/ReconnectScreenUi.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/popups/ServerAnnouncementUi.h"
#include "ui/hud/SettingsButtonUi.h"
#include "ui/settings/SettingsTabContentUiGeneral.h"
#include "ui/settings/SettingsTabContentUiLegal.h"
#include "ui/settings/SettingsTabContentUiNotifications.h"
#include "ui/settings/SettingsTabContentUiUserSettings.h"
#include "ui/settings/SettingsUi.h"
#include "economy/ui/ShopTabUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/popups/SimpleAnnouncementUi.h"
#include "ui/popups/SimpleTextPopup.h"
#include "ui/widgets/SliderRotation.h"
#include "ui/hud/SurveyButtonUi.h"
#include "ui/widgets/TextLinkDetect.h"
#include "ui/widgets/TextMeshLinkHandler.h"
#include "ui/widgets/TextUi.h"
#include "ui/widgets/TextWarp.h"
#include "ui/widgets/ToggleAnimation.h"
#include "ui/widgets/ToggleIconColorizer.h"
#include "ui/widgets/TolvanButton.h"
#include "ui/kernel/TolvanTabUi.h"
#include "ui/widgets/TolvanText.h"
#include "ui/tooltips/TooltipUi.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"
#include "ui/icons/UiParticleEffect.h"
#include "ui/widgets/VerticalLayoutWithFreeHorizontalPosition.h"
#include "ui/widgets/VisibilityListener.h"
#include "ui/popups/VoucherPopupUi.h"
#include "ui/kernel/WithPanel.h"
#include "ui/worldmap/WorldMapUi.h"
#include "ui/hud/ZoneNameGrabberUi.h"
#include "world/design/DesignRecordTypes.h"
#include "world/scene/LevelAuthoringTypes.h"
#include "world/views/ObjViewTypes.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The head-up display's elements.
void RegisterHudTypes() {
    HUDMenuUi::RegisterType();
    EmptySpaceHud::RegisterType();
    RegisterHudButtonTypes();
    CurrenciesUi::RegisterType();
    PlayerStatusUi::RegisterType();
    PlayerLevelUpBarUi::RegisterType();
    NotificationBadge::RegisterType();
    UiFadeContainer::RegisterType();
}

}  // namespace

void RegisterClientTypes() {
    RegisterDesignRecordTypes();
    RegisterLevelAuthoringTypes();
    Kickstart::RegisterType();
    LocaBehavior::RegisterType();
    LocaBehaviorRichText::RegisterType();
    GameObjectActivator::RegisterType();
    IgnoreForHeightCalculation::RegisterType();
    DeviceSafeArea::RegisterType();
    BaseUi::RegisterType();
    UiManager::RegisterType();
    RegisterHudTypes();
    TolvanText::RegisterType();
    TolvanButton::RegisterType();
    PopupHeader::RegisterType();
    BaseUiElement::RegisterType();
    BaseWindow::RegisterType();
    BasePopup::RegisterType();
    UiBuildingWindow::RegisterType();
    WithPanel::RegisterType();
    BlurredImage::RegisterType();
    TolvanTabUi::RegisterType();
    ShopTabUi::RegisterType();
    PointerEventsTrigger::RegisterType();
    PointerListener::RegisterType();
    VisibilityListener::RegisterType();
    ClickConsumer::RegisterType();
    TextMeshLinkHandler::RegisterType();
    TextLinkDetect::RegisterType();
    SnapshotSetup::RegisterType();
    ContentSizeFitterLimitedWidth::RegisterType();
    VerticalLayoutWithFreeHorizontalPosition::RegisterType();
    PanelRotation::RegisterType();
    SliderRotation::RegisterType();
    TooltipUi::RegisterType();
    WorldMapUi::RegisterType();
    FlyingItemUi::RegisterType();
    AnnouncementManager::RegisterType();
    ServerAnnouncementUi::RegisterType();
    SimpleAnnouncementUi::RegisterType();
    ZoneNameGrabberUi::RegisterType();
    PlayerLevelUpReworkedUi::RegisterType();
    ParticleUi::RegisterType();
    UiParticleEffect::RegisterType();
    FairParticleCache::RegisterType();
    FairParticleCacheManager::RegisterType();
    IconTextUi::RegisterType();
    IconTextContainer::RegisterType();
    ObjDescIconText::RegisterType();
    ButtonIconTextUi::RegisterType();
    TextUi::RegisterType();
    DropdownText::RegisterType();
    ToggleIconColorizer::RegisterType();
    ToggleAnimation::RegisterType();
    BtnGameObjectToggle::RegisterType();
    InOutCurveObject::RegisterType();
    RenderToTextureUi::RegisterType();
    TextWarp::RegisterType();
    InteractionProgressBar::RegisterType();
    NamePlateUi::RegisterType();
    BubbleUi::RegisterType();
    ConstructionBubbleUi::RegisterType();
    NotificationPopup::RegisterType();
    SimpleTextPopup::RegisterType();
    ButtonBuy::RegisterType();
    ConfirmPopup::RegisterType();
    ConfirmUpgradePopup::RegisterType();
    ConfirmPurchaseUi::RegisterType();
    ConfirmSpendUi::RegisterType();
    ConfirmPurchaseSubstitutionPopup::RegisterType();
    ItemReceivedPopup::RegisterType();
    ShopUi::RegisterType();
    EnergyRefillPopupUi::RegisterType();
    LevelRequiredPopup::RegisterType();
    NewDayUi::RegisterType();
    QuickTransitionUi::RegisterType();
    AnimationEventProxy::RegisterType();
    SimpleWorldTextMessage::RegisterType();
    AccountCardUi::RegisterType();
    AccountAlreadyLinkedPopupUi::RegisterType();
    AccountAlreadyLinkedConfirmationUi::RegisterType();
    GameCenterAuthentification::RegisterType();
    SettingsUi::RegisterType();
    SettingsTabContentUiGeneral::RegisterType();
    SettingsTabContentUiNotifications::RegisterType();
    SettingsTabContentUiLegal::RegisterType();
    SettingsTabContentUiUserSettings::RegisterType();
    SettingsButtonUi::RegisterType();
    SurveyButtonUi::RegisterType();
    VoucherPopupUi::RegisterType();
    NewsPopup::RegisterType();
    MailboxPopup::RegisterType();
    RateMePopup::RegisterType();
    HelpAndSupportPopup::RegisterType();
    LicensePopup::RegisterType();
    IntroScreenUi::RegisterType();
    LoadingScreenUi::RegisterType();
    ReconnectScreenUi::RegisterType();
    ProtocolMismatchUi::RegisterType();
    LoginScript::RegisterType();
    RegisterObjectViewTypes();
    RegisterAudioAssetTypes();
    VisualDB::RegisterTypes();
    AnalyticsBackend::RegisterType();
    TolvanNotificationsManager::RegisterType();
    FPSMeasure::RegisterType();
    AttributionService::RegisterType();
    DragMenuUi::RegisterType();
    DragAndDropHandler::RegisterType();
    DraggableToolSlotUi::RegisterType();
    DraggableFertilizeSlotUi::RegisterType();
}

}  // namespace tolvan
