/*
 * Looks up the creature or NPC component on its own object at each press and passes the request
 * on, so it keeps nothing but the clip. The AI buttons need a CreatureBehaviour, the clip button
 * an NpcView.
 */
#include "debug/scripts/StartStopAiTester.h"

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

void StartStopAiTester::RegisterType() {
    engine::TypeRegistry::Register<StartStopAiTester>("Tolvan.StartStopAiTester")
        .Base<engine::Component>()
        .FieldWith("GeneralPurposeClip", ClipField(&StartStopAiTester::GeneralPurposeClip));
}

void StartStopAiTester::StopAi() {
    // Returning the void call ends the method here, so the error below is logged only when there
    // is no creature.
    if (auto* creature = GetComponent<CreatureBehaviour>()) return creature->StopAi(true, true);
    engine::Debug::LogError("StopAI: No CreatureBehaviour found", this);
}

void StartStopAiTester::StartAi() {
    if (auto* creature = GetComponent<CreatureBehaviour>()) return creature->StartAi();
    engine::Debug::LogError("StartAI: No CreatureBehaviour found", this);
}

void StartStopAiTester::PlayGeneralPurposeClip() {
    if (!GeneralPurposeClip) {
        engine::Debug::LogWarning("PlayGeneralPurposeClip(): Can't play clip. Clip is null.", this);
        return;
    }
    // An object without an NpcView is passed over silently, unlike the AI buttons, which log an
    // error.
    if (auto* npc = GetComponent<NpcView>()) npc->PlayAnimationClip(GeneralPurposeClip, nullptr);
}

}  // namespace tolvan
