#pragma once

// The fields every slot kind of the drag menu shares, registered under the kind's name.

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/drag/Draggable2D.h"

namespace tolvan {

template <typename Slot>
auto RegisterDraggableSlot(const char* name) {
    Draggable2D::RegisterType();
    return engine::TypeRegistry::Register<Slot>(name)
        .template Base<Draggable2D>()
        .Field("icon", static_cast<engine::Handle<engine::Image> Slot::*>(&Slot::icon))
        .Field("productionAmountText", static_cast<engine::Handle<engine::Text> Slot::*>(&Slot::productionAmountText))
        .Field("iconCanvasGroup", static_cast<engine::Handle<engine::CanvasGroup> Slot::*>(&Slot::iconCanvasGroup))
        .Field("iconShader", static_cast<engine::Handle<UiShaderExposer> Slot::*>(&Slot::iconShader));
}

}  // namespace tolvan
