/*
 * Describes the NPC, enemy and companion classes to the engine in two separate steps.
 * RegisterNpcTypes gives the type registry the records, components and windows, each under a
 * "Tolvan." name with its base and its bound members; RegisterNpcViewHandlers then sets up the
 * message modules of the views. RegisterNpc passes both functions to the feature registry. Where a
 * type and its base are both registered here, the base comes first, and new entries should keep to
 * that order.
 */
#include "npc/feature/NpcTypes.h"

#include "avatars/CompanionView.h"
#include "creatures/feature/CreatureAiOptionsReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/companions/AdventureCompanionView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "npc/companions/CompanionSelectionUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/PanelRotation.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/ButtonBuy.h"
#include "npc/companions/FarmCompanionView.h"
#include "npc/companions/LocalAiSubBehaviourCompanionRoaming.h"
#include "npc/companions/LocalDogAiBehaviour.h"
#include "npc/enemies/EnemyDesc.h"
#include "npc/enemies/EnemyView.h"
#include "npc/npcs/NavMeshAgentTurboHackUpdater.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcDialogUi.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "npc/npcs/NpcMovementBehaviour.h"
#include "npc/npcs/NpcToolEffectHandler.h"
#include "npc/npcs/TraderNpc.h"
#include "npc/npcs/NpcMoveToRandomProductionPointStateMachineBehaviour.h"
#include "npc/npcs/NpcProductionLoopStateMachineBehaviour.h"
#include "npc/npcs/NpcSyncWithProductionAnimBehaviour.h"
#include "npc/npcs/NpcHomeBehaviourAnimEventHandler.h"
#include "npc/npcs/NpcView.h"
#include "npc/npcs/ProductionAnimationSetup.h"
#include "npc/records/CompanionDesc.h"
#include "npc/records/DiggableDesc.h"
#include "npc/companions/DiggableObjectView.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

namespace {

// The records go in first, ahead of the components that RegisterNpcComponentTypes adds.
void RegisterNpcRecordTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<NpcDescControllerData>("Tolvan.NpcDescControllerData")
        .Field("npcControllerType", &NpcDescControllerData::npcControllerType)
        .FieldWith("npcAiOptions", [](NpcDescControllerData& data, const nlohmann::json& j,
                                      engine::ReadContext& context) {
            // The options are not bound by member pointer: the reader gets the member itself and
            // fills it in place, with the read context passed on.
            CreatureAiOptionsReader::Read(data.npcAiOptions, j, context);
        });
    // These three classes keep their field lists in their own RegisterType. NpcDesc's also
    // registers the helper types its record is built from, such as NpcTool and the
    // navigation-agent settings.
    NpcDesc::RegisterType();
    NpcDialogsDesc::RegisterType();
    EnemyDesc::RegisterType();
}

// Many components here bind no field at all; their entry gives just a name and a base.
void RegisterNpcComponentTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<NpcView>("Tolvan.NpcView").Base<InteractiveObjectView>();
    // EnemyDesc::ViewType returns this very string, so the two must change together, or an enemy
    // record names a view that is not registered.
    TypeRegistry::Register<EnemyView>("Tolvan.EnemyView").Base<ActorView>();
    TypeRegistry::Register<NpcMovementBehaviour>("Tolvan.NpcMovementBehaviour").Base<ActorMovementBehaviour>();
    // Method ties a name to a member function, so a caller that holds only the name can reach it.
    // If ToolHit is renamed in C++, the quoted name has to stay as it is for such callers.
    TypeRegistry::Register<NpcToolEffectHandler>("Tolvan.NpcToolEffectHandler")
        .Base<engine::Component>()
        .Method("ToolTriggerSound", &NpcToolEffectHandler::ToolTriggerSound)
        .Method("ToolHit", &NpcToolEffectHandler::ToolHit);
    TypeRegistry::Register<TraderNpc>("Tolvan.TraderNpc").Base<engine::Component>();
    // The shared base of the three work states that follow, so it has to stay above them.
    TypeRegistry::Register<NpcWorkStateBase>("Tolvan.NpcWorkStateBase").Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<NpcMoveToRandomProductionPointStateMachineBehaviour>(
        "Tolvan.NpcMoveToRandomProductionPointStateMachineBehaviour")
        .Base<NpcWorkStateBase>();
    TypeRegistry::Register<NpcSyncWithProductionAnimBehaviour>("Tolvan.NpcSyncWithProductionAnimBehaviour")
        .Base<NpcWorkStateBase>();
    TypeRegistry::Register<NpcProductionLoopStateMachineBehaviour>("Tolvan.NpcProductionLoopStateMachineBehaviour")
        .Base<NpcWorkStateBase>();
    // The dialog window registers itself, unlike CompanionSelectionUi, whose fields are listed in
    // RegisterNpcTypes.
    NpcDialogUi::RegisterType();
    // The turbo value has two sources: this field, or NavMeshAgentDataContainer::ApplyDataToAgent,
    // which adds the component at run time and sets the value in code.
    TypeRegistry::Register<NavMeshAgentTurboHackUpdater>("Tolvan.NavMeshAgentTurboHackUpdater")
        .Base<engine::Component>()
        .Field("AngularSpeedTurbo", &NavMeshAgentTurboHackUpdater::AngularSpeedTurbo);
    // The quoted names are what callers by name depend on, as with the tool handler above. A
    // handler added to the class stays out of their reach until it is listed here too.
    TypeRegistry::Register<NpcHomeBehaviourAnimEventHandler>("Tolvan.NpcHomeBehaviourAnimEventHandler")
        .Base<engine::Component>()
        .Method("ShowEquippedNpcItem", &NpcHomeBehaviourAnimEventHandler::ShowEquippedNpcItem)
        .Method("HideEquippedNpcItem", &NpcHomeBehaviourAnimEventHandler::HideEquippedNpcItem)
        .Method("ShowBuildingItem", &NpcHomeBehaviourAnimEventHandler::ShowBuildingItem)
        .Method("HideBuildingItem", &NpcHomeBehaviourAnimEventHandler::HideBuildingItem)
        .Method("TriggerBuildingEventClip", &NpcHomeBehaviourAnimEventHandler::TriggerBuildingEventClip);
    // Has no base, being plain data rather than a component. Its three clips are bound through
    // ClipField instead of a bare member pointer, and a further clip member needs the same
    // wrapper.
    TypeRegistry::Register<ProductionAnimationPoint>("Tolvan.ProductionAnimationPoint")
        .Field("AnimationStartPoint", &ProductionAnimationPoint::AnimationStartPoint)
        .FieldWith("ProductionInClip", ClipField(&ProductionAnimationPoint::ProductionInClip))
        .FieldWith("ProductionLoopClip", ClipField(&ProductionAnimationPoint::ProductionLoopClip))
        .FieldWith("ProductionOutClip", ClipField(&ProductionAnimationPoint::ProductionOutClip))
        .Field("ProductionLoopsMinMax", &ProductionAnimationPoint::ProductionLoopsMinMax)
        .Field("SyncNpcAndProductionAnimStart", &ProductionAnimationPoint::SyncNpcAndProductionAnimStart)
        .Field("VisualLoopsInSingleProductionClipRun", &ProductionAnimationPoint::VisualLoopsInSingleProductionClipRun)
        .Field("LoopInfinitely", &ProductionAnimationPoint::LoopInfinitely);
    // Binds nothing of its own and relies on the base entry for its fields; it is registered so
    // that its own name can be found.
    TypeRegistry::Register<ProductionAnimationPointSimple>("Tolvan.ProductionAnimationPointSimple")
        .Base<ProductionAnimationPoint>();
    // Unlike the points it holds, the setup is a component. The two comment members are bound like
    // the others, so their keys in the data have a member to land in. The building event clips
    // again go through ClipField.
    TypeRegistry::Register<ProductionAnimationSetup>("Tolvan.ProductionAnimationSetup")
        .Base<engine::Component>()
        .Field("_comment1", &ProductionAnimationSetup::_comment1)
        .Field("MirrorCharacter", &ProductionAnimationSetup::MirrorCharacter)
        .Field("ProductionAnimationMode", &ProductionAnimationSetup::ProductionAnimationMode)
        .Field("ProductionAnimationPointSingle", &ProductionAnimationSetup::ProductionAnimationPointSingle)
        .Field("ProductionAnimationPoints", &ProductionAnimationSetup::ProductionAnimationPoints)
        .Field("HideNewEquippedItemsAtProductionStart", &ProductionAnimationSetup::HideNewEquippedItemsAtProductionStart)
        .Field("NpcItemsToEquip", &ProductionAnimationSetup::NpcItemsToEquip)
        .Field("BuildingItems", &ProductionAnimationSetup::BuildingItems)
        .FieldWith("BuildingEventClip0Additive", ClipField(&ProductionAnimationSetup::BuildingEventClip0Additive))
        .FieldWith("BuildingEventClip1Override", ClipField(&ProductionAnimationSetup::BuildingEventClip1Override))
        .Field("_comment2", &ProductionAnimationSetup::_comment2);
}

}  // namespace

// Nothing here returns a result or checks for an earlier call; the order of the lines is the only
// rule to keep.
void RegisterNpcTypes() {
    using engine::TypeRegistry;
    CompanionDesc::RegisterType();
    DiggableDesc::RegisterType();
    RegisterNpcRecordTypes();
    RegisterNpcComponentTypes();
    // Has to precede the farm and adventure views, which are siblings on top of it.
    TypeRegistry::Register<CompanionView>("Tolvan.CompanionView").Base<ActorView>();
    TypeRegistry::Register<FarmCompanionView>("Tolvan.FarmCompanionView").Base<CompanionView>();
    // Neither a companion nor an actor to the registry: its base is the plain spawnable view.
    TypeRegistry::Register<DiggableObjectView>("Tolvan.DiggableObjectView").Base<SpawnableObjectView>();
    TypeRegistry::Register<AdventureCompanionView>("Tolvan.AdventureCompanionView").Base<CompanionView>();
    // In C++ the class derives from LocalAiBehaviour<CompanionState>; the registry is given
    // engine::Component directly, so that template does not appear in the chain.
    TypeRegistry::Register<LocalCompanionAiBehaviour>("Tolvan.LocalCompanionAiBehaviour").Base<engine::Component>();
    // The dog class adds no members, yet needs an entry of its own to be found by its own name.
    TypeRegistry::Register<LocalDogAiBehaviour>("Tolvan.LocalDogAiBehaviour").Base<LocalCompanionAiBehaviour>();
    TypeRegistry::Register<LocalAiSubBehaviourCompanionRoaming>("Tolvan.LocalAiSubBehaviourCompanionRoaming")
        .Base<engine::Component>();
    // The bound members are mostly the window's widgets, so a widget added to the class also needs
    // a line here before data can fill it.
    TypeRegistry::Register<CompanionSelectionUi>("Tolvan.CompanionSelectionUi")
        .Base<BaseUi>()
        .Field("UISceneName", &CompanionSelectionUi::UISceneName)
        .Field("companionNameText", &CompanionSelectionUi::companionNameText)
        .Field("acceptButton", &CompanionSelectionUi::acceptButton)
        .Field("cancelButton", &CompanionSelectionUi::cancelButton)
        .Field("editButton", &CompanionSelectionUi::editButton)
        .Field("closeButton", &CompanionSelectionUi::closeButton)
        .Field("editNameInputField", &CompanionSelectionUi::editNameInputField)
        .Field("invalidNameBubble", &CompanionSelectionUi::invalidNameBubble)
        .Field("invalidNameBubbleText", &CompanionSelectionUi::invalidNameBubbleText)
        .Field("dynamicElements", &CompanionSelectionUi::dynamicElements)
        .Field("itemPanel", &CompanionSelectionUi::itemPanel)
        .Field("itemTemplate", &CompanionSelectionUi::itemTemplate)
        .Field("companionRoot", &CompanionSelectionUi::companionRoot)
        .Field("rotator", &CompanionSelectionUi::rotator)
        .Field("changeCompanionFx", &CompanionSelectionUi::changeCompanionFx)
        .Field("header", &CompanionSelectionUi::header)
        .Field("editIcon", &CompanionSelectionUi::editIcon)
        .Field("okIcon", &CompanionSelectionUi::okIcon)
        .Field("rightPanelAnimator", &CompanionSelectionUi::rightPanelAnimator)
        .Field("customMusic", &CompanionSelectionUi::customMusic)
        .Field("tooltip", &CompanionSelectionUi::tooltip);
}

// Takes in the NPC and enemy views as well as the companions'. The names carry no "Tolvan."
// prefix, unlike the type names above; EnemyView's equals its ViewClassName.
void RegisterNpcViewHandlers() {
    ObjView::RegisterModules<CompanionView>("CompanionView");
    ObjView::RegisterModules<FarmCompanionView>("FarmCompanionView");
    ObjView::RegisterModules<AdventureCompanionView>("AdventureCompanionView");
    ObjView::RegisterModules<DiggableObjectView>("DiggableObjectView");
    ObjView::RegisterModules<NpcView>("NpcView");
    // The module this view answers to, the status change, is listed in
    // EnemyView::RegisterHandlers.
    ObjView::RegisterModules<EnemyView>("EnemyView");
}

}  // namespace tolvan
