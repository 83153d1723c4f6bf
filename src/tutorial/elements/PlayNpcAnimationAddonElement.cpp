/*
 * Turns an NPC about the vertical axis, stops its AI and plays the configured clip on it, passing
 * along a harvestable if one is found. Activation keeps a handle to the NPC's behaviour, and
 * deactivation starts the AI again through that same handle. An NPC that cannot be found is logged
 * and the animation is skipped.
 */
#include "tutorial/elements/PlayNpcAnimationAddonElement.h"

#include <string>

#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "production/harvesting/HarvestableObjView.h"
#include "tutorial/elements/NpcSteps.h"
#include "tutorial/views/FindViewHelper.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

// The harvestable the clip acts on: the closest view of the desc, if it is one.
IHarvestable* FindHarvestable(int32_t harvestableDescId) {
    // Ids of zero or below mean no harvestable, so the default of -1 skips the search. A closest
    // view of another kind also ends as null, through the cast.
    if (harvestableDescId <= 0) return nullptr;
    return dynamic_cast<HarvestableObjView*>(
        FindViewHelper::FindClosestView(false, harvestableDescId, nullptr, {}, true));
}

}  // namespace

void PlayNpcAnimationAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = PlayNpcAnimationAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.PlayNpcAnimationAddonElement")
            .Base<TutorialAddonElement>()
            .Field("npcDescId", &E::npcDescId)
            .FieldWith("clip", ClipField(&E::clip))
            .Field("rotation", &E::rotation)
            .Field("harvestableDescId", &E::harvestableDescId);
        return true;
    }();
    (void)registered;
}

void PlayNpcAnimationAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // A negative id turns the step off; 0 is still looked up.
    if (npcDescId < 0) return;
    NpcView* npc = FindNpc(npcDescId);
    if (npc == nullptr) {
        engine::Debug::Log("Skipping npc animation, due to npc not found with descId: " + std::to_string(npcDescId));
        return;
    }
    npc->transform()->SetEulerAngles(engine::Vector3(0.0f, rotation, 0.0f));
    creatureBehaviour = engine::Handle<CreatureBehaviour>(npc->CreatureBehaviour());
    // The AI is stopped before the clip starts, so that the two do not compete for the NPC.
    // Without a behaviour the clip is played all the same.
    if (creatureBehaviour) creatureBehaviour->StopAi(true, true);
    else engine::Debug::LogError("StopAI: No CreatureBehaviour found", this);
    npc->PlayAnimationClip(clip, FindHarvestable(harvestableDescId));
}

void PlayNpcAnimationAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        // The handle is empty if activation returned early or the behaviour has been destroyed
        // since.
        if (creatureBehaviour) creatureBehaviour->StartAi();
        else engine::Debug::LogError("StartAI: No CreatureBehaviour found", this);
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
