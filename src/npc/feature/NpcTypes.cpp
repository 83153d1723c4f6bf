#include "npc/feature/NpcTypes.h"

#include "avatars/CompanionView.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/companions/AdventureCompanionView.h"
#include "npc/companions/FarmCompanionView.h"
#include "npc/companions/LocalAiSubBehaviourCompanionRoaming.h"
#include "npc/companions/LocalDogAiBehaviour.h"
#include "npc/records/CompanionDesc.h"

namespace tolvan {

void RegisterNpcTypes() {
    using engine::TypeRegistry;
    CompanionDesc::RegisterType();
    TypeRegistry::Register<CompanionView>("Tolvan.CompanionView").Base<ActorView>();
    TypeRegistry::Register<FarmCompanionView>("Tolvan.FarmCompanionView").Base<CompanionView>();
    TypeRegistry::Register<AdventureCompanionView>("Tolvan.AdventureCompanionView").Base<CompanionView>();
    TypeRegistry::Register<LocalCompanionAiBehaviour>("Tolvan.LocalCompanionAiBehaviour").Base<engine::Component>();
    TypeRegistry::Register<LocalDogAiBehaviour>("Tolvan.LocalDogAiBehaviour").Base<LocalCompanionAiBehaviour>();
    TypeRegistry::Register<LocalAiSubBehaviourCompanionRoaming>("Tolvan.LocalAiSubBehaviourCompanionRoaming")
        .Base<engine::Component>();
}

void RegisterNpcViewHandlers() {
    ObjView::RegisterModules<CompanionView>("CompanionView");
    ObjView::RegisterModules<FarmCompanionView>("FarmCompanionView");
    ObjView::RegisterModules<AdventureCompanionView>("AdventureCompanionView");
}

}  // namespace tolvan
