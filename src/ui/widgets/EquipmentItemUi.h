#pragma once

// The selectable tile of the wardrobe, shop and companion grids. It shows only what its owner
// tells it; its toggle lets the tiles of one grid form a single-choice group, and taps reach
// the owner through the tile's own click event rather than the toggle's.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/events/LocalEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class NotificationBadge;
class Price;

class EquipmentItemUi : public BaseUi, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::RawImage> rawImage;
    engine::Handle<engine::Image> image;
    // Template parts the tile never drives.
    engine::Handle<engine::GameObject> purchaseTimeRoot;
    engine::Handle<TolvanText> purchaseTimeText;
    engine::Handle<engine::GameObject> favouriteMarker;
    engine::Handle<engine::GameObject> purchasePriceRoot;
    engine::Handle<TolvanText> purchasePriceText;
    engine::Handle<engine::Image> purchasePriceCurrencyImage;
    // Holds a TolvanButton, with or without a label.
    engine::Handle<engine::GameObject> purchaseButton;
    engine::Handle<engine::GameObject> notificationObject;
    // Found below notificationObject on first use.
    engine::Handle<NotificationBadge> notificationBadge;
    engine::Handle<engine::GameObject> balancingErrorMarker;
    engine::Handle<engine::GameObject> lockedRoot;
    engine::Handle<TolvanText> lockedText;
    // Its visibility is the tile's sold-out state; owned items use it too.
    engine::Handle<engine::GameObject> soldOutRoot;
    engine::Handle<TolvanText> soldOutText;
    engine::Handle<engine::GameObject> refillTimerRoot;
    engine::Handle<TolvanText> refillTimerText;
    engine::Handle<engine::GameObject> packageAmountRoot;
    engine::Handle<TolvanText> packageAmountText;
    engine::Handle<TolvanText> npcEditorItemLabel;
    engine::Handle<engine::Toggle> toggle;

    // Registers "Tolvan.EquipmentItemUi" (once).
    static void RegisterType();

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Each shows its own picture and hides the other, so only one is ever visible.
    engine::RawImage* RawImage();
    engine::Image* Image();

    void SetLocked(bool isLocked);
    void SetDisplayNotification(bool display);
    // No entries: "N/A", and the currency icon stays as it was.
    void SetPurchaseCost(bool show, const Price& price);
    // The action replaces every earlier listener of the button.
    void ShowBuyButton(bool show, std::function<void()> action, const std::optional<std::string>& text = {});
    // Without a text the overlay keeps its previous one.
    void ShowSoldOut(bool show, const std::optional<std::string>& text = {});
    bool IsSoldOut() const;
    void SetToggleGroup(engine::ToggleGroup* group);
    void SetToggleSelected(bool selected);
    void SetPackageAmount(bool visible, int32_t amount);
    // The text is written only when it changes, as the timer is set every frame.
    void SetRefillTimerLeft(bool visible, int64_t millisecondsLeft);
    void ShowBalancingError(bool show);
    void SetNpcEditorItemLabel(const std::string& text);

    LocalEvent<engine::PointerEventData*>& OnPointerClickExternalHandler() { return onPointerClickExternal; }

private:
    NotificationBadge* Badge();

    LocalEvent<engine::PointerEventData*> onPointerClickExternal;
};

}  // namespace tolvan
