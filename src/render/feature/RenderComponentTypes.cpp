/*
 * Registers the render component types with the engine's type registry in a single pass. Most
 * types bring their own RegisterType, which can also describe their fields; a few are registered
 * directly with just a name and a base. RegisterRender hands the function to the feature registry,
 * which takes it as a plain function pointer.
 */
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
#include "render/MaterialExposer.h"
#include "render/ShaderClock.h"
#include "render/ShaderSwitch.h"
#include "render/SpriteRendererProxy.h"
#include "render/UiShaderExposer.h"
#include "render/WaterBuoyance.h"
#include "render/depth/DepthTextureRenderer.h"
#include "render/depth/RenderThisToDepthTexture.h"
#include "render/foliage/FoliageAnimator.h"
#include "render/highlight/HighlightingControl.h"
#include "render/highlight/OutlineExcluder.h"
#include "render/mesh/LegacyMeshBakingComponent.h"
#include "render/mesh/MeshBakingComponent.h"
#include "render/mesh/StaticBatchThis.h"
#include "render/mesh/StaticBatchThisV2.h"
#include "render/mesh/StaticBatchThisV3.h"
#include "render/mesh/StaticBatchThisV4.h"
#include "render/mesh/StaticBatcher.h"
#include "render/mood/DayNightUi.h"
#include "render/mood/LevelMoodController.h"
#include "render/mood/LevelMoodFilteredObject.h"
#include "render/mood/NightHiddenObject.h"
#include "render/PointerInputController.h"
#include "render/TVRaycaster.h"
#include "render/world/AnimationStartOnEnable.h"
#include "render/world/AreaParticleEffect.h"
#include "render/world/AutoDestroy.h"
#include "render/world/AutoDestroyAfterParticle.h"
#include "render/world/Billboard.h"
#include "render/world/BillboardVisualBehavior.h"
#include "render/world/CameraFocusHelper.h"
#include "render/world/CanvasBillboard.h"
#include "render/world/CreepyEyeBehaviour.h"
#include "render/world/Draggable3D.h"
#include "render/world/FootstepDestroy.h"
#include "render/world/FootstepSpawner.h"
#include "render/world/KeepRandomChild.h"
#include "render/world/OnClickTrigger.h"
#include "render/world/PlayerIsCloseAnimToggler.h"
#include "render/world/Rotator.h"
#include "render/world/SpriteAnimator.h"

namespace tolvan {

// Nothing here discovers types by itself: a new component needs its header included above and a
// line of its own below. The function takes no arguments, and the calls pass nothing from one to
// the next.
void RegisterRenderComponentTypes() {
    using engine::TypeRegistry;
    CameraBundleLinker::RegisterType();
    // CameraParameters has no include under its own name; its declaration comes in through one of
    // the other headers, so check this line when thinning out the includes.
    CameraParameters::RegisterType();
    // The registered name is a string written separately from the class name, so renaming the
    // class does not change it. No fields are described in this direct form; a type that needs
    // them does so as RenderThisToDepthTexture does in its RegisterType.
    TypeRegistry::Register<CameraBehaviourManager>("Tolvan.CameraBehaviourManager").Base<engine::Component>();
    TypeRegistry::Register<PanningCameraBehaviour>("Tolvan.PanningCameraBehaviour").Base<engine::Component>();
    TypeRegistry::Register<ApproachTargetCameraBehaviour>("Tolvan.ApproachTargetCameraBehaviour")
        .Base<engine::Component>();
    TypeRegistry::Register<StickToPlayerCameraBehaviour>("Tolvan.StickToPlayerCameraBehaviour")
        .Base<engine::Component>();
    TypeRegistry::Register<DirectorCameraBehaviour>("Tolvan.DirectorCameraBehaviour").Base<engine::Component>();
    DirectorModeCameraSetup::RegisterType();
    AlphaControl::RegisterType();
    ShaderClock::RegisterType();
    WaterBuoyance::RegisterType();
    ShaderSwitch::RegisterType();
    UiShaderExposer::RegisterType();
    MaterialExposer::RegisterType();
    SpriteRendererProxy::RegisterType();
    TypeRegistry::Register<CameraController>("Tolvan.CameraController").Base<engine::Component>();
    TypeRegistry::Register<PointerInputController>("Tolvan.PointerInputController").Base<engine::Component>();
    TVRaycaster::RegisterType();
    // This registers the type, not an instance. The instance has its own lifetime and is destroyed
    // by the SceneLeft hook in RegisterRender.
    LevelMoodController::RegisterType();
    LevelMoodFilteredObject::RegisterType();
    DayNightUi::RegisterType();
    NightHiddenObject::RegisterType();
    HighlightingControl::RegisterType();
    OutlineExcluder::RegisterType();
    DepthTextureRenderer::RegisterType();
    // Works together with the type above, since an enabled group adds itself through static calls
    // on DepthTextureRenderer. Its registration describes two fields but not the renderer records,
    // which is why Awake has to build those.
    RenderThisToDepthTexture::RegisterType();
    // FoliageAnimationManager is not registered alongside it, because its Instance() creates the
    // object and adds the component in code.
    FoliageAnimator::RegisterType();
    MeshBakingComponent::RegisterType();
    LegacyMeshBakingComponent::RegisterType();
    // The four StaticBatchThis classes are separate types, so each needs its own line, and
    // dropping one leaves the other three registered.
    StaticBatchThis::RegisterType();
    StaticBatchThisV2::RegisterType();
    StaticBatchThisV3::RegisterType();
    StaticBatchThisV4::RegisterType();
    StaticBatcher::RegisterType();
    AnimationEventProxy::RegisterType();
    // The small components templates put on world objects, effects and labels.
    AnimationStartOnEnable::RegisterType();
    AreaParticleEffect::RegisterType();
    AutoDestroy::RegisterType();
    AutoDestroyAfterParticle::RegisterType();
    Billboard::RegisterType();
    BillboardVisualBehavior::RegisterType();
    CameraFocusHelper::RegisterType();
    CanvasBillboard::RegisterType();
    CreepyEyeBehaviour::RegisterType();
    Draggable3D::RegisterType();
    FootstepDestroy::RegisterType();
    FootstepSpawner::RegisterType();
    KeepRandomChild::RegisterType();
    OnClickTrigger::RegisterType();
    PlayerIsCloseAnimToggler::RegisterType();
    Rotator::RegisterType();
    SpriteAnimator::RegisterType();
}

}  // namespace tolvan
