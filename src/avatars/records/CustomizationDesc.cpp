/*
 * Describes the wearable part record to the type registry on top of ObjDesc, with each field under
 * its own name.
 */
#include "avatars/records/CustomizationDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CustomizationDesc::RegisterType() {
    // PrefabName is also what GetKey returns, so the text read here both finds the model part and
    // identifies the record.
    engine::TypeRegistry::Register<CustomizationDesc>("Tolvan.CustomizationDesc")
        .Base<ObjDesc>()
        .Field("unlockPrice", &CustomizationDesc::unlockPrice)
        .Field("replacementDescAmount", &CustomizationDesc::replacementDescAmount)
        .Field("categoryKey", &CustomizationDesc::categoryKey)
        .Field("showPreview", &CustomizationDesc::showPreview)
        .Field("locaDescription", &CustomizationDesc::locaDescription)
        .Field("customIconPixelScale", &CustomizationDesc::customIconPixelScale)
        .Field("locaDescriptionLocked", &CustomizationDesc::locaDescriptionLocked)
        .Field("PrefabName", &CustomizationDesc::PrefabName);
}

}  // namespace tolvan
