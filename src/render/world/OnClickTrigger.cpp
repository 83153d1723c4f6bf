/*
 * Awake caches the object's own animator, and each delivered click sets the configured trigger on
 * it; a click does nothing if there is no animator or the trigger name is empty.
 */
#include "render/world/OnClickTrigger.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void OnClickTrigger::RegisterType() {
    engine::TypeRegistry::Register<OnClickTrigger>("Tolvan.OnClickTrigger")
        .Base<engine::Component>()
        .Field("TriggerParamName", &OnClickTrigger::TriggerParamName);
}

void OnClickTrigger::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (engine::Animator* animator = anim.Get(); animator != nullptr && !TriggerParamName.empty())
        animator->SetTrigger(TriggerParamName);
}

}  // namespace tolvan
