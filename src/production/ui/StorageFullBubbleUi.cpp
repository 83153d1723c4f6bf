/*
 * Creates the storage-full badge under a given parent and moves it within that parent's space.
 * CreateBubble prefers the UI template, falls back to a bare object, and then sees to
 * rectTransform for either result.
 */
#include "production/ui/StorageFullBubbleUi.h"

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

void StorageFullBubbleUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<StorageFullBubbleUi>("Tolvan.StorageFullBubbleUi")
            .Base<BaseUi>()
            .Field("rectTransform", &StorageFullBubbleUi::rectTransform);
        return true;
    }();
    (void)registered;
}

StorageFullBubbleUi* StorageFullBubbleUi::CreateBubble(engine::Transform* parent) {
    UiManager* ui = Game::UI().Get();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    StorageFullBubbleUi* bubble = nullptr;
    // Each link is tested before the next is read, so a gap anywhere in the chain leaves bubble
    // null and leads to the bare badge.
    if (ui != nullptr && prefabs && prefabs->MiscElements && !prefabs->MiscElements->StorageFullBubbleUi.empty())
        bubble = ui->CreateChild<StorageFullBubbleUi>(prefabs->MiscElements->StorageFullBubbleUi.Template, parent);
    if (bubble == nullptr)
        bubble = engine::GameObject::Create(ObjectName, parent)->AddComponent<StorageFullBubbleUi>();
    // A bare badge has no template to fill this field, so its own transform is taken. If that is
    // not a RectTransform, the cast gives null and the handle stays empty.
    if (bubble != nullptr && !bubble->rectTransform)
        bubble->rectTransform = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(bubble->transform()));
    return bubble;
}

void StorageFullBubbleUi::SetOffset(float x, float y) {
    transform()->SetLocalPosition(engine::Vector3(x, y, 0.0f));
}

}  // namespace tolvan
