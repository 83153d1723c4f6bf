#pragma once

// One boat position of the cargo window: the boat with its row of crates, or the lock of a
// boat not yet unlocked. The row follows its boat's server state and plays the boat's way
// there: a filled boat leaves, a travelling one counts down with its skip price, a returning
// one arrives facing the other way with its rewards, and after collection it restarts.
// While a departure or restart plays, the gate holds the row's updates back.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Flag.h"
#include "core/events/EventSubscription.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "economy/records/Price.h"
#include "protocol/CargoEntryModule.h"
#include "protocol/CargoModule.h"

namespace tolvan {

class ButtonIconTextUi;
class CargoDesc;
class CargoEntryUi;
class CargoTimeTooltip;
class CrateTooltip;
class TolvanButton;
class TolvanText;

class CargoUi : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Image> mainBoat;
    engine::Handle<TolvanButton> mainBoatButton;
    // A CargoEntryUi crate.
    engine::Template cargoEntryPrefab;
    engine::Handle<engine::Transform> cargosParent;
    engine::Handle<engine::GameObject> levelLockState;
    engine::Handle<TolvanText> levelLockText;
    engine::Handle<engine::GameObject> purchaseLockState;
    engine::Handle<ButtonIconTextUi> purchaseButton;
    engine::Handle<engine::GameObject> timerState;
    engine::Handle<TolvanText> remainingTimeText;
    engine::Handle<ButtonIconTextUi> skipButton;

    Flag canUpdateCargo;
    std::optional<protocol::CargoModule> cargoModule;
    engine::Handle<CrateTooltip> tooltip;
    engine::Handle<CargoTimeTooltip> cargoTimeTooltip;
    std::vector<engine::Handle<CargoEntryUi>> CargoUiEntries;
    int32_t descId = -1;
    int32_t skipCost = 0;
    int64_t cargoReturnTime = 0;
    int64_t lastSecondUpdate = -1;
    bool inCooldown = false;
    bool isLocked = false;
    bool isDirectionRight = true;
    bool recallArriveAnim = false;
    int64_t cargoReturnDuration = 0;
    bool isMine = true;
    bool isJustFilled = false;
    bool isSubscribed = false;
    bool resetEntries = false;

    // Registers "Tolvan.CargoUi" and its crate (once).
    static void RegisterType();

    void Setup(const CargoDesc& cargoDesc, int32_t index);
    void SetupCargo(const protocol::CargoModule& cargo, const engine::Handle<CrateTooltip>& crateTooltip,
                    const engine::Handle<CargoTimeTooltip>& timeTooltip, int64_t returnDuration,
                    int32_t cargoTutorialDescId);
    void UpdateCargo();
    void UpdateState(protocol::CargoEntryModule::CargoState forcedState);
    void UpdateEntries();
    void CreateEntries(int32_t cargoIndex, int32_t amount);
    bool HasCrates() const;
    void SetAnimationStarted();
    void FlipCargo();
    void Arrive();
    void SkipWaiting(int32_t cargoIndex);
    void UpdateTimeAndSkipCost();
    void PurchaseCargo(const Price& unlockPrice, int32_t index);
    void HandleCargoJustFilled(const protocol::CargoModule& data);
    void HandleFriendCompletedCycle(const protocol::CargoModule& filledCargo);
    void ResetCargo();
    void OnClose();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetCrateRowShown(bool shown);
    void SetTrigger(const char* trigger);
    void PlayRestart();
    void CancelReturnNotification() const;

    int32_t tutorialDescIdOfSetup = -1;
    EventSubscription friendCompletedCycle;
    EventSubscription cargoJustFilled;
};

}  // namespace tolvan
