/*
 * Chooses the view type a companion is shown with and registers its data fields by name.
 */
#include "npc/records/CompanionDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

std::string CompanionDesc::ViewType() const {
    // Calling an empty std::function throws, so it is tested first; until the hook is set, every
    // companion gets the adventure view.
    const bool onFarm = IsFarmCompanionScene && IsFarmCompanionScene();
    return onFarm ? "Tolvan.FarmCompanionView" : "Tolvan.AdventureCompanionView";
}

void CompanionDesc::RegisterType() {
    // Each string names the member beside it, so renaming a member must leave its string alone if
    // existing data is to match. The static hook IsFarmCompanionScene is not data and is not
    // registered.
    engine::TypeRegistry::Register<CompanionDesc>("Tolvan.CompanionDesc")
        .Base<ActorDesc>()
        .Field("runDistanceThreshold", &CompanionDesc::runDistanceThreshold)
        .Field("treasureFindingChance", &CompanionDesc::treasureFindingChance)
        .Field("attentionEmoteDescId", &CompanionDesc::attentionEmoteDescId)
        .Field("buyPrice", &CompanionDesc::buyPrice)
        .Field("locaDescription", &CompanionDesc::locaDescription)
        .Field("compatibleDiggableDescIds", &CompanionDesc::compatibleDiggableDescIds)
        .Field("rewardCooldown", &CompanionDesc::rewardCooldown)
        .Field("dropEntries", &CompanionDesc::dropEntries)
        .Field("reactionText", &CompanionDesc::reactionText)
        .Field("emotes", &CompanionDesc::emotes)
        .Field("highlightAnimations", &CompanionDesc::highlightAnimations)
        .Field("localCompanionAi", &CompanionDesc::localCompanionAi)
        .Field("onClickAudio", &CompanionDesc::onClickAudio);
}

}  // namespace tolvan
