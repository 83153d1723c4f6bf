/*
 * Shows a price as rows of amounts and runs a stored action when the player can pay it. The rows
 * are built from `price`, which must be set before UpdateRequirements; while the popup is
 * subscribed, each currency update rebuilds them and the state of the OK button. Opening saves the
 * currency bar's prices before lending its own, and closing hands the saved ones back. Taps end in
 * the virtual Confirm and Cancel, so a derived popup can change what OK does and keep the rest.
 */
#include "ui/popups/ConfirmPurchaseBasePopup.h"

#include <utility>

#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/ConfirmSpendItemUi.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/kernel/LockManager.h"
#include "ui/popups/NotificationPopup.h"
#include "economy/ui/ShopUi.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

constexpr float CurrencyUiRestoreSeconds = 4.0f;
constexpr float FriendsFarmFadeSpeed = 0.3f;

// Null without a UI manager, so callers test the result before using the bar.
CurrenciesUi* CurrencyBar() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().CurrenciesUi.NonCreateInstance().Get() : nullptr;
}

// False while no level exists, which leaves the bar's fade state alone there.
bool OnFriendsFarm() {
    SceneView* level = Game::GameLevel().Get();
    return level != nullptr && level->IsFriendsFarm();
}

void FadeCurrencyBar(bool in) {
    UiManager* ui = Game::UI().Get();
    CurrenciesUi* bar = CurrencyBar();
    if (ui != nullptr && bar != nullptr) ui->ToggleFadeUi(bar, in, FriendsFarmFadeSpeed);
}

// An animator without the Appear parameter is skipped, as is an empty handle.
void PlayAppear(const engine::Handle<engine::Animator>& animator) {
    if (animator && animator->HasParameter(AnimHashes::Appear)) animator->SetTrigger(AnimHashes::Appear);
}

void PostInteracted(const std::string& identifier) {
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(identifier);
}

}  // namespace

// Besides the actions, the price, rows, saved bar prices, tooltip and animators are left out and
// start empty. OnCreate finds the tooltip and animators again for the new popup.
ConfirmPurchaseBasePopup::ConfirmPurchaseBasePopup(const ConfirmPurchaseBasePopup& other)
    : BasePopup(other),
      missingItemPrototype(other.missingItemPrototype),
      header(other.header),
      messageText(other.messageText),
      cancelButton(other.cancelButton),
      okButton(other.okButton),
      currenciesRoot(other.currenciesRoot),
      showCurrencyUi(other.showCurrencyUi),
      canSkipWithGems(other.canSkipWithGems) {}

// Unlike the constructor, this leaves the target's own price, rows and actions in place. A new
// template field has to be added in both.
ConfirmPurchaseBasePopup& ConfirmPurchaseBasePopup::operator=(const ConfirmPurchaseBasePopup& other) {
    if (this == &other) return *this;
    BasePopup::operator=(other);
    missingItemPrototype = other.missingItemPrototype;
    header = other.header;
    messageText = other.messageText;
    cancelButton = other.cancelButton;
    okButton = other.okButton;
    currenciesRoot = other.currenciesRoot;
    showCurrencyUi = other.showCurrencyUi;
    canSkipWithGems = other.canSkipWithGems;
    return *this;
}

void ConfirmPurchaseBasePopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        ConfirmSpendItemUi::RegisterType();
        engine::TypeRegistry::Register<ConfirmPurchaseBasePopup>("Tolvan.ConfirmPurchaseBasePopup")
            .Base<BasePopup>()
            .Field("missingItemPrototype", &ConfirmPurchaseBasePopup::missingItemPrototype)
            .Field("header", &ConfirmPurchaseBasePopup::header)
            .Field("messageText", &ConfirmPurchaseBasePopup::messageText)
            .Field("cancelButton", &ConfirmPurchaseBasePopup::cancelButton)
            .Field("okButton", &ConfirmPurchaseBasePopup::okButton)
            .Field("currenciesRoot", &ConfirmPurchaseBasePopup::currenciesRoot);
        return true;
    }();
    (void)registered;
}

// White stands in without a visual database, so rows still get a colour; MissingAmountColor falls
// back to red in the same way.
engine::Color ConfirmPurchaseBasePopup::AffordableAmountColor() const {
    VisualDB* visualDb = GetVisualDb();
    return visualDb != nullptr ? visualDb->UiColorDefinitions.ConfirmPurchase.AffordableCurrency : engine::Color::white;
}

engine::Color ConfirmPurchaseBasePopup::MissingAmountColor() const {
    VisualDB* visualDb = GetVisualDb();
    return visualDb != nullptr ? visualDb->UiColorDefinitions.ConfirmPurchase.MissingCurrency : engine::Color::red;
}

void ConfirmPurchaseBasePopup::DisplayRelevantCurrenciesInCurrencyUi() {
    if (CurrenciesUi* bar = CurrencyBar()) bar->SetProductPrice(&price);
}

void ConfirmPurchaseBasePopup::OnCreate() {
    BasePopup::OnCreate();
    tooltip = TooltipUi::GetInstance();
    // The listeners hold a handle instead of `this`, so a tap does nothing once the popup can no
    // longer be resolved.
    const engine::Handle<ConfirmPurchaseBasePopup> self(this);
    if (okButton)
        okButton->AddListener([self] {
            if (ConfirmPurchaseBasePopup* popup = self.Get()) popup->Confirm();
        });
    // Shared by the cancel button, the header's close button and the outside area, so all three
    // obey the same lock check. Cancel's result is dropped here.
    const auto cancel = [self] {
        if (ConfirmPurchaseBasePopup* popup = self.Get()) popup->Cancel();
    };
    if (cancelButton) cancelButton->AddListener(cancel);
    if (header && header->CloseButton) header->CloseButton->AddListener(cancel);
    // Behind the base's own close entry, so a tap outside closes and then cancels.
    if (engine::EventTrigger* area = exitArea.Get())
        area->Add(engine::EventTriggerType::PointerClick).AddListener([cancel](engine::BaseEventData&) { cancel(); });
    if (okButton) okButtonAnimator = okButton->gameObject()->GetComponent<engine::Animator>();
    if (cancelButton) cancelButtonAnimator = cancelButton->gameObject()->GetComponent<engine::Animator>();
    if (animator) showParameterBoolNameHash = AnimHashes::Show;
}

// The same mode test guards OnUnsubscribe, so the two pair up as long as the mode stays the same
// between them.
void ConfirmPurchaseBasePopup::OnSubscribe() {
    if (Game::IsGameMode())
        Game::EventBus().Listen<TolvanEvent::OnCurrencyUpdated>(this, &ConfirmPurchaseBasePopup::OnCurrencyUpdated);
}

void ConfirmPurchaseBasePopup::OnUnsubscribe() {
    if (Game::IsGameMode())
        Game::EventBus().Unlisten<TolvanEvent::OnCurrencyUpdated>(this, &ConfirmPurchaseBasePopup::OnCurrencyUpdated);
}

// Repeats the last build in the same display mode, so amounts, colours and the OK button follow
// the wallet.
void ConfirmPurchaseBasePopup::OnCurrencyUpdated() { UpdateRequirements(isDisplayingOwnedAmount, nullptr); }

void ConfirmPurchaseBasePopup::UpdateRequirements(bool displayOwnedAmount, BaseWindow* parent) {
    if (static_cast<int>(price.entries.size()) > MaxCurrenciesToShow)
        engine::Debug::LogWarningFormat(
            "ConfirmPurchasePopup.UpdatePrice(): Display of needed price components is truncated to {}",
            MaxCurrenciesToShow);
    isDisplayingOwnedAmount = displayOwnedAmount;
    if (engine::Transform* root = currenciesRoot.Get()) {
        // The children are collected first so that destroying them cannot shift the indexes being
        // walked. They go immediately, before new rows are added under the same root.
        std::vector<engine::GameObject*> rows;
        for (int i = 0; i < root->childCount(); ++i) rows.push_back(root->GetChild(i)->gameObject());
        for (engine::GameObject* row : rows) engine::Object::DestroyImmediate(row);
    }
    slots.clear();
    ConfirmSpendItemUi* prototype = missingItemPrototype.Get();
    engine::Transform* root = currenciesRoot.Get();
    const engine::Handle<BaseWindow> parentWindow(parent);
    const engine::Handle<ConfirmPurchaseBasePopup> self(this);
    // A price with 11 entries gives nine rows, one with 3 gives three. A missing prototype or root
    // gives none, yet the OK button is still updated below.
    const std::size_t shown = std::min<std::size_t>(price.entries.size(), MaxCurrenciesToShow);
    for (std::size_t i = 0; i < shown && prototype != nullptr && root != nullptr; ++i) {
        const DescAmount entry = price.entries[i];
        const int32_t owned = Game::GetOwnedAmount(entry.descId);
        // In owned mode only short rows get help: with 50 required, owning 30 shows it and owning
        // 50 does not. In plain mode each row gets it.
        const bool quickHelp = !displayOwnedAmount || owned < entry.amount;
        engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), root);
        auto* row = copy != nullptr ? copy->GetComponent<ConfirmSpendItemUi>() : nullptr;
        if (row == nullptr) continue;
        // The parent closes before this popup. Each is reached through its own handle, so one
        // being gone does not stop the other from closing.
        row->SetContent(entry, displayOwnedAmount, quickHelp, HelpButtonUiIdentifierPrefix(), [self, parentWindow] {
            if (BaseWindow* window = parentWindow.Get()) window->Close();
            if (ConfirmPurchaseBasePopup* popup = self.Get()) popup->Close();
        });
        // The prototype is kept inactive, so its copy has to be switched on.
        copy->SetActive(true);
        slots.emplace_back(row);
        if (tooltip) {
            // The tooltip receives the id with a lookup, not a description pointer, and the lookup
            // yields null without a front end.
            const int32_t descId = entry.descId;
            TooltipHelper::SetupAsDescriptionTooltip(
                tooltip.Get(), dynamic_cast<engine::RectTransform*>(row->transform()), [descId]() -> const ObjDesc* {
                    FrontEnd* frontEnd = FrontEnd::Instance();
                    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId).get() : nullptr;
                });
        }
        // Owning exactly the required amount counts as enough: 50 of 50 is affordable, 49 is
        // missing. Plain mode uses the missing colour throughout.
        row->SetTextColor(displayOwnedAmount && owned >= entry.amount ? AffordableAmountColor() : MissingAmountColor());
    }
    UpdateOkButton();
}

void ConfirmPurchaseBasePopup::UpdateOkButton() {
    if (!okButton) return;
    // Every entry counts, also those beyond the shown rows.
    const bool allOwned = Game::CanAfford(price);
    // With canSkipWithGems the button stays usable on a short price, so Confirm must not take an
    // enabled button as proof that the price can be paid.
    okButton->SetInteractable(canSkipWithGems || allOwned);
}

void ConfirmPurchaseBasePopup::ToggleCurrencyItemIcon(bool show) {
    if (currenciesRoot) currenciesRoot->gameObject()->SetActive(show);
}

void ConfirmPurchaseBasePopup::OpenTooltip(const engine::Rect&, std::string_view locaNameKey,
                                           std::string_view locaDescKey) {
    // No caller opens it; the rows' own description tooltips serve the player.
    engine::Debug::LogWarningFormat("ConfirmPurchaseBasePopup: OpenTooltip({}, {}) has no panel position", locaNameKey,
                                    locaDescKey);
}

void ConfirmPurchaseBasePopup::Open() {
    // Saved before the price is lent below, since lending replaces what the bar shows.
    if (CurrenciesUi* bar = CurrencyBar()) oldCurrencyUiPrices = bar->GetProductPrices();
    BringToFront();
    BasePopup::Open();
    // A restore still pending from an earlier Confirm would take the price off the bar while the
    // popup is open again.
    if (UiManager* ui = Game::UI().Get(); ui != nullptr && hideAction) ui->RemoveTimeDelayedAction(hideAction);
    hideAction.reset();
    // A price that also holds other items is not lent at all, not even its currency part.
    if (showCurrencyUi && price.ContainsOnlyCurrencies()) DisplayRelevantCurrenciesInCurrencyUi();
    if (cancelButton && cancelButton->gameObject()->activeSelf()) PlayAppear(cancelButtonAnimator);
    PlayAppear(okButtonAnimator);
    if (OnFriendsFarm()) FadeCurrencyBar(true);
}

// Reached from Cancel, Close and the delayed action; repeating it just sets the same saved list
// again.
void ConfirmPurchaseBasePopup::RestoreCurrencyUi() {
    if (CurrenciesUi* bar = CurrencyBar()) bar->SetProductPrices(oldCurrencyUiPrices);
}

void ConfirmPurchaseBasePopup::Confirm() {
    if (showCurrencyUi) {
        if (UiManager* ui = Game::UI().Get()) {
            // Dropping the earlier action keeps at most one restore pending after repeated taps.
            if (hideAction) ui->RemoveTimeDelayedAction(hideAction);
            const engine::Handle<ConfirmPurchaseBasePopup> self(this);
            hideAction = ui->AddTimeDelayedAction(
                [self] {
                    if (ConfirmPurchaseBasePopup* popup = self.Get()) {
                        // Cleared first, so a later Open or Confirm does not try to remove an
                        // action that has already run.
                        popup->hideAction.reset();
                        popup->RestoreCurrencyUi();
                    }
                },
                CurrencyUiRestoreSeconds, true);
        }
    }
    if (!Game::CanAfford(price)) {
        OnNotAffordableConfirm();
        return;
    }
    // The call runs on a copy, so the action may assign a new confirmAction without destroying the
    // function being executed. It runs while the popup is still open.
    const std::function<void()> action = confirmAction;
    if (action) action();
    Close();
    PostInteracted(ConfirmUiElementIdentifier());
}

void ConfirmPurchaseBasePopup::OnNotAffordableConfirm() {
    int32_t currencyId = -1;
    if (ShopUi::ShowCurrencyShopForUnaffordablePrice(price, currencyId)) {
        ShopUi::OpenTab(currencyId);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // Taken as a string now, so the notice can post it without needing this popup. The event
    // follows the tap on the notice's button, not the tap on OK.
    const std::string identifier = ConfirmUiElementIdentifier();
    ui->OpenElement<NotificationPopup>([identifier](NotificationPopup& notice) {
        notice.Setup("popup.notification.cant_buy.header", "popup.notification.cant_buy.text");
        notice.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "popup.notification.cant_buy.ok",
                              [identifier] { PostInteracted(identifier); });
    });
}

bool ConfirmPurchaseBasePopup::Cancel() {
    // The cancel button stands for every way of cancelling, so locking it also blocks the header
    // button. Without a cancel button there is no lock check.
    if (cancelButton && !Game::LockManager().IsInteractionAllowed(cancelButton->gameObject())) return false;
    if (showCurrencyUi) RestoreCurrencyUi();
    Close();
    PostInteracted(CloseUiElementIdentifier());
    return true;
}

void ConfirmPurchaseBasePopup::Close() {
    if (engine::Transform* root = currenciesRoot.Get()) {
        std::vector<engine::GameObject*> rows;
        for (int i = 0; i < root->childCount(); ++i) rows.push_back(root->GetChild(i)->gameObject());
        // Uses Destroy and not DestroyImmediate because a quick-help tap arrives here from inside
        // a row's own callback.
        for (engine::GameObject* row : rows) engine::Object::Destroy(row);
    }
    slots.clear();
    if (OnFriendsFarm()) FadeCurrencyBar(false);
    // Also covers closes that bypass Cancel, such as Confirm or a quick-help tap.
    RestoreCurrencyUi();
    BaseWindow::Close();
}

}  // namespace tolvan
