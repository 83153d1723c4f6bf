/*
 * Looks up a line's speaker in the design database on every call, keeping no cached record, and
 * registers the line and dialog types with their fields.
 */
#include "npc/npcs/NpcDialogsDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

bool NpcDialogData::TryGetNpcDialogsDesc(std::shared_ptr<NpcDesc>& npcDesc) const {
    // Cleared first, so a failed lookup cannot leave the caller with an earlier speaker.
    npcDesc = nullptr;
    // Without a front end there is no database to ask.
    if (npcDescId < 0 || !FrontEnd::IsInstantiated()) return false;
    npcDesc = FrontEnd::Instance()->DesignDB().GetById<NpcDesc>(npcDescId);
    return npcDesc != nullptr;
}

void NpcDialogsDesc::RegisterType() {
    engine::TypeRegistry::Register<NpcDialogData>("Tolvan.NpcDialogData")
        .Field("messageLoca", &NpcDialogData::messageLoca)
        .Field("npcDescId", &NpcDialogData::npcDescId);
    engine::TypeRegistry::Register<NpcDialogsDesc>("Tolvan.NpcDialogsDesc")
        .Base<ObjDesc>()
        .Field("dialogData", &NpcDialogsDesc::dialogData);
}

}  // namespace tolvan
