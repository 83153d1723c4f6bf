/*
 * Fills one cost row from a desc id and an amount, and wires its optional help button. SetContent
 * looks the desc up first and leaves the row untouched when that fails. A tap on the button posts
 * the row's identifier on the event bus, runs the caller's action if there is one, then opens the
 * quick help for the desc.
 */
#include "ui/popups/ConfirmSpendItemUi.h"

#include <utility>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "quests/QuickHelp.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void ConfirmSpendItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        IconTextContainer::RegisterType();
        engine::TypeRegistry::Register<ConfirmSpendItemUi>("Tolvan.ConfirmSpendItemUi")
            .Base<BaseUi>()
            .Field("iconTextContainer", &ConfirmSpendItemUi::iconTextContainer)
            .Field("helperButton", &ConfirmSpendItemUi::helperButton);
        return true;
    }();
    (void)registered;
}

void ConfirmSpendItemUi::SetContent(const DescAmount& currency, bool displayOwnedAmount, bool enableQuickhelp,
                                    std::string_view helpButtonUiIdentifierPrefix,
                                    std::function<void()> quickHelpAction) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // A missing front end and an unknown id both end as null here, so one check covers the two
    // cases.
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ExchangeableDesc>(currency.descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("Cannot display desc with id '" + std::to_string(currency.descId) +
                                "' as this desc is NULL");
        return;
    }
    if (iconTextContainer) {
        // With 50 required and 20 owned, this branch passes both numbers on; the other branch
        // passes only the 50.
        if (displayOwnedAmount)
            iconTextContainer->SetRequirementAndIcon(currency.amount, Game::GetOwnedAmount(currency.descId),
                                                     desc->Icon);
        else iconTextContainer->SetAmountAndIcon(currency.amount, desc->Icon);
    }
    if (!helperButton) return;
    helperButton->gameObject()->SetActive(enableQuickhelp);
    if (!enableQuickhelp) return;
    // The prefix and the id are joined with no separator: "help_" and 42 give "help_42".
    uiElementIdentifier = std::string(helpButtonUiIdentifierPrefix) + std::to_string(currency.descId);
    // A row can be filled more than once; without this, one tap would also run the listeners of
    // earlier contents.
    helperButton->RemoveAllListeners();
    helperButton->AddListener(
        [identifier = uiElementIdentifier, action = std::move(quickHelpAction), descId = currency.descId] {
            Game::EventBus().Post<TolvanEvent::UiElementInteracted>(identifier);
            if (action) action();
            QuickHelp::ShowWhereToGet(descId);
        });
}

void ConfirmSpendItemUi::SetTextColor(const engine::Color& color) {
    if (iconTextContainer) iconTextContainer->SetTextColor(color);
}

// The tutorial's registry of pointed-at elements is not in this client; the identifier is
// still posted on a tap.
void ConfirmSpendItemUi::OnSubscribe() {}
void ConfirmSpendItemUi::OnUnsubscribe() {}

}  // namespace tolvan
