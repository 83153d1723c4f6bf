#pragma once

// The cooking station's window: ingredients dragged from the drag menu go into its slots,
// and the server decides what dish comes out. A combination of dishes found before is
// recognised ahead and shown as the expected result. It follows every state the server
// sends for its station: cooking (slots locked, the cooking animation, the time left and
// its skip price), out of attempts until their cool-down ends, the finished dish waiting in
// the result popup, or free to cook again.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "minigames/ui/AttemptsArea.h"
#include "minigames/ui/ComboBook.h"
#include "minigames/ui/ResultPopup.h"
#include "minigames/ui/Slot.h"
#include "minigames/ui/StatusMessage.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/ButtonBuy.h"
#include "world/records/ComboDesc.h"

namespace tolvan {

class DragMenuUi;
class UiBuildingDesc;

class ComboMinigameUi : public UiBuildingWindow {
public:
    static constexpr const char* DragMenuSaveSlot = "comboMinigames";
    static constexpr int32_t CookingMinigameDescId = 380001;
    static constexpr int32_t CookingContextTutorialDescId = 370028;
    static constexpr int32_t PremiumCurrencyDescId = 50002;

    engine::Handle<engine::Animator> comboAnimator;
    std::vector<engine::Handle<engine::Image>> comboAnimationIngredients;
    engine::Handle<engine::Animator> expectedResultAnimator;
    engine::Handle<engine::Image> expectedResultImage;
    engine::SpriteRef unknownResultSprite;
    engine::Handle<TolvanButton> startComboButton;
    engine::Handle<ButtonBuy> skipComboCooldownButton;
    engine::Template resultPopupPrefab;
    engine::Handle<AttemptsArea> attemptsArea;
    engine::Handle<StatusMessage> statusMessage;
    std::vector<engine::Handle<Slot>> slots;
    engine::Handle<PopupHeader> popupHeader;
    engine::Handle<engine::GameObject> cooldownState;
    engine::Handle<engine::GameObject> availableState;
    engine::Handle<engine::GameObject> contentWindow;
    engine::Handle<TolvanButton> comboBookButton;
    engine::Handle<ComboBook> comboBook;

    // The station's state shown.
    std::optional<protocol::ComboMinigameResponseModule> currentState;
    engine::Handle<ResultPopup> resultPopup;
    engine::Handle<DragMenuUi> dragMenu;
    std::shared_ptr<const ComboMinigameDesc> desc;
    bool wasComboCooldownState = false;
    bool isOnCooldown = false;
    // Premium currency.
    int32_t skipCost = 0;
    // Server seconds.
    int64_t lastSecondUpdate = 0;
    bool initialized = false;

    // Registers "Tolvan.ComboMinigameUi" and its parts (once).
    static void RegisterType();
    // The window manager's cooking window for a building whose UI desc is a combo
    // minigame; null for any other building.
    static BaseWindow* WindowOfBuilding(const UiBuildingDesc& building);

    void Open() override;
    void Close() override;
    bool Initialize();
    void RefreshUi();
    void OnIngredientsChanged();
    void OnClickConfirmIngredients();
    void SendTryComboRequest();
    void SkipWaiting();
    // Per frame while on a cool-down.
    void UpdateTimeAndSkipCost();
    void SetupDragMenu();
    void UpdateDragMenu(bool show);
    void SetupComboAnimator(bool isOnComboCooldown);
    void ShowResultPopup(const ComboDesc& comboDesc, bool isNewDiscovery);
    bool IsKnownCombo(const ComboDesc& expectedResult) const;
    int32_t GetContextTutorialDescId() const;
    // The desc ids of the filled slots, in slot order.
    std::vector<int32_t> UsingIngredients() const;
    void HandleComboMinigamesUpdate(const protocol::ComboMinigameResponseModule* data);

    void Update() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void AddListeners();
    void OpenComboBook();
    void ShowSlotIngredients();
    void ShowExpectedResult(int32_t expectedComboDescId);
    bool IsComboBookShown() const;

    bool listenersAdded = false;
};

}  // namespace tolvan
