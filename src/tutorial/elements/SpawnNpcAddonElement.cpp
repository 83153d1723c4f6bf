/*
 * Builds an NPC locally from a spawn record filled in by hand and passes it to the view factory.
 * Activation defers Spawn until the scene is ready; Spawn checks the design record, creates the
 * view and stops its AI. No handle to the NPC is kept: the reserved client-side object id is the
 * only link between spawning and removal, so both must use the same id.
 */
#include "tutorial/elements/SpawnNpcAddonElement.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcView.h"
#include "protocol/NpcSpawnModule.h"
#include "tutorial/elements/ElementHelpers.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

using namespace tutorial_elements;

void SpawnNpcAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<SpawnNpcAddonElement>("Tolvan.SpawnNpcAddonElement")
            .Base<TutorialAddonElement>()
            .Field("targetPosition", &SpawnNpcAddonElement::targetPosition)
            .Field("npcDescId", &SpawnNpcAddonElement::npcDescId)
            .Field("rotation", &SpawnNpcAddonElement::rotation);
        return true;
    }();
    (void)registered;
}

void SpawnNpcAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    WhenSceneReady(*this, [this] { Spawn(); });
}

// Without a front end or a design record for npcDescId, this logs an error and creates nothing.
// The checks after CreateView guard only the AI stop, and the view has already been made by then.
void SpawnNpcAddonElement::Spawn() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<NpcDesc>(npcDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("SpawnNpcAddonElement: Could not find desc for id: " + std::to_string(npcDescId), this);
        return;
    }
    protocol::NpcSpawnModule spawn;
    spawn.objId = ObjViewRegistry::FakeClientsideOnlyObjectId;
    spawn.descId = npcDescId;
    spawn.position = protocol::Vector3fModule(targetPosition.x, targetPosition.y, targetPosition.z);
    // rotation turns the NPC about the vertical axis only: the default 135 gives (0, 135, 0).
    spawn.rotation = protocol::Vector3fModule(0.0f, rotation, 0.0f);
    spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    spawn.rewardCooldown = -1;
    spawn.owned = false;
    const auto view = ObjViewFactory::CreateView(npcDescId, ObjViewRegistry::FakeClientsideOnlyObjectId, spawn);
    NpcView* npc = view.As<NpcView>().Get();
    if (npc == nullptr) {
        engine::Debug::LogError("StopAI: No NpcView found", this);
        return;
    }
    if (npc->CreatureBehaviour() == nullptr) {
        engine::Debug::LogError("StopAI: No CreatureBehaviour found", this);
        return;
    }
    npc->StopAi(true, true);
}

// The view is looked up first because Spawn may not have run yet or may have ended early, and then
// there is nothing to destroy. The IsActive check keeps a step that is not active from removing
// the view under the shared id.
void SpawnNpcAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive() && ObjViewRegistry::Instance().GetView(ObjViewRegistry::FakeClientsideOnlyObjectId))
        ObjViewFactory::DestroyView(ObjViewRegistry::FakeClientsideOnlyObjectId, ObjView::SOFT_REMOVE);
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
