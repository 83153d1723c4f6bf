/*
 * Describes the actor and farmer records to the type registry, so that their fields can be filled
 * from design data by name. Both RegisterType functions live here, the farmer's building on the
 * actor's as its base.
 */
#include "avatars/records/ActorDesc.h"
#include "avatars/records/FarmerDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "world/assets/TemplateAsset.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ActorDesc::RegisterType() {
    // ActorStats is registered ahead of ActorDesc, which holds one as its actorStats field.
    engine::TypeRegistry::Register<ActorStats>("Tolvan.ActorStats")
        .Field("walkSpeed", &ActorStats::walkSpeed)
        .Field("runSpeed", &ActorStats::runSpeed);
    engine::TypeRegistry::Register<ActorDesc>("Tolvan.ActorDesc")
        .Base<SpawnableObjectDesc>()
        .Field("actorStats", &ActorDesc::actorStats)
        .Field("FreezeRotation", &ActorDesc::FreezeRotation);
}

void FarmerDesc::RegisterType() {
    engine::TypeRegistry::Register<FarmerDesc>("Tolvan.FarmerDesc")
        .Base<ActorDesc>()
        .Field("sitCountdown", &FarmerDesc::sitCountdown)
        .Field("sleepCountdown", &FarmerDesc::sleepCountdown)
        .Field("nameChangeCost", &FarmerDesc::nameChangeCost)
        .Field("highlightAnimations", &FarmerDesc::highlightAnimations)
        .FieldWith("SleepFeedback", [](FarmerDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
            // This field gets a reader of its own: the lambda passes the raw JSON and the read
            // context on to TemplateAsset.
            TemplateAsset::ReadField(desc.SleepFeedback, value, context);
        });
}

}  // namespace tolvan
