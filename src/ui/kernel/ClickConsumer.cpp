/*
 * Registers both click-catching types in one guarded step, so the first call makes both known and
 * later calls do nothing.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/kernel/ClickConsumer.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ClickConsumer::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ClickConsumer>("Tolvan.ClickConsumer").Base<engine::Component>();
        engine::TypeRegistry::Register<NoGraphicTarget>("Tolvan.NoGraphicTarget").Base<engine::NonDrawingGraphic>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
