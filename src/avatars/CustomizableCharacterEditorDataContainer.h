#pragma once

// Holds, on an authoring scene object, the record whose appearance the NPC set-up windows
// edit. Only records that carry an appearance are handed out, and only records are kept.

#include <memory>

#include "engine/scene/Component.h"

namespace tolvan {

class ICustomizableCharacter;
class ObjDesc;

class CustomizableCharacterEditorDataContainer : public engine::Component {
public:
    static void RegisterType();

    std::shared_ptr<ObjDesc> scriptableObjectData;

    // The record as an appearance carrier; none when it carries none.
    std::shared_ptr<ICustomizableCharacter> CustomizableCharacter() const;
    // Keeps the value when it is a record; anything else leaves none.
    void SetCustomizableCharacter(const std::shared_ptr<ICustomizableCharacter>& value);
};

}  // namespace tolvan
