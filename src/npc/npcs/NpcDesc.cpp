/*
 * Registers the NPC record with its helper types and resolves the ids it stores into other
 * records. The record keeps only ids for its reward pool and its dialogs; the two TryGet methods
 * look them up in the design database on each call and cache nothing.
 */
#include "npc/npcs/NpcDesc.h"

#include <typeindex>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "npc/npcs/NpcItemSocket.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

template <typename T>
std::shared_ptr<T> Lookup(int32_t descId) {
    // A negative id stands for no reference, while 0 is looked up like any other. The front end is
    // checked before Instance() is used, so a call made too early gives null.
    if (descId < 0 || !FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<T>(descId);
}

}  // namespace

// The caller's pointer is overwritten in either case: on false it is null, not its former value.
bool NpcDesc::TryGetRewardPoolDesc(std::shared_ptr<ObjDesc>& pool) const {
    pool = Lookup<ObjDesc>(rewardPoolDescId);
    return pool != nullptr;
}

// False covers an unset id, an id without a record and a front end that is not up yet; the caller
// cannot tell them apart.
bool NpcDesc::TryGetNpcDialogsDesc(std::shared_ptr<NpcDialogsDesc>& dialogs) const {
    dialogs = Lookup<NpcDialogsDesc>(npcDialogsDescId);
    return dialogs != nullptr;
}

void NpcDesc::RegisterType() {
    using engine::TypeRegistry;
    // The transform type is not the NPCs' alone, so it may be registered already; the first
    // registration then stands.
    if (TypeRegistry::Find(std::type_index(typeid(LocalTransform))) == nullptr) {
        TypeRegistry::Register<LocalTransform>("Tolvan.LocalTransform")
            .Field("Position", &LocalTransform::Position)
            .Field("Scale", &LocalTransform::Scale)
            .Field("Rotation", &LocalTransform::Rotation);
    }
    // Registered ahead of NpcDesc, which has a NavMeshAgentData field.
    NavMeshAgentDataContainer::RegisterType();
    // The item is a template asset and goes through TemplateAsset::ReadField, as both hand tools
    // of NpcDesc do; the socket is bound directly.
    TypeRegistry::Register<NpcTool>("Tolvan.NpcTool")
        .FieldWith("Item", [](NpcTool& tool, const nlohmann::json& value,
                              engine::ReadContext& context) { TemplateAsset::ReadField(tool.Item, value, context); })
        .Field("ItemSocket", &NpcTool::ItemSocket);
    TypeRegistry::Register<NpcDesc>("Tolvan.NpcDesc")
        .Base<ActorDesc>()
        .FieldWith("RightHandToolObj",
                   [](NpcDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       TemplateAsset::ReadField(desc.RightHandToolObj, value, context);
                   })
        .FieldWith("LeftHandToolObj",
                   [](NpcDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       TemplateAsset::ReadField(desc.LeftHandToolObj, value, context);
                   })
        .Field("visibleQuestDescId", &NpcDesc::visibleQuestDescId)
        .Field("npcDialogsDescId", &NpcDesc::npcDialogsDescId)
        .Field("rewardCooldownInSec", &NpcDesc::rewardCooldownInSec)
        .Field("rewardPoolDescId", &NpcDesc::rewardPoolDescId)
        .Field("UseOverrideIcon", &NpcDesc::UseOverrideIcon)
        .Field("OverrideDialogueAnim", &NpcDesc::OverrideDialogueAnim)
        .Field("dialogUiCharacterOffset", &NpcDesc::dialogUiCharacterOffset)
        .Field("assignedBuildingDescIds", &NpcDesc::assignedBuildingDescIds)
        .Field("UnrecruitedBehaviourData", &NpcDesc::UnrecruitedBehaviourData)
        .Field("EnableRecruitedBehaviour", &NpcDesc::EnableRecruitedBehaviour)
        .Field("RecruitedBehaviourData", &NpcDesc::RecruitedBehaviourData)
        .Field("NavMeshAgentData", &NpcDesc::NavMeshAgentData);
}

}  // namespace tolvan
