#include "render/world/AnimationStartOnEnable.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void AnimationStartOnEnable::RegisterType() {
    engine::TypeRegistry::Register<AnimationStartOnEnable>("Tolvan.AnimationStartOnEnable")
        .Base<engine::Component>()
        .Field("Animation", &AnimationStartOnEnable::Animation);
}

// The templates were made with the clip player beside it; one placed without the field set
// still finds it.
void AnimationStartOnEnable::Awake() {
    if (!Animation) Animation = GetComponent<engine::Animation>();
}

void AnimationStartOnEnable::OnEnable() {
    engine::Animation* animation = Animation.Get();
    if (animation == nullptr || !animation->clip) {
        engine::Debug::LogError("AnimationStartOnEnable can't play clip. Clip empty or AnimationComponent not there");
        return;
    }
    for (const auto& state : animation->states()) state->time = 0.0f;
    animation->Play();
}

}  // namespace tolvan
