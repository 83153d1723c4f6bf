/*
 * Drives one item tile, whose setters show or hide optional parts and fill in their texts and
 * sprites. Handles are tested before use, so a template may leave parts out. Locked, sold-out and
 * buy-button states do not exclude each other: the owner has to set each one, also when a tile is
 * reused. Clicks are passed on through onPointerClickExternal.
 */
#include "ui/widgets/EquipmentItemUi.h"

#include <memory>
#include <utility>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "economy/records/Price.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/desc/IconDesc.h"
#include "world/design/DesignDB.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void Show(const engine::Handle<TolvanText>& text, bool show) {
    if (text) text->gameObject()->SetActive(show);
}

}  // namespace

void EquipmentItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<EquipmentItemUi>("Tolvan.EquipmentItemUi")
            .Base<BaseUi>()
            .Field("rawImage", &EquipmentItemUi::rawImage)
            .Field("image", &EquipmentItemUi::image)
            .Field("purchaseTimeRoot", &EquipmentItemUi::purchaseTimeRoot)
            .Field("purchaseTimeText", &EquipmentItemUi::purchaseTimeText)
            .Field("favouriteMarker", &EquipmentItemUi::favouriteMarker)
            .Field("purchasePriceRoot", &EquipmentItemUi::purchasePriceRoot)
            .Field("purchasePriceText", &EquipmentItemUi::purchasePriceText)
            .Field("purchasePriceCurrencyImage", &EquipmentItemUi::purchasePriceCurrencyImage)
            .Field("purchaseButton", &EquipmentItemUi::purchaseButton)
            .Field("notificationObject", &EquipmentItemUi::notificationObject)
            .Field("balancingErrorMarker", &EquipmentItemUi::balancingErrorMarker)
            .Field("lockedRoot", &EquipmentItemUi::lockedRoot)
            .Field("lockedText", &EquipmentItemUi::lockedText)
            .Field("soldOutRoot", &EquipmentItemUi::soldOutRoot)
            .Field("soldOutText", &EquipmentItemUi::soldOutText)
            .Field("refillTimerRoot", &EquipmentItemUi::refillTimerRoot)
            .Field("refillTimerText", &EquipmentItemUi::refillTimerText)
            .Field("packageAmountRoot", &EquipmentItemUi::packageAmountRoot)
            .Field("packageAmountText", &EquipmentItemUi::packageAmountText)
            .Field("npcEditorItemLabel", &EquipmentItemUi::npcEditorItemLabel)
            .Field("toggle", &EquipmentItemUi::toggle);
        return true;
    }();
    (void)registered;
}

void EquipmentItemUi::Awake() {
    // Owners subscribe to the long-press tooltip and pointer-up of the trigger; a scene run on
    // its own has no tooltips to show.
    if (Game::IsGameMode()) {
        const VisualDB* visual = GetVisualDb();
        // Without a visual database the delay is 0.
        PointerEventsTrigger::AddComponentAndInit(gameObject(), visual != nullptr ? visual->TooltipDelayMillis : 0);
    }
    // Stays hidden until SetNpcEditorItemLabel gives it a text.
    Show(npcEditorItemLabel, false);
}

void EquipmentItemUi::OnPointerClick(engine::PointerEventData& eventData) {
    onPointerClickExternal.Post(&eventData);
}

// Makes the raw image the tile's picture and returns it for the caller to fill. The other image is
// hidden before the null test, so a tile without a raw image ends up showing neither, and the
// caller gets null.
engine::RawImage* EquipmentItemUi::RawImage() {
    if (image) image->gameObject()->SetActive(false);
    if (!rawImage) return nullptr;
    rawImage->gameObject()->SetActive(true);
    return rawImage.Get();
}

// The counterpart of RawImage: whichever of the two was called last decides which picture is
// visible.
engine::Image* EquipmentItemUi::Image() {
    if (rawImage) rawImage->gameObject()->SetActive(false);
    if (!image) return nullptr;
    image->gameObject()->SetActive(true);
    return image.Get();
}

void EquipmentItemUi::SetLocked(bool isLocked) {
    Show(lockedRoot, isLocked);
    if (lockedText) lockedText->SetText(Loca::GetExternal("building_menu.entry.locked"));
}

NotificationBadge* EquipmentItemUi::Badge() {
    // The badge is searched for on first need and then kept; while none is found, the next call
    // searches again.
    if (!notificationBadge && notificationObject) {
        notificationBadge = engine::Handle<NotificationBadge>(
            notificationObject->GetComponentInChildren<NotificationBadge>(true));
    }
    return notificationBadge.Get();
}

void EquipmentItemUi::SetDisplayNotification(bool display) {
    // The badge serves as a plain marker here, with 1 for on and 0 for off.
    if (NotificationBadge* badge = Badge()) badge->SetValue(display ? 1 : 0);
}

void EquipmentItemUi::SetPurchaseCost(bool show, const Price& price) {
    Show(purchasePriceRoot, show);
    // An empty price replaces only the text; the currency image keeps its sprite.
    if (price.entries.empty()) {
        if (purchasePriceText) purchasePriceText->SetText("N/A");
        return;
    }
    // Only the first entry is shown, so a price of 50 of one resource and 10 of another reads
    // "50". Text and icon are filled in even when show is false.
    const DescAmount& first = price.entries.front();
    if (purchasePriceText) purchasePriceText->SetText(std::to_string(first.amount));
    DesignDB* designDb = GetDesignDb();
    const std::shared_ptr<IconDesc> icon = designDb != nullptr ? designDb->GetById<IconDesc>(first.descId) : nullptr;
    // If the database or the icon entry is missing, the previous sprite stays beside the new
    // amount.
    if (purchasePriceCurrencyImage && icon) purchasePriceCurrencyImage->SetSprite(icon->Icon);
}

// Sets visibility, label and action together. The action is replaced on hiding too, so showing the
// button again needs the action passed once more.
void EquipmentItemUi::ShowBuyButton(bool show, std::function<void()> action, const std::optional<std::string>& text) {
    Show(purchaseButton, show);
    if (!purchaseButton) return;
    auto* button = purchaseButton->GetComponent<TolvanButton>();
    if (button == nullptr) return;
    if (text) {
        // The button's own text component is preferred; the search below its object is the
        // fallback. A call without text leaves the label as it was.
        TolvanText* label = button->TextComponent ? button->TextComponent.Get()
                                                  : purchaseButton->GetComponentInChildren<TolvanText>(true);
        if (label != nullptr) label->SetText(*text);
    }
    // Old listeners go first, so a click on a reused tile runs just the latest action.
    button->RemoveAllListeners();
    button->AddListener(Delegate<>([action = std::move(action)] {
        // Calling an empty std::function would throw, so a button given no action ignores the
        // click here.
        if (action) action();
    }));
}

void EquipmentItemUi::ShowSoldOut(bool show, const std::optional<std::string>& text) {
    Show(soldOutRoot, show);
    // Without a text the label keeps its last one.
    if (text && soldOutText) soldOutText->SetText(*text);
}

bool EquipmentItemUi::IsSoldOut() const {
    // The root's own active flag is the only record of this state. It is read without regard to
    // parents, so a sold-out tile in a closed window still counts; a tile without the root is
    // never sold out.
    return soldOutRoot && soldOutRoot->activeSelf();
}

void EquipmentItemUi::SetToggleGroup(engine::ToggleGroup* group) {
    // A null group is ignored, so this call cannot take a toggle out of its group.
    if (!toggle || group == nullptr) return;
    group->RegisterToggle(toggle.Get());
    toggle->SetGroup(group);
}

void EquipmentItemUi::SetToggleSelected(bool selected) {
    if (toggle) toggle->SetIsOn(selected);
}

void EquipmentItemUi::SetPackageAmount(bool visible, int32_t amount) {
    Show(packageAmountRoot, visible);
    if (packageAmountText) packageAmountText->SetText(std::to_string(amount));
}

void EquipmentItemUi::SetRefillTimerLeft(bool visible, int64_t millisecondsLeft) {
    Show(refillTimerRoot, visible);
    // A hidden timer skips the formatting.
    if (!visible || !refillTimerText) return;
    std::string shown = TimeFormatter::FormatTimeString(millisecondsLeft, true);
    // Compared first, so that frequent calls set the text only when the visible string changes.
    if (shown != refillTimerText->text()) refillTimerText->SetText(std::move(shown));
}

void EquipmentItemUi::ShowBalancingError(bool show) {
    Show(balancingErrorMarker, show);
}

void EquipmentItemUi::SetNpcEditorItemLabel(const std::string& text) {
    if (!npcEditorItemLabel) return;
    // Undoes the hiding done in Awake, even for an empty text.
    Show(npcEditorItemLabel, true);
    npcEditorItemLabel->SetText(text);
}

}  // namespace tolvan
