#include "render/feature/RenderComponentTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/AlphaControl.h"
#include "render/AnimationEventProxy.h"
#include "render/ApproachTargetCameraBehaviour.h"
#include "render/DirectorCameraBehaviour.h"
#include "render/DirectorModeCameraSetup.h"
#include "render/PanningCameraBehaviour.h"
#include "render/StickToPlayerCameraBehaviour.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraBundleLinker.h"
#include "render/CameraController.h"
#include "render/LevelMoodController.h"
#include "render/PointerInputController.h"

namespace tolvan {

void RegisterRenderComponentTypes() {
    using engine::TypeRegistry;
    CameraBundleLinker::RegisterType();
    CameraParameters::RegisterType();
    TypeRegistry::Register<CameraBehaviourManager>("Tolvan.CameraBehaviourManager").Base<engine::Component>();
    TypeRegistry::Register<PanningCameraBehaviour>("Tolvan.PanningCameraBehaviour").Base<engine::Component>();
    TypeRegistry::Register<ApproachTargetCameraBehaviour>("Tolvan.ApproachTargetCameraBehaviour")
        .Base<engine::Component>();
    TypeRegistry::Register<StickToPlayerCameraBehaviour>("Tolvan.StickToPlayerCameraBehaviour")
        .Base<engine::Component>();
    TypeRegistry::Register<DirectorCameraBehaviour>("Tolvan.DirectorCameraBehaviour").Base<engine::Component>();
    DirectorModeCameraSetup::RegisterType();
    AlphaControl::RegisterType();
    TypeRegistry::Register<CameraController>("Tolvan.CameraController").Base<engine::Component>();
    TypeRegistry::Register<PointerInputController>("Tolvan.PointerInputController").Base<engine::Component>();
    TypeRegistry::Register<LevelMoodController>("Tolvan.LevelMoodController").Base<engine::Component>();
    AnimationEventProxy::RegisterType();
}

}  // namespace tolvan
