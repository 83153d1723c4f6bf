#pragma once

// Confirms an upgrade or unlock whose cost shows as owned/required rows. When the player
// cannot pay, it hands the missing part over to the substitution popup.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/records/Price.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/UpgradeCostItemUi.h"

namespace tolvan {

class ConfirmUpgradePopup : public BasePopup {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> subHeaderText;
    engine::Handle<TolvanText> subHeaderHighlightText;
    engine::Handle<TolvanText> upgradeButtonText;
    engine::Handle<engine::Transform> itemListParent;
    // The row copied for each price entry (an inactive child of the template).
    engine::Handle<UpgradeCostItemUi> costItemTemplate;
    engine::Handle<TolvanButton> upgradeButton;
    engine::SpriteRef upgradeAvailableSprite;
    engine::SpriteRef upgradeExtraSprite;
    std::function<void()> doUpgradeDelegate;
    Price targetPrice;
    std::string substitutionHeaderKey;
    std::string substitutionMessageKey;
    std::string substitutionCancelKey;
    std::vector<Price> oldCurrenciesUiPrices;

    ConfirmUpgradePopup() = default;
    // The delegate belongs to the original's caller.
    ConfirmUpgradePopup(const ConfirmUpgradePopup& other);
    ConfirmUpgradePopup& operator=(const ConfirmUpgradePopup& other);

    // Registers "Tolvan.ConfirmUpgradePopup" (once).
    static void RegisterType();

    // The keys are localized, apart from `highlightHeaderKey`, which shows as it is.
    void Setup(const Price& upgradePrice, std::function<void()> upgradeDelegate, std::string_view headerKey,
               std::string_view subHeaderKey, std::string_view okButtonKey, std::string_view highlightHeaderKey,
               std::string_view substitutionHeaderKeyValue, std::string_view substitutionMessageKeyValue,
               std::string_view substitutionCancelKeyValue);
    void OnUpgradeClick();

    bool BringUpperRightHudMenuToFront() const override { return true; }
    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
