/*
 * Registers the component type with AnimationFinished as a method that can be found by name.
 */
#include "engine/scene/TypeBuilder.h"
#include "render/AnimationEventProxy.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void AnimationEventProxy::RegisterType() {
    // A static local is initialised once, so repeated calls register nothing more.
    static const bool registered = [] {
        engine::TypeRegistry::Register<AnimationEventProxy>("Tolvan.AnimationEventProxy")
            .Base<engine::Component>()
            .Method("AnimationFinished", &AnimationEventProxy::AnimationFinished);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
