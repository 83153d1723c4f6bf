/*
 * Keeps the icon row in step with the latest list of ready result ids by changing just the
 * difference, so an icon whose good is still ready is not rebuilt. Setup comes first: it empties
 * the container and ties the button to the building. SetItems can then run whenever the list
 * changes, with collectIconUis recording which ids already have an icon. OnDestroy removes the
 * icons that map still holds.
 */
#include "production/buildings/ProductionItemCollectBacker.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/buildings/ProductionBuildingView.h"
#include "ui/kernel/UiManager.h"
#include "world/views/SceneView.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

void ProductionItemCollectBacker::RegisterType() {
    static const bool registered = [] {
        ProductionItemCollectUi::RegisterType();
        engine::TypeRegistry::Register<ProductionItemCollectBacker>("Tolvan.ProductionItemCollectBacker")
            .Base<BaseUi>()
            .Field("container", &ProductionItemCollectBacker::container)
            .Field("collectButton", &ProductionItemCollectBacker::collectButton);
        return true;
    }();
    (void)registered;
}

bool ProductionItemCollectBacker::IsOwnFarm() {
    const SceneView* level = Game::GameLevel().Get();
    return level != nullptr && level->IsMyScene();
}

void ProductionItemCollectBacker::Setup(ProductionBuildingView* building) {
    view = engine::Handle<ProductionBuildingView>(building);
    if (engine::RectTransform* parent = container.Get()) {
        // Counting down keeps the indices still to be visited valid even if a destroyed child
        // leaves the parent at once.
        for (int index = parent->childCount() - 1; index >= 0; --index)
            engine::Object::Destroy(parent->GetChild(index)->gameObject());
    }
    // An id left in the map would count as already shown, and SetItems would then create no icon
    // for it in the emptied container.
    collectIconUis.clear();
    if (TolvanButton* button = collectButton.Get()) {
        // The callback holds a handle rather than the raw pointer, so a press after the building
        // is gone finds null and does nothing.
        engine::Handle<ProductionBuildingView> target = view;
        button->AddListener([target] {
            if (ProductionBuildingView* shown = target.Get(); shown != nullptr && IsOwnFarm()) shown->OnTap();
        });
    }
}

void ProductionItemCollectBacker::SetItems(const std::vector<int32_t>& readyProductDescIds) {
    // The row is hidden when nothing is ready or the farm is not the player's own, but the icons
    // below are updated either way.
    gameObject()->SetActive(!readyProductDescIds.empty() && IsOwnFarm());
    const auto listed = [&](int32_t descId) {
        return std::find(readyProductDescIds.begin(), readyProductDescIds.end(), descId) != readyProductDescIds.end();
    };
    // Icons whose good is no longer ready go first. With icons for 3 and 5 and a ready list of 5,
    // 7, 7, this loop drops 3 and keeps 5, and the next one adds a single icon for 7.
    for (auto entry = collectIconUis.begin(); entry != collectIconUis.end();) {
        if (listed(entry->first)) {
            ++entry;
            continue;
        }
        if (ProductionItemCollectUi* icon = entry->second.Get()) engine::Object::Destroy(icon->gameObject());
        entry = collectIconUis.erase(entry);
    }
    for (const int32_t descId : readyProductDescIds) {
        // This also skips an id repeated in the list, since its first occurrence has already
        // filled the map.
        if (collectIconUis.contains(descId)) continue;
        if (ProductionItemCollectUi* icon = CreateEntry(descId)) {
            icon->SetupEntry(descId);
            collectIconUis[descId] = engine::Handle<ProductionItemCollectUi>(icon);
        }
    }
}

ProductionItemCollectUi* ProductionItemCollectBacker::CreateEntry(int32_t descId) {
    engine::Transform* parent = container ? static_cast<engine::Transform*>(container.Get()) : transform();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr && prefabs && prefabs->MiscElements && !prefabs->MiscElements->ProductionItemCollectUi.empty())
        return ui->CreateChild<ProductionItemCollectUi>(prefabs->MiscElements->ProductionItemCollectUi.Template, parent);
    // Without the entry's template a bare entry keeps the row's bookkeeping.
    return engine::GameObject::Create("ProductionItemCollectUi " + std::to_string(descId), parent)
        ->AddComponent<ProductionItemCollectUi>();
}

std::vector<int32_t> ProductionItemCollectBacker::ShownDescIds() const {
    std::vector<int32_t> shown;
    for (const auto& [descId, icon] : collectIconUis) shown.push_back(descId);
    return shown;
}

void ProductionItemCollectBacker::OnDestroy() {
    for (auto& [descId, icon] : collectIconUis)
        if (ProductionItemCollectUi* entry = icon.Get()) engine::Object::Destroy(entry->gameObject());
    collectIconUis.clear();
}

}  // namespace tolvan
