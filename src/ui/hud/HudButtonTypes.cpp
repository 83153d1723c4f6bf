/*
 * Gathers the registration of the head-up display's element kinds into one call. The work sits in
 * the initialiser of a local static, which the language runs once even when several threads call
 * together; later calls skip it. Each kind describes itself in its own RegisterType, and a new
 * kind must be added to this list to be registered by the call.
 */
#include "ui/hud/HudButtonTypes.h"

#include "ui/bubbles/DirectionBubblesManagerUi.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/CargoboardButtonUi.h"
#include "ui/hud/DailyQuestsHudButton.h"
#include "ui/hud/EventButtonUi.h"
#include "ui/hud/EventTimedOfferHudButton.h"
#include "ui/hud/FarmBuffUiHud.h"
#include "ui/hud/FriendFarmInfoUi.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/hud/GoToMyFarmUi.h"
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
#include "ui/hud/PrivateTimedOfferHudButton.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/hud/TapHudButton.h"
#include "ui/hud/WardrobeButtonUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/worldmap/WorldMapButtonUi.h"

namespace tolvan {

void RegisterHudButtonTypes() {
    // No RegisterType below may call back into this function: re-entering a local static's
    // initialiser is undefined.
    static const bool registered = [] {
        // HudButton calls this and the next one again, so both must bear repeated calls.
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        HudButton::RegisterType();
        TapHudButton::RegisterType();
        WorldMapButtonUi::RegisterType();
        OnScreenQuests::RegisterType();
        PlayerCommunicationUiHudButton::RegisterType();
        BuildingButtonUi::RegisterType();
        FriendlistButtonUi::RegisterType();
        GoToMyFarmUi::RegisterType();
        FarmBuffUiHud::RegisterType();
        EventButtonUi::RegisterType();
        StorageButtonUi::RegisterType();
        WardrobeButtonUi::RegisterType();
        PrivateTimedOfferHudButton::RegisterType();
        EventTimedOfferHudButton::RegisterType();
        MapQuestHUDButton::RegisterType();
        DailyQuestsHudButton::RegisterType();
        MinigameHUD::RegisterType();
        CargoboardButtonUi::RegisterType();
        // Registers its base TapHudButton itself as well, so it does not depend on the earlier
        // line.
        JournalButtonUi::RegisterType();
        FriendFarmInfoUi::RegisterType();
        DirectionBubblesManagerUi::RegisterType();
        OrderboardHUDButton::RegisterType();
        OptionsButtonHud::RegisterType();
        MailBoxHUD::RegisterType();
        NewsUi::RegisterType();
        // The value carries no meaning; it gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
