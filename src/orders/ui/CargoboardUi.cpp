#include "orders/ui/CargoboardUi.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Cargoboards.h"
#include "orders/ui/CargoEntryUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "world/assets/TemplateAsset.h"
#include "world/views/SceneView.h"

namespace tolvan {

void CargoboardUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        CargoEntryUi::RegisterType();
        engine::TypeRegistry::Register<CargoboardUi>("Tolvan.CargoboardUi")
            .Base<UiBuildingWindow>()
            .Field("cargosParent", &CargoboardUi::cargosParent)
            .Field("emptyText", &CargoboardUi::emptyText)
            .FieldWith("cargoEntryTemplate",
                       [](CargoboardUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.cargoEntryTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void CargoboardUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    const engine::Handle<CargoboardUi> self(this);
    boardChanged = EventSubscription::Listen<TolvanEvent::CargoboardUpdate>(Game::EventBus(), [self] {
        CargoboardUi* window = self.Get();
        if (window != nullptr && window->IsShown) window->UpdateData();
    });
}

void CargoboardUi::OnUnsubscribe() {
    boardChanged.Reset();
    UiBuildingWindow::OnUnsubscribe();
}

bool CargoboardUi::IsAllowedToShow() const {
    if (CargoEntryUi::IsMine()) return true;
    // A friend's board opens only while one of its crates asks for help.
    for (const protocol::CargoModule& cargo : Game::Cargoboards().Cargos)
        for (const protocol::CargoEntryModule& crate : cargo.slots)
            if (crate.allowHelp && crate.state == protocol::CargoEntryModule::CargoState::EMPTY) return true;
    return false;
}

void CargoboardUi::Open() {
    UiBuildingWindow::Open();
    UpdateData();
    IsOpen = true;
}

void CargoboardUi::UpdateData() {
    if (!IsAllowedToShow()) {
        Close();
        return;
    }
    const std::vector<protocol::CargoModule>& cargos = Game::Cargoboards().Cargos;
    std::size_t used = 0;
    for (const protocol::CargoModule& cargo : cargos) {
        if (cargo.cargoIndex < 0 || cargo.cargoIndex >= BoatRows) continue;
        for (std::size_t entry = 0; entry < cargo.slots.size(); ++entry, ++used) {
            if (used == crates.size()) {
                engine::GameObject* made = cargoEntryTemplate.Instantiate(cargosParent.Get());
                crates.emplace_back(made != nullptr ? made->GetComponent<CargoEntryUi>() : nullptr);
            }
            CargoEntryUi* crate = crates[used].Get();
            if (crate == nullptr) continue;
            crate->gameObject()->SetActive(true);
            crate->SetCargoIndexAndEntryIndex(cargo.cargoIndex, static_cast<int32_t>(entry));
            crate->UpdateEntry(cargo.slots[entry]);
        }
    }
    for (std::size_t i = used; i < crates.size(); ++i)
        if (CargoEntryUi* spare = crates[i].Get()) spare->gameObject()->SetActive(false);
    if (TolvanText* empty = emptyText.Get()) {
        empty->gameObject()->SetActive(used == 0);
        empty->SetLocalizedText("cargoboard.empty");
    }
}

}  // namespace tolvan
