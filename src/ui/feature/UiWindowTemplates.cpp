#include "ui/feature/UiWindowTemplates.h"

#include "ui/bubbles/NamePlateUi.h"
#include "ui/popups/ZoneNameGrabberUi.h"
#include "ui/kernel/BlurredImage.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmPurchaseUi.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/popups/ConfirmUpgradePopup.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/popups/LevelRequiredPopup.h"
#include "ui/popups/LicensePopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/RateMePopup.h"
#include "ui/popups/SimpleAnnouncementUi.h"
#include "ui/popups/SimpleTextPopup.h"
#include "ui/popups/VoucherPopupUi.h"
#include "ui/settings/SettingsUi.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "ui/worldmap/WorldMapUi.h"

namespace tolvan {

void RegisterUiWindowTemplates() {
    UiManager::RegisterContentTemplate<NotificationPopup>("NotificationPopup");
    UiManager::RegisterContentTemplate<SimpleTextPopup>("SimpleTextPopup");
    UiManager::RegisterContentTemplate<BlurredImage>("BackgroundBlur");
    UiManager::RegisterContentTemplate<SettingsUi>("SettingsUi");
    UiManager::RegisterContentTemplate<RateMePopup>("RateMePopup");
    UiManager::RegisterContentTemplate<HelpAndSupportPopup>("HelpAndSupportPopup");
    UiManager::RegisterContentTemplate<LicensePopup>("LicensePopup");
    UiManager::RegisterContentTemplate<VoucherPopupUi>("VoucherPopupUi");
    UiManager::RegisterContentTemplate<TooltipUi>("TooltipUi");
    UiManager::RegisterContentTemplate<WorldMapUi>("WorldMapUi");
    UiManager::RegisterContentTemplate<WorldMapLevelInfoPanel>("WorldMapLevelInfoPanel");
    UiManager::RegisterContentTemplate<NamePlateUi>("NamePlateUi");
    UiManager::RegisterContentTemplate<SimpleAnnouncementUi>("SimpleAnnouncementUi");
    UiManager::RegisterContentTemplate<ZoneNameGrabberUi>("ZoneNameGrabberUi");
    UiManager::RegisterContentTemplate<ConfirmPopup>("ConfirmPopup");
    UiManager::RegisterContentTemplate<ConfirmUpgradePopup>("ConfirmUpgradePopup");
    UiManager::RegisterContentTemplate<ConfirmPurchaseUi>("ConfirmPurchaseUi");
    UiManager::RegisterContentTemplate<ConfirmSpendUi>("ConfirmSpendUi");
    UiManager::RegisterContentTemplate<ConfirmPurchaseSubstitutionPopup>("ConfirmPurchaseSubstitutionPopup");
    UiManager::RegisterContentTemplate<ItemReceivedPopup>("ItemReceivedPopup");
    UiManager::RegisterContentTemplate<LevelRequiredPopup>("LevelRequiredPopup");
}

}  // namespace tolvan
