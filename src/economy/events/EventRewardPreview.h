#pragma once

// The large view of a selected event reward, shared by the pass and the claim window: a
// customization is put on a rotatable character dressed in the own farmer's look, anything
// else leaves the character hidden so the window shows the reward's icon.

#include <memory>

#include "economy/shops/ShopPreviewCharacter.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ObjDesc;
class SkinSwapper;

class EventRewardPreview {
public:
    // A new character in the farmer's look (the one shown before goes with the preview's
    // object), hidden with its rotator until a customization is selected.
    void SetUp(const ShopPreviewCharacter::Parts& parts);
    // True when the reward is a customization, which the character now wears over the
    // farmer's look; false (character and rotator hidden) for anything else.
    bool Show(const ObjDesc* reward);
    void Hide();

    SkinSwapper* Swapper() const { return character.Swapper(); }
    engine::GameObject* RenderObject() const { return character.Model(); }

private:
    void SetVisible(bool visible);

    ShopPreviewCharacter character;
    engine::Handle<PanelRotation> rotator;
};

}  // namespace tolvan
