#include "production/feature/ProductionFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "production/ProductionMessageHandlers.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/feature/HarvestingTypes.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/ui/CraftingUi.h"
#include "production/ui/ProductionUi.h"
#include "ui/kernel/UiManager.h"
#include "production/feature/ProductionTypes.h"
#include "protocol/FarmBuffResponseModule.h"
#include "protocol/FertilizeUpdateResponseModule.h"
#include "protocol/StorageResponseModule.h"

namespace tolvan {

void RegisterProduction(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterProductionTypes);
    registry.AddViewHandlers(&RegisterProductionViewHandlers);
    registry.AddWindowTemplates([] {
        UiManager::RegisterContentTemplate<ProductionUi>("ProductionUi");
        UiManager::RegisterContentTemplate<CraftingUi>("CraftingUi");
    });
    RegisterHarvesting(registry);

    // System-message handlers.
    using H = ProductionMessageHandlers;
    const auto production = std::make_shared<H>();
    registry.AddMessageHandler<protocol::StorageResponseModule>(BindHandler(production, &H::HandleStorageResponse));
    registry.AddMessageHandler<protocol::FertilizeUpdateResponseModule>(
        BindHandler(production, &H::HandleFertilizeUpdateResponse));
    registry.AddMessageHandler<protocol::FarmBuffResponseModule>(
        BindHandler(production, &H::HandleFarmBuffUpdateResponse));

    // The buildings open their windows through the window manager, which sits above them.
    ProductionBuildingView::WindowOpener() = [](ProductionBuildingView& view) {
        if (UiManager* ui = Game::UI().Get())
            ui->OpenElement<ProductionUi>([&view](ProductionUi& window) { window.SetProductionBuildingView(&view); });
    };
    CraftingBuildingView::WindowOpener() = [](CraftingBuildingView& view) {
        if (UiManager* ui = Game::UI().Get())
            ui->OpenElement<CraftingUi>([&view](CraftingUi& window) { window.SetCraftingBuildingView(&view); });
    };
}

}  // namespace tolvan
