/*
 * Shows an upgrade's cost as rows and decides, when the button is tapped, whether to upgrade, open
 * the gem shop or offer a substitution. Setup comes first, because Open reads the target price to
 * show it in the currency bar. Open saves the bar's earlier prices and adds the button listeners;
 * Close puts those prices back and removes the listeners, so the two belong together.
 */
#include "ui/popups/ConfirmUpgradePopup.h"

#include <utility>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/hud/CurrenciesUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

// Returns null when there is no UI manager or the catalogue has no bar to hand over, so callers
// have to check the result.
CurrenciesUi* CurrencyBar() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().CurrenciesUi.NonCreateInstance().Get() : nullptr;
}

}  // namespace

// Copies only the widgets and sprites. The delegate, target price, substitution keys and saved bar
// prices start out empty, so a copy needs its own Setup.
ConfirmUpgradePopup::ConfirmUpgradePopup(const ConfirmUpgradePopup& other)
    : BasePopup(other),
      header(other.header),
      subHeaderText(other.subHeaderText),
      subHeaderHighlightText(other.subHeaderHighlightText),
      upgradeButtonText(other.upgradeButtonText),
      itemListParent(other.itemListParent),
      costItemTemplate(other.costItemTemplate),
      upgradeButton(other.upgradeButton),
      upgradeAvailableSprite(other.upgradeAvailableSprite),
      upgradeExtraSprite(other.upgradeExtraSprite) {}

// Leaves the same members out as the copy constructor, but here they keep the values this popup
// already had. A new widget field has to be added to both lists and to RegisterType.
ConfirmUpgradePopup& ConfirmUpgradePopup::operator=(const ConfirmUpgradePopup& other) {
    if (this == &other) return *this;
    BasePopup::operator=(other);
    header = other.header;
    subHeaderText = other.subHeaderText;
    subHeaderHighlightText = other.subHeaderHighlightText;
    upgradeButtonText = other.upgradeButtonText;
    itemListParent = other.itemListParent;
    costItemTemplate = other.costItemTemplate;
    upgradeButton = other.upgradeButton;
    upgradeAvailableSprite = other.upgradeAvailableSprite;
    upgradeExtraSprite = other.upgradeExtraSprite;
    return *this;
}

void ConfirmUpgradePopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        UpgradeCostItemUi::RegisterType();
        engine::TypeRegistry::Register<ConfirmUpgradePopup>("Tolvan.ConfirmUpgradePopup")
            .Base<BasePopup>()
            .Field("header", &ConfirmUpgradePopup::header)
            .Field("subHeaderText", &ConfirmUpgradePopup::subHeaderText)
            .Field("subHeaderHighlightText", &ConfirmUpgradePopup::subHeaderHighlightText)
            .Field("upgradeButtonText", &ConfirmUpgradePopup::upgradeButtonText)
            .Field("itemListParent", &ConfirmUpgradePopup::itemListParent)
            .Field("costItemTemplate", &ConfirmUpgradePopup::costItemTemplate)
            .Field("upgradeButton", &ConfirmUpgradePopup::upgradeButton)
            .Field("upgradeAvailableSprite", &ConfirmUpgradePopup::upgradeAvailableSprite)
            .Field("upgradeExtraSprite", &ConfirmUpgradePopup::upgradeExtraSprite);
        return true;
    }();
    (void)registered;
}

void ConfirmUpgradePopup::OnCreate() {
    BasePopup::OnCreate();
    if (animator) showParameterBoolNameHash = AnimHashes::Show;
}

void ConfirmUpgradePopup::Setup(const Price& upgradePrice, std::function<void()> upgradeDelegate,
                                std::string_view headerKey, std::string_view subHeaderKey, std::string_view okButtonKey,
                                std::string_view highlightHeaderKey, std::string_view substitutionHeaderKeyValue,
                                std::string_view substitutionMessageKeyValue,
                                std::string_view substitutionCancelKeyValue) {
    doUpgradeDelegate = std::move(upgradeDelegate);
    targetPrice = upgradePrice;
    substitutionHeaderKey = substitutionHeaderKeyValue;
    substitutionMessageKey = substitutionMessageKeyValue;
    substitutionCancelKey = substitutionCancelKeyValue;
    if (engine::Transform* list = itemListParent.Get()) {
        // Rows of an earlier Setup go first. Counting down keeps the remaining indexes valid while
        // children are destroyed at once: with three rows it removes 2, 1, 0, whereas counting up
        // would skip the row that moves into the freed place.
        for (int i = list->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(list->GetChild(i)->gameObject());
        for (const DescAmount& entry : targetPrice.entries) {
            if (!costItemTemplate) break;
            engine::GameObject* copy = engine::Object::Instantiate(costItemTemplate->gameObject(), list);
            if (copy == nullptr) continue;
            // The template row is inactive, so its copy has to be switched on to be seen.
            copy->SetActive(true);
            if (auto* row = copy->GetComponent<UpgradeCostItemUi>()) row->Setup(entry.descId, entry.amount);
        }
    }
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(headerKey);
    if (subHeaderText) subHeaderText->SetLocalizedText(subHeaderKey);
    if (upgradeButtonText) upgradeButtonText->SetLocalizedText(okButtonKey);
    if (subHeaderHighlightText) subHeaderHighlightText->SetText(std::string(highlightHeaderKey));
    if (upgradeButton) {
        // The cast gives null both for a missing graphic and for one that is not an Image; the
        // sprite is then left alone. The choice reflects the wallet at Setup and is not refreshed
        // later in this class.
        if (auto* picture = dynamic_cast<engine::Image*>(upgradeButton->targetGraphic.Get()))
            picture->SetSprite(Game::Wallet().CanAfford(targetPrice) ? upgradeAvailableSprite : upgradeExtraSprite);
    }
}

void ConfirmUpgradePopup::OnUpgradeClick() {
    // Affordability is tested again at the tap, since the wallet may have changed after Setup
    // picked the sprite.
    if (Game::CanAfford(targetPrice)) {
        const std::function<void()> action = doUpgradeDelegate;
        if (action) action();
        Close();
        return;
    }
    // A hard currency price is not offered for substitution. The popup stays open behind the shop,
    // so the player can come back and tap again.
    if (targetPrice.IsHardCurrencyPrice()) {
        ShopUi::OpenTab(ShopType::Gems);
        return;
    }
    // Closing first puts the currency bar's earlier prices back before the substitution popup
    // appears. That popup receives the same upgrade delegate, so the upgrade can still go through
    // from there.
    Close();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ConfirmPurchaseSubstitutionPopup::Offer(*ui, targetPrice, substitutionHeaderKey, substitutionMessageKey,
                                            substitutionCancelKey, doUpgradeDelegate, nullptr);
}

void ConfirmUpgradePopup::Open() {
    BasePopup::Open();
    // The listeners hold a handle instead of a bare pointer and look the popup up on each tap, so
    // a tap after it is gone does nothing.
    const engine::Handle<ConfirmUpgradePopup> self(this);
    if (upgradeButton)
        upgradeButton->AddListener([self] {
            if (ConfirmUpgradePopup* popup = self.Get()) popup->OnUpgradeClick();
        });
    if (header && header->CloseButton)
        header->CloseButton->AddListener([self] {
            if (ConfirmUpgradePopup* popup = self.Get()) popup->Close();
        });
    CurrenciesUi* bar = CurrencyBar();
    if (bar == nullptr) return;
    // Has to be read before the next line replaces the bar's prices, or Close would restore this
    // popup's own price. A price that includes anything besides currencies leaves the bar as it
    // was.
    oldCurrenciesUiPrices = bar->GetProductPrices();
    if (targetPrice.ContainsOnlyCurrencies()) bar->SetProductPrice(&targetPrice);
}

void ConfirmUpgradePopup::Close() {
    if (CurrenciesUi* bar = CurrencyBar()) bar->SetProductPrices(oldCurrenciesUiPrices);
    // Open adds listeners without clearing old ones, so leaving them here would make one tap act
    // twice after reopening.
    if (upgradeButton) upgradeButton->RemoveAllListeners();
    if (header && header->CloseButton) header->CloseButton->RemoveAllListeners();
    BaseWindow::Close();
}

}  // namespace tolvan
