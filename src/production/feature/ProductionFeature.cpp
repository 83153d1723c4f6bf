/*
 * Gathers the production feature's registrations in one call: types, view handlers, window
 * holders, message handlers and the hooks by which buildings open their windows. The harvesting
 * part is registered from here as well, so a caller needs just RegisterProduction. A tap on a
 * building reaches its window through WindowOpener, which opens the element and hands it the view
 * to show.
 */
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
#include "production/ui/StorageUi.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"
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
    // The holders tie each window type to its prefab getter, the same types that the openers below
    // and the storage hooks in RegisterHarvesting ask the UI manager for.
    registry.AddWindowHolders([] {
        BindUiHolder<StorageUi>("StorageUi", TOLVAN_UI_PREFAB_GETTER(InventoryElements, StorageUi));
        BindUiHolder<ProductionUi>("ProductionUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, ProductionUi));
        BindUiHolder<CraftingUi>("CraftingUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, CraftingUi));
    });
    RegisterHarvesting(registry);

    // System-message handlers.
    using H = ProductionMessageHandlers;
    // One handler object serves all three messages. This local pointer ends with the function, so
    // the bound handlers have to share ownership to keep the object alive.
    const auto production = std::make_shared<H>();
    registry.AddMessageHandler<protocol::StorageResponseModule>(BindHandler(production, &H::HandleStorageResponse));
    registry.AddMessageHandler<protocol::FertilizeUpdateResponseModule>(
        BindHandler(production, &H::HandleFertilizeUpdateResponse));
    registry.AddMessageHandler<protocol::FarmBuffResponseModule>(
        BindHandler(production, &H::HandleFarmBuffUpdateResponse));

    // The buildings open their windows through the window manager, which sits above them.
    ProductionBuildingView::WindowOpener() = [](ProductionBuildingView& view) {
        // The manager is looked up at each opening; without one the request is dropped and no
        // window is opened later.
        if (UiManager* ui = Game::UI().Get())
            ui->OpenElement<ProductionUi>([&view](ProductionUi& window) { window.SetProductionBuildingView(&view); });
    };
    CraftingBuildingView::WindowOpener() = [](CraftingBuildingView& view) {
        if (UiManager* ui = Game::UI().Get())
            ui->OpenElement<CraftingUi>([&view](CraftingUi& window) { window.SetCraftingBuildingView(&view); });
    };
}

}  // namespace tolvan
