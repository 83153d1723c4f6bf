#pragma once

// The head-up-display buttons and panels of features whose windows live elsewhere or do not
// exist yet. Here they are only kinds: the corner menus sort them, the HUD fades them, and
// the feature that owns the window gives a button its behaviour.

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "ui/widgets/BadgeValueChangedSignal.h"
#include "ui/kernel/BaseUi.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"
#include "ui/hud/IHudMenuItemWithUniqueId.h"
#include "ui/worldmap/WorldMapButtonUi.h"

namespace tolvan {

class NotificationBadge;
class TolvanButton;

class HudButton : public BaseUi {};
class OnScreenQuests : public BaseUi {};
class PlayerCommunicationUiHudButton : public BaseUi {};
class BuildingButtonUi : public BaseUi {};
class FriendlistButtonUi : public BaseUi {};
class GoToMyFarmUi : public BaseUi {};
class FarmBuffUiHud : public BaseUi {};
class EventButtonUi : public BaseUi {};
class StorageButtonUi : public BaseUi {};
class WardrobeButtonUi : public BaseUi {};
class PrivateTimedOfferHudButton : public BaseUi {};
class EventTimedOfferHudButton : public BaseUi {};
class MapQuestHUDButton : public BaseUi {};
class DailyQuestsHudButton : public BaseUi {};
class MinigameHUD : public BaseUi {};
class CargoboardButtonUi : public BaseUi {};
class JournalButtonUi : public BaseUi {};
class FriendFarmInfoUi : public BaseUi {};

// The orderboard and the fish-shipments buttons share a template; the building they open
// tells them apart, in the lower-right order table too.
class OrderboardHUDButton : public BaseUi, public IHudMenuItemWithUniqueId {
public:
    static constexpr bool HeldByManyHolders = true;
    int UniqueId() const override { return uiBuildingDescId; }
    int32_t uiBuildingDescId = 0;
};

// The options bubble: a tap opens it over the buttons it holds (the settings button among
// them), the next release of the pointer anywhere closes it. Its main badge adds up the
// badges of the buttons inside.
class OptionsButtonHud : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Animator> bubbleAnimator;
    engine::Handle<NotificationBadge> mainNotificationBadge;

    bool IsOpen() const { return isOpen; }
    void ToggleOpen();
    void UpdateMainNotificationBadge(BadgeValueChangedSignal signal);
    void OnClick();

    void Start() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void StartAutoClose();

    bool isOpen = false;
    engine::RoutineHandle autoClose;
};

// Registers every kind above with the type registry (once).
void RegisterHudButtonTypes();

}  // namespace tolvan
