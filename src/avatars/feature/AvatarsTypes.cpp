/*
 * Ties the avatar classes to the names by which the engine and the object-view table look them up.
 * RegisterAvatars hands both functions here to the feature registry as callbacks, so nothing is
 * registered until the registry runs them. Some classes register themselves through their own
 * RegisterType, while the views, movement and path components are described in place. Neither
 * function keeps state of its own.
 */
#include "avatars/feature/AvatarsTypes.h"

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/ActorView.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/CharacterSetGenerator.h"
#include "avatars/CustomizableCharacterEditorDataContainer.h"
#include "avatars/FarmerIdleObject.h"
#include "avatars/FarmerIdleStateBehaviours.h"
#include "avatars/FarmerTorch.h"
#include "avatars/FarmerView.h"
#include "avatars/IdleAnimSwitcherStateMachineBehaviour.h"
#include "avatars/SkinPartInfo.h"
#include "avatars/SkinSwapper.h"
#include "avatars/WalkPathRenderer.h"
#include "avatars/records/ActorDesc.h"
#include "avatars/ui/CharacterCreationUi.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterSelectionUi.h"
#include "avatars/ui/CharacterSpecialCustomization.h"
#include "avatars/ui/CustomizeCharacterUi.h"
#include "avatars/ui/GenderAndSkinNpcSetupUi.h"
#include "avatars/ui/PartsParamsNpcSetupUi.h"
#include "avatars/ui/RoomNamePopupUi.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/FarmerDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/SnapshotSetup.h"

namespace tolvan {

void RegisterAvatarsTypes() {
    using engine::TypeRegistry;
    // Within this function a base goes in before the types derived from it: ActorDesc before
    // FarmerDesc, ActorView before FarmerView, ActorMovementBehaviour before
    // FarmerMovementBehaviour.
    ActorDesc::RegisterType();
    FarmerDesc::RegisterType();
    CustomizationDesc::RegisterType();
    SkinSwapper::RegisterType();
    TypeRegistry::Register<ActorView>("Tolvan.ActorView").Base<InteractiveObjectView>();
    // FarmerDesc::ViewType returns this same text, "Tolvan.FarmerView", so the two strings have to
    // change together.
    TypeRegistry::Register<FarmerView>("Tolvan.FarmerView").Base<ActorView>();
    TypeRegistry::Register<ActorMovementBehaviour>("Tolvan.ActorMovementBehaviour").Base<engine::Component>();
    // The two tool methods are bound by text, so renaming the C++ methods leaves their registered
    // names as they are, while changing the strings changes what a lookup by name finds.
    TypeRegistry::Register<FarmerMovementBehaviour>("Tolvan.FarmerMovementBehaviour")
        .Base<ActorMovementBehaviour>()
        .Method("ToolHit", &FarmerMovementBehaviour::ToolHit)
        .Method("ToolTriggerSound", &FarmerMovementBehaviour::ToolTriggerSound);
    TypeRegistry::Register<WalkPathRenderer>("Tolvan.WalkPathRenderer").Base<engine::Component>();
    TypeRegistry::Register<IdleAnimSwitcherStateMachineBehaviour>("Tolvan.IdleAnimSwitcherStateMachineBehaviour")
        .Base<engine::StateMachineBehaviour>()
        .Field("idleParameterName", &IdleAnimSwitcherStateMachineBehaviour::idleParameterName)
        .Field("variants", &IdleAnimSwitcherStateMachineBehaviour::variants)
        .Field("idleProbability", &IdleAnimSwitcherStateMachineBehaviour::idleProbability);
    SnapshotSetup::RegisterType();
    SkinPartInfo::RegisterType();
    CharacterSetGenerator::RegisterType();
    MaskCombiner::RegisterType();
    CustomizableCharacterEditorDataContainer::RegisterType();
    FarmerTorch::RegisterType();
    FarmerIdleObject::RegisterType();
    RegisterFarmerIdleStateBehaviours();
    CharacterNamePopupUi::RegisterType();
    CharacterSelectionUi::RegisterType();
    CharacterCreationUi::RegisterType();
    CharacterSpecialCustomization::RegisterType();
    CustomizeCharacterUi::RegisterType();
    GenderAndSkinNpcSetupUi::RegisterType();
    PartsParamsNpcSetupUi::RegisterType();
    RoomNamePopupUi::RegisterType();
}

void RegisterAvatarsViewHandlers() {
    // These keys carry no "Tolvan." prefix, unlike the type names above. FarmerView gets its own
    // entry although it derives from ActorView.
    ObjView::RegisterModules<ActorView>("ActorView");
    ObjView::RegisterModules<FarmerView>("FarmerView");
}

}  // namespace tolvan
