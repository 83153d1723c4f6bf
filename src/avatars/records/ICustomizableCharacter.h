#pragma once

// A data asset that carries an appearance (the NPC and fake-friend records).

#include "avatars/records/CharacterPartSelection.h"

namespace tolvan {

class ICustomizableCharacter {
public:
    virtual ~ICustomizableCharacter() = default;
    virtual CharacterPartSelection GetCharacterPartSelection() const = 0;
    virtual void SetCharacterPartSelection(const CharacterPartSelection& selection) = 0;
};

}  // namespace tolvan
