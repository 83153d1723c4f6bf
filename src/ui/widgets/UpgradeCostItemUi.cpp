/*
 * Fills one cost row from a currency id and a required amount. Setup looks up the desc and the
 * owned amount separately, writes whichever parts are linked, and attaches the tooltip last, so a
 * missing backer or tooltip costs only the tooltip.
 */
#include "ui/widgets/UpgradeCostItemUi.h"

#include <string>

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipSide.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void UpgradeCostItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<UpgradeCostItemUi>("Tolvan.UpgradeCostItemUi")
            .Base<BaseUi>()
            .Field("iconImage", &UpgradeCostItemUi::iconImage)
            .Field("backer", &UpgradeCostItemUi::backer)
            .Field("amountText", &UpgradeCostItemUi::amountText)
            .Field("buyWithCurrencyButton", &UpgradeCostItemUi::buyWithCurrencyButton)
            .Field("checkmark", &UpgradeCostItemUi::checkmark);
        return true;
    }();
    (void)registered;
}

void UpgradeCostItemUi::Setup(int32_t currencyId, int32_t requiredAmount) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // Without a front end the desc is null and the icon keeps its sprite, while amount and check
    // mark are still set.
    currencyDesc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ExchangeableDesc>(currencyId) : nullptr;
    const int32_t owned = Game::GetOwnedAmount(currencyId);
    if (iconImage && currencyDesc) iconImage->SetSprite(currencyDesc->Icon);
    if (amountText) amountText->SetText(std::to_string(owned) + "/" + std::to_string(requiredAmount));
    // Owning exactly the required amount is enough: 5/5 shows the mark, 4/5 hides it.
    if (checkmark) checkmark->SetActive(owned >= requiredAmount);
    if (!backer) return;
    TooltipUi* tooltip = TooltipUi::GetInstance();
    if (tooltip == nullptr) return;
    // The callback holds its own shared pointer, so the desc stays alive for the tooltip and does
    // not depend on this row's member, which a later Setup replaces.
    const std::shared_ptr<const ExchangeableDesc> desc = currencyDesc;
    TooltipHelper::SetupAsDescriptionTooltip(
        tooltip, dynamic_cast<engine::RectTransform*>(backer->transform()),
        [desc]() -> const ObjDesc* { return desc.get(); }, {}, TooltipSide::Bottom);
}

}  // namespace tolvan
