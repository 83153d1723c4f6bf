#pragma once

// One crate of a boat row: the goods and amount it asks for while empty, its closed lid once
// filled (with the helping friend's portrait when a friend filled it), or its reward once the
// boat is back. Tapping an empty crate opens the crate panel; sweeping a finger over returned
// crates collects them, each once until the server answers.

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/EventSubscription.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "protocol/CargoEntryModule.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan::engine {
class RectTransform;
}

namespace tolvan {

class CargoTimeTooltip;
class CrateTooltip;
class StorageFullBubbleUi;
class TolvanButton;
class TolvanText;

class CargoEntryUi : public BaseUi, public engine::IPointerEnterHandler {
public:
    using CargoState = protocol::CargoEntryModule::CargoState;

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> emptyState;
    engine::Handle<engine::GameObject> filledState;
    engine::Handle<engine::Image> rewardReadyIcon;
    engine::Handle<TolvanText> rewardReadyText;
    engine::Handle<engine::Image> requirementImage;
    engine::Handle<TolvanText> requirementAmount;
    engine::Handle<engine::Image> crateImage;
    engine::Handle<engine::Image> crateFilledImage;
    engine::Handle<engine::Image> friendHelpPortrait;
    engine::Handle<engine::GameObject> checkmarkImage;
    engine::SpriteRef normalCrate;
    engine::SpriteRef askedForHelpCrate;
    std::string missingAmountTextMaterial;
    std::string availableAmountTextMaterial;

    std::optional<protocol::CargoEntryModule> currentState;
    engine::Handle<StorageFullBubbleUi> storageFullBubbleUi;
    int32_t cargoIndex = 0;
    int32_t entryIndex = 0;
    bool collected = false;

    // Registers "Tolvan.CargoEntryUi" (once).
    static void RegisterType();
    // The crate's tutorial name.
    std::string UiIdentifier() const;
    // The board on show is the player's own.
    static bool IsMine();

    void UpdateEntry(const protocol::CargoEntryModule& newState, const engine::Handle<CrateTooltip>& tooltip,
                     const engine::Handle<CargoTimeTooltip>& cargoTimeTooltip, bool canAskForHelp);
    void UpdateState(CargoState newState);
    const std::optional<protocol::CargoEntryModule>& GetCurrentState() const { return currentState; }
    void OnFillSlotClick(const DescAmount& descAmount);
    void OnFillSlot(bool substituteWithGems);
    void OnAskForHelpClick();
    static bool IsInventoryFull(int32_t descId);
    bool ShouldShowStorageBubble(const protocol::CargoEntryModule& state) const;
    void UpdateStorageBubble(const protocol::CargoEntryModule& state);
    // The crate row turns with its boat; the reward stays readable.
    void FlipBoat(bool toRight);
    void SetCargoIndexAndEntryIndex(int32_t cargo, int32_t entry);
    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnTap();
    void SetTapHandler();
    void RemoveTapHandlers();
    void SetCrateSprites(const engine::SpriteRef& sprite);

    bool tappable = false;
    engine::Handle<CrateTooltip> crateTooltip;
    engine::Handle<CargoTimeTooltip> timeTooltip;
    bool askForHelpAllowed = true;
    EventSubscription storageChanged;
};

}  // namespace tolvan
