/*
 * Registers the linker component under a fixed type name, pairing each camera handle with a field
 * name so the registry can reach it.
 */
#include "engine/scene/TypeBuilder.h"
#include "render/CameraBundleLinker.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CameraBundleLinker::RegisterType() {
    engine::TypeRegistry::Register<CameraBundleLinker>("Tolvan.CameraBundleLinker")
        .Base<engine::Component>()
        .Field("MainCamera", &CameraBundleLinker::MainCamera)
        .Field("UiCamera", &CameraBundleLinker::UiCamera);
}

}  // namespace tolvan
