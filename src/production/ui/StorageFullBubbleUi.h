#pragma once

// The small "storage full" badge that production entries, crafting slots and cargo
// entries put on a ready good that has no room in the storage.

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan::engine {
class Transform;
}

namespace tolvan {

class StorageFullBubbleUi : public BaseUi {
public:
    static constexpr const char* ObjectName = "StorageFullBubbleUi";

    engine::Handle<engine::RectTransform> rectTransform;

    static void RegisterType();

    // From the UI templates' storage-full bubble; a bare badge when the templates have none,
    // so that the entry still knows it shows one.
    static StorageFullBubbleUi* CreateBubble(engine::Transform* parent);
    void SetOffset(float x, float y);
};

}  // namespace tolvan
