/*
 * Shows a customization reward on a preview character or hides that character; it and its rotator
 * always switch together, and SetUp has to create them first.
 */
#include "economy/events/EventRewardPreview.h"

#include "avatars/PartConfig.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/PanelRotation.h"

namespace tolvan {

void EventRewardPreview::SetUp(const ShopPreviewCharacter::Parts& parts) {
    rotator = engine::Handle<PanelRotation>(parts.rotator);
    character.Create(parts);
    SetVisible(false);
}

bool EventRewardPreview::Show(const ObjDesc* reward) {
    // A null reward fails the cast as well and counts as no customization.
    const auto* customization = dynamic_cast<const CustomizationDesc*>(reward);
    SetVisible(customization != nullptr);
    if (customization == nullptr) return false;
    character.WearFarmerLook();
    SkinSwapper* swapper = character.Swapper();
    // Without a matching part the character stays in the farmer's look, and the result is still
    // true.
    const PartConfig* part = PartConfig::GetFromCustomizationDesc(*customization);
    if (swapper != nullptr && part != nullptr) swapper->PickPart(*part);
    return true;
}

void EventRewardPreview::Hide() { SetVisible(false); }

void EventRewardPreview::SetVisible(bool visible) {
    if (SkinSwapper* swapper = character.Swapper()) swapper->gameObject()->SetActive(visible);
    if (PanelRotation* turn = rotator.Get()) turn->gameObject()->SetActive(visible);
}

}  // namespace tolvan
