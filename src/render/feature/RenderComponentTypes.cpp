#include "render/feature/RenderComponentTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/AnimationEventProxy.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraBundleLinker.h"
#include "render/CameraController.h"
#include "render/LevelMoodController.h"
#include "render/PointerInputController.h"

namespace tolvan {

void RegisterRenderComponentTypes() {
    using engine::TypeRegistry;
    CameraBundleLinker::RegisterType();
    TypeRegistry::Register<CameraBehaviourManager>("Tolvan.CameraBehaviourManager").Base<engine::Component>();
    TypeRegistry::Register<CameraController>("Tolvan.CameraController").Base<engine::Component>();
    TypeRegistry::Register<PointerInputController>("Tolvan.PointerInputController").Base<engine::Component>();
    TypeRegistry::Register<LevelMoodController>("Tolvan.LevelMoodController").Base<engine::Component>();
    AnimationEventProxy::RegisterType();
}

}  // namespace tolvan
