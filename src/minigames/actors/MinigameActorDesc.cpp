/*
 * Describes the minigame actor's design record to the type registry, on top of the fields of its
 * base record. Plain values are bound straight to their members, while the three effect templates
 * go through a reader of their own.
 */
#include "minigames/actors/MinigameActorDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void MinigameActorDesc::RegisterType() {
    // Builds a reader for one template member. The inner lambda copies the member pointer, since
    // it outlives this call's parameter; when a record is read, it hands that member of the record
    // to TemplateAsset::ReadField together with the JSON value.
    const auto templateField = [](engine::Template MinigameActorDesc::*field) {
        return [field](MinigameActorDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
            TemplateAsset::ReadField(desc.*field, value, context);
        };
    };
    engine::TypeRegistry::Register<MinigameActorDesc>("Tolvan.MinigameActorDesc")
        .Base<ActorDesc>()
        .Field("behaviour", &MinigameActorDesc::behaviour)
        .Field("idleMoveChance", &MinigameActorDesc::idleMoveChance)
        .Field("idleMoveRadius", &MinigameActorDesc::idleMoveRadius)
        .Field("runTargetDistance", &MinigameActorDesc::runTargetDistance)
        .Field("maxRunDuration", &MinigameActorDesc::maxRunDuration)
        .Field("surpriseDuration", &MinigameActorDesc::surpriseDuration)
        .Field("tapBehaviour", &MinigameActorDesc::tapBehaviour)
        .Field("bubbleDistance", &MinigameActorDesc::bubbleDistance)
        .FieldWith("SurpriseFeedbackPrefab", templateField(&MinigameActorDesc::SurpriseFeedbackPrefab))
        .FieldWith("RunFeedbackPrefab", templateField(&MinigameActorDesc::RunFeedbackPrefab))
        .FieldWith("SleepFeedbackPrefab", templateField(&MinigameActorDesc::SleepFeedbackPrefab));
}

}  // namespace tolvan
