#include "npc/feature/NpcTypes.h"

#include "avatars/CompanionView.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/companions/AdventureCompanionView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "npc/companions/CompanionSelectionUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/ButtonBuy.h"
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
        .Field("invalidNameBubbleText", &CompanionSelectionUi::invalidNameBubbleText);
}

void RegisterNpcViewHandlers() {
    ObjView::RegisterModules<CompanionView>("CompanionView");
    ObjView::RegisterModules<FarmCompanionView>("FarmCompanionView");
    ObjView::RegisterModules<AdventureCompanionView>("AdventureCompanionView");
}

}  // namespace tolvan
