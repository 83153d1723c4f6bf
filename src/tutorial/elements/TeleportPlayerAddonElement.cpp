/*
 * Moves the farmer and its companion, or one NPC, to targetPosition. Activation first decides
 * whether the move still applies, then waits for the scene and one further frame before calling
 * Teleport. A missing farmer, companion or NPC skips only its own move and does not raise an
 * error.
 */
#include "tutorial/elements/TeleportPlayerAddonElement.h"

#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/companions/FarmCompanionView.h"
#include "npc/companions/LocalCompanionAiBehaviour.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/NpcSteps.h"

namespace tolvan {

using namespace tutorial_elements;

void TeleportPlayerAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = TeleportPlayerAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.TeleportPlayerAddonElement")
            .Base<TutorialAddonElement>()
            .Field("targetPosition", &E::targetPosition)
            .Field("targetRotation", &E::targetRotation)
            .Field("stillExecuteAfterSceneSync", &E::stillExecuteAfterSceneSync)
            .Field("npcDescId", &E::npcDescId);
        return true;
    }();
    (void)registered;
}

void TeleportPlayerAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Runs when the tutorial was already active before the scene sync, or when
    // stillExecuteAfterSceneSync is set; otherwise a player in a running level would be moved
    // unexpectedly.
    if (!stillExecuteAfterSceneSync && !addon.WasActiveBeforeSceneSync()) {
        engine::Debug::Log(std::string("Skipping ") + (npcDescId < 0 ? "player" : "npc") +
                           " teleport, due to level already started.");
        return;
    }
    WhenSceneReady(*this, [this] { AfterFrames(*this, 1, [this] { Teleport(); }); });
}

void TeleportPlayerAddonElement::Teleport() {
    // 0 is a real angle and is applied; only a negative value, such as the default -1, leaves the
    // rotation alone.
    const bool rotate = targetRotation >= 0.0f;
    if (npcDescId < 0) {
        FarmerView* me = Game::Me().Get();
        if (me == nullptr) return;
        me->transform()->SetPosition(targetPosition);
        if (rotate) me->transform()->SetEulerAngles(engine::Vector3(0.0f, targetRotation, 0.0f));
        // The farmer has already been moved here, so a missing companion, or one of another kind,
        // ends only the companion's part.
        auto* companion = dynamic_cast<FarmCompanionView*>(me->CompanionView.Get());
        if (companion == nullptr) {
            engine::Debug::Log("Skipping animal teleport, due to animal NULL, or not a farmCompanionView.");
            return;
        }
        // The offset applies to x and z but not to height: a target of (10, 0, 5) puts the
        // companion at (10.7, 0, 5.7), so it does not stand inside the farmer.
        companion->Teleport(targetPosition + engine::Vector3(CompanionOffset, 0.0f, CompanionOffset));
        return;
    }
    NpcView* npc = FindNpc(npcDescId);
    if (npc == nullptr) {
        engine::Debug::Log("Skipping npc teleport, due to npc not found with descId: " + std::to_string(npcDescId));
        return;
    }
    npc->SetPosition(targetPosition, true);
    if (rotate) npc->transform()->SetEulerAngles(engine::Vector3(0.0f, targetRotation, 0.0f));
}

}  // namespace tolvan
