/*
 * Registers the announcements, popups, full screens and settings windows with the type registry,
 * in one run of RegisterType calls. RegisterUi adds this list last of its three, after the kernel
 * and display lists. Registering a type here does not open anything: the windows are opened
 * elsewhere, through UiManager or through hooks that RegisterUi installs.
 */
#include "ui/feature/UiComponentTypes.h"

#include "ui/popups/BackpackInventoryItemReceivedNotifierUi.h"
#include "ui/popups/AnnouncementManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmPurchaseUi.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/popups/ConfirmUpgradePopup.h"
#include "ui/popups/HelpAndSupportPopup.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/popups/LevelRequiredPopup.h"
#include "ui/popups/LicensePopup.h"
#include "ui/popups/NewDayUi.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/RateMePopup.h"
#include "ui/popups/ServerAnnouncementUi.h"
#include "ui/popups/FriendInviteAnnouncementUi.h"
#include "ui/popups/GiftReceivedPopup.h"
#include "ui/popups/PlayerHighlightSlimUi.h"
#include "ui/popups/SimpleAnnouncementUi.h"
#include "ui/popups/StorageFullAnnouncementUi.h"
#include "ui/popups/ToolLevelTooLowAnnouncementUi.h"
#include "ui/popups/AchievementAnnouncementUi.h"
#include "ui/popups/LevelupAnnouncementUi.h"
#include "ui/popups/PlayerLevelTooLowAnnouncementUi.h"
#include "ui/popups/SimpleTextPopup.h"
#include "ui/popups/VoucherPopupUi.h"
#include "ui/screens/CinematicBehavior.h"
#include "ui/screens/IntroScreenUi.h"
#include "ui/screens/LoadingScreenUi.h"
#include "ui/screens/ProtocolMismatchUi.h"
#include "ui/screens/QuickTransitionUi.h"
#include "ui/screens/ReconnectScreenUi.h"
#include "ui/settings/SettingsTabContentUiGeneral.h"
#include "ui/settings/SettingsTabContentUiLegal.h"
#include "ui/settings/SettingsTabContentUiNotifications.h"
#include "ui/settings/SettingsTabContentUiUserSettings.h"
#include "ui/settings/SettingsUi.h"

namespace tolvan {

void RegisterUiWindowTypes() {
    AnnouncementManager::RegisterType();
    ServerAnnouncementUi::RegisterType();
    SimpleAnnouncementUi::RegisterType();
    // The friend list reaches this popup through a function pointer that RegisterUi sets to
    // ShowMaxFriendsReached, so the list's code need not know the popup's type.
    FriendInviteAnnouncementUi::RegisterType();
    // Claimed gifts arrive here through the EnqueueGiftPopup hook, which RegisterUi fills in.
    GiftReceivedPopup::RegisterType();
    PlayerHighlightSlimUi::RegisterType();
    ToolLevelTooLowAnnouncementUi::RegisterType();
    AchievementAnnouncementUi::RegisterType();
    LevelupAnnouncementUi::RegisterType();
    PlayerLevelTooLowAnnouncementUi::RegisterType();
    BackpackInventoryItemReceivedNotifierUi::RegisterType();
    StorageFullAnnouncementUi::RegisterType();
    // AppleGameCenterButton opens this popup by type when a sign-in fails.
    NotificationPopup::RegisterType();
    // Its template is registered by name in RegisterUiWindowTemplates, because the visual database
    // has no field for this kind.
    SimpleTextPopup::RegisterType();
    ConfirmPopup::RegisterType();
    ConfirmUpgradePopup::RegisterType();
    ConfirmPurchaseUi::RegisterType();
    ConfirmSpendUi::RegisterType();
    ConfirmPurchaseSubstitutionPopup::RegisterType();
    // The tutorial's first companion is shown with this popup, through the opener that RegisterUi
    // installs.
    ItemReceivedPopup::RegisterType();
    LevelRequiredPopup::RegisterType();
    NewDayUi::RegisterType();
    QuickTransitionUi::RegisterType();
    // The settings window is registered next to its four tab contents, which are component types
    // of their own and each need a call.
    SettingsUi::RegisterType();
    SettingsTabContentUiGeneral::RegisterType();
    SettingsTabContentUiNotifications::RegisterType();
    SettingsTabContentUiLegal::RegisterType();
    SettingsTabContentUiUserSettings::RegisterType();
    VoucherPopupUi::RegisterType();
    RateMePopup::RegisterType();
    HelpAndSupportPopup::RegisterType();
    LicensePopup::RegisterType();
    IntroScreenUi::RegisterType();
    CinematicBehavior::RegisterType();
    LoadingScreenUi::RegisterType();
    ReconnectScreenUi::RegisterType();
    ProtocolMismatchUi::RegisterType();
}

}  // namespace tolvan
