/*
 * Stores one record and converts it between its two faces, the general record and the appearance
 * carrier. Both directions use a runtime cast, because neither type promises the other.
 */
#include "avatars/CustomizableCharacterEditorDataContainer.h"

#include "avatars/records/ICustomizableCharacter.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

std::shared_ptr<ICustomizableCharacter> CustomizableCharacterEditorDataContainer::CustomizableCharacter() const {
    // The result shares ownership with the stored record, so edits made through it reach that
    // record.
    return std::dynamic_pointer_cast<ICustomizableCharacter>(scriptableObjectData);
}

void CustomizableCharacterEditorDataContainer::SetCustomizableCharacter(
    const std::shared_ptr<ICustomizableCharacter>& value) {
    // A failed cast yields null, which also drops the record held before.
    scriptableObjectData = std::dynamic_pointer_cast<ObjDesc>(value);
}

void CustomizableCharacterEditorDataContainer::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<CustomizableCharacterEditorDataContainer>(
            "Tolvan.CustomizableCharacterEditorDataContainer")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
