/*
 * Binds the experience bar to the player's experience desc and gives it a tooltip that describes
 * this desc.
 */
#include "ui/PlayerLevelUpBarUi.h"

#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/TooltipHelper.h"
#include "world/ObjDesc.h"

namespace tolvan {

void PlayerLevelUpBarUi::RegisterType() {
    static const bool registered = [] {
        BaseExperienceBarUi::RegisterType();
        engine::TypeRegistry::Register<PlayerLevelUpBarUi>("Tolvan.PlayerLevelUpBarUi").Base<BaseExperienceBarUi>();
        return true;
    }();
    (void)registered;
}

void PlayerLevelUpBarUi::OnCreate() {
    BaseExperienceBarUi::OnCreate();
    SetExperienceDesc(PlayerExp::ExpDesc());
    // The lambda fetches the desc whenever it is called, not once at creation. The cast gives null
    // for a missing desc or one that is no ObjDesc.
    TooltipHelper::AttachHudDescriptionTooltip(GetComponent<engine::RectTransform>(),
                                               [] { return dynamic_cast<const ObjDesc*>(PlayerExp::ExpDesc().get()); });
}

}  // namespace tolvan
