/*
 * Describes to the type registry how a tutorial record and its pages are read from JSON. Plain
 * members are bound by name, while the page image and the addon template go through readers of
 * their own.
 */
#include "tutorial/records/TutorialDataDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void TutorialDataDesc::RegisterType() {
    static const bool registered = [] {
        // Registered along with the record because its "pages" field is made up of this type.
        engine::TypeRegistry::Register<TutorialPageData>("Tolvan.TutorialPageData")
            .Field("headerLoca", &TutorialPageData::headerLoca)
            .Field("messageLoca", &TutorialPageData::messageLoca)
            .FieldWith("image", engine::SpriteFieldReader(&TutorialPageData::image));
        engine::TypeRegistry::Register<TutorialDataDesc>("Tolvan.TutorialDataDesc")
            .Base<ObjDesc>()
            .Field("pages", &TutorialDataDesc::pages)
            .FieldWith("tutorialAddonPrefab",
                       [](TutorialDataDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                           // The template is read by TemplateAsset, which gets the read context as
                           // well as the JSON value.
                           TemplateAsset::ReadField(desc.tutorialAddonPrefab, json, context);
                       });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
