#include "orders/ui/CrateEntryUi.h"

#include <string>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void CrateEntryUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<CrateEntryUi>("Tolvan.CrateEntryUi")
            .Base<BaseUi>()
            .Field("button", &CrateEntryUi::button)
            .Field("amountText", &CrateEntryUi::amountText)
            .Field("lockedIconImage", &CrateEntryUi::lockedIconImage)
            .Field("checkmark", &CrateEntryUi::checkmark);
        return true;
    }();
    (void)registered;
}

void CrateEntryUi::Setup(const DescAmount& cargoEntry, CrateEntryUiState state, std::function<void(bool)> fill) {
    DesignDB* design = GetDesignDb();
    const auto goods = design != nullptr ? design->GetById<ObjDesc>(cargoEntry.descId) : nullptr;
    if (TolvanText* amount = amountText.Get()) {
        amount->gameObject()->SetActive(state == CrateEntryUiState::Empty);
        amount->SetText(std::to_string(Game::GetOwnedAmount(cargoEntry.descId)) + "/" +
                        std::to_string(cargoEntry.amount) + " " +
                        (goods != nullptr ? Loca::GetExternal(goods->locaName) : std::string()));
    }
    if (engine::GameObject* lock = lockedIconImage.Get()) lock->SetActive(state == CrateEntryUiState::Locked);
    if (engine::GameObject* done = checkmark.Get()) done->SetActive(state == CrateEntryUiState::Filled);
    onFillSlot = std::move(fill);
    currentState = state;
    if (TolvanButton* tap = button.Get()) {
        tap->RemoveAllListeners();
        const engine::Handle<CrateEntryUi> self(this);
        tap->AddListener([self] {
            if (CrateEntryUi* crate = self.Get()) crate->OnTap();
        });
    }
}

void CrateEntryUi::OnTap() {
    if (currentState != CrateEntryUiState::Empty || !onFillSlot) return;
    // Goods that are missing are the server's to refuse; it answers with the crates as they stand.
    onFillSlot(false);
}

}  // namespace tolvan
