#include "client/ClientTypes.h"

#include "avatars/SnapshotSetup.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "client/Kickstart.h"
#include "core/LocaBehavior.h"
#include "core/LocaBehaviorRichText.h"
#include "core/util/DeviceSafeArea.h"
#include "core/util/GameObjectActivator.h"
#include "core/util/IgnoreForHeightCalculation.h"
#include "net/AccountAlreadyLinkedConfirmationUi.h"
#include "net/AccountAlreadyLinkedPopupUi.h"
#include "net/AccountCardUi.h"
#include "net/GameCenterAuthentification.h"
#include "net/LoginScript.h"
#include "render/AnimationEventProxy.h"
#include "services/AnalyticsBackend.h"
#include "services/AttributionService.h"
#include "services/AudioTypes.h"
#include "services/FPSMeasure.h"
#include "services/TolvanNotificationsManager.h"
#include "ui/AnnouncementManager.h"
#include "ui/BasePopup.h"
#include "ui/BaseUi.h"
#include "ui/BaseUiElement.h"
#include "ui/BaseWindow.h"
#include "ui/BlurredImage.h"
#include "ui/BtnGameObjectToggle.h"
#include "ui/BubbleUi.h"
#include "ui/ButtonBuy.h"
#include "ui/ButtonIconTextUi.h"
#include "ui/ClickConsumer.h"
#include "ui/ConfirmPopup.h"
#include "ui/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/ConfirmPurchaseUi.h"
#include "ui/ConfirmSpendUi.h"
#include "ui/ConfirmUpgradePopup.h"
#include "ui/ConstructionBubbleUi.h"
#include "ui/ContentSizeFitterLimitedWidth.h"
#include "ui/CurrenciesUi.h"
#include "ui/DragAndDropHandler.h"
#include "ui/DragMenuUi.h"
#include "ui/DraggableFertilizeSlotUi.h"
#include "ui/DraggableToolSlotUi.h"
#include "ui/DropdownText.h"
#include "ui/EmptySpaceHud.h"
#include "ui/EnergyRefillPopupUi.h"
#include "ui/FairParticleCache.h"
#include "ui/FairParticleCacheManager.h"
#include "ui/FlyingItemUi.h"
#include "ui/HUDMenuUi.h"
#include "ui/HelpAndSupportPopup.h"
#include "ui/HudButtons.h"
#include "ui/IconTextContainer.h"
#include "ui/IconTextUi.h"
#include "ui/InOutCurveObject.h"
#include "ui/InteractionProgressBar.h"
#include "ui/IntroScreenUi.h"
#include "ui/ItemReceivedPopup.h"
#include "ui/LevelRequiredPopup.h"
#include "ui/LicensePopup.h"
#include "ui/LoadingScreenUi.h"
#include "ui/MailboxPopup.h"
#include "ui/NamePlateUi.h"
#include "ui/NewDayUi.h"
#include "ui/NewsPopup.h"
#include "ui/NotificationBadge.h"
#include "ui/NotificationPopup.h"
#include "ui/ObjDescIconText.h"
#include "ui/PanelRotation.h"
#include "ui/ParticleUi.h"
#include "ui/PlayerLevelUpBarUi.h"
#include "ui/PlayerLevelUpReworkedUi.h"
#include "ui/PlayerStatusUi.h"
#include "ui/PointerEventsTrigger.h"
#include "ui/PointerListener.h"
#include "ui/PopupHeader.h"
#include "ui/ProtocolMismatchUi.h"
#include "ui/QuickTransitionUi.h"
#include "ui/RateMePopup.h"
#include "ui/ReconnectScreenUi.h"
#include "ui/RenderToTextureUi.h"
#include "ui/ServerAnnouncementUi.h"
#include "ui/SettingsButtonUi.h"
#include "ui/SettingsTabContentUiGeneral.h"
#include "ui/SettingsTabContentUiLegal.h"
#include "ui/SettingsTabContentUiNotifications.h"
#include "ui/SettingsTabContentUiUserSettings.h"
#include "ui/SettingsUi.h"
#include "ui/ShopTabUi.h"
#include "ui/ShopUi.h"
#include "ui/SimpleAnnouncementUi.h"
#include "ui/SimpleTextPopup.h"
#include "ui/SliderRotation.h"
#include "ui/SurveyButtonUi.h"
#include "ui/TextLinkDetect.h"
#include "ui/TextMeshLinkHandler.h"
#include "ui/TextUi.h"
#include "ui/TextWarp.h"
#include "ui/ToggleAnimation.h"
#include "ui/ToggleIconColorizer.h"
#include "ui/TolvanButton.h"
#include "ui/TolvanTabUi.h"
#include "ui/TolvanText.h"
#include "ui/TooltipUi.h"
#include "ui/UiBuildingWindow.h"
#include "ui/UiFadeContainer.h"
#include "ui/UiManager.h"
#include "ui/UiParticleEffect.h"
#include "ui/VerticalLayoutWithFreeHorizontalPosition.h"
#include "ui/VisibilityListener.h"
#include "ui/VoucherPopupUi.h"
#include "ui/WithPanel.h"
#include "ui/WorldMapUi.h"
#include "ui/ZoneNameGrabberUi.h"
#include "world/DesignRecordTypes.h"
#include "world/LevelAuthoringTypes.h"
#include "world/ObjViewTypes.h"
#include "world/VisualDB.h"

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
