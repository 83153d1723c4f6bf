/*
 * Registers the component type under its name and has its `snapshot` field read from JSON as a
 * component template.
 */
#include "avatars/SkinPartInfo.h"

#include <nlohmann/json.hpp>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/visual/UiIconSnapshotSetups.h"

namespace tolvan {

void SkinPartInfo::RegisterType() {
    // The static's initialiser runs once, so repeated calls do not register the type again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<SkinPartInfo>("Tolvan.SkinPartInfo")
            .Base<engine::Component>()
            .FieldWith("snapshot", [](SkinPartInfo& info, const nlohmann::json& json, engine::ReadContext& context) {
                ComponentTemplate::Read(info.snapshot, UiIconSnapshotSetups::SetupClass, json, context);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
