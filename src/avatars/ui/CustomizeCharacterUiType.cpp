// The wardrobe's template fields.

#include "avatars/ui/CharacterPreviewParts.h"
#include "avatars/ui/CharacterSpecialCustomization.h"
#include "avatars/ui/CustomizeCharacterUi.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/PanelRotation.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

// Registers the window with the engine's type registry, tying the field names of its template to
// the members they fill. BaseUi and SkinTabUI are registered first, since the window derives from
// one and holds a list of the other; the run-time state is left out of the chain.
void CustomizeCharacterUi::RegisterType() {
    // A local static is initialised once, so repeated calls skip the lambda and the type is
    // registered a single time.
    static const bool registered = [] {
        BaseUi::RegisterType();
        SkinTabUI::RegisterType();
        using C = CustomizeCharacterUi;
        // The names are strings apart from the members, so renaming a member does not change its
        // registered name. The two engine::Template members go through TemplateField instead of a
        // plain member pointer.
        engine::TypeRegistry::Register<C>("Tolvan.CustomizeCharacterUi")
            .Base<BaseUi>()
            .Field("dynamicElements", &C::dynamicElements)
            .Field("specialCustomizationTab", &C::specialCustomizationTab)
            .Field("specialCustomiaztionContent", &C::specialCustomiaztionContent)
            .Field("tabs", &C::tabs)
            .Field("itemPanel", &C::itemPanel)
            .FieldWith("itemTemplate", CharacterPreviewParts::TemplateField(&C::itemTemplate))
            .FieldWith("characterPrefab", CharacterPreviewParts::TemplateField(&C::characterPrefab))
            .Field("swapperRoot", &C::swapperRoot)
            .Field("rotator", &C::rotator)
            .Field("itemName", &C::itemName)
            .Field("header", &C::header)
            .Field("cancelButton", &C::cancelButton)
            .Field("acceptButton", &C::acceptButton)
            .Field("panelRightAnimator", &C::panelRightAnimator)
            .Field("customMusic", &C::customMusic)
            .Field("playerNameText", &C::playerNameText)
            .Field("playerNameEdit", &C::playerNameEdit);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
