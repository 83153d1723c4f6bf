#include "creatures/feature/CreaturesFeature.h"

#include "core/FeatureRegistry.h"
#include "creatures/anim/CreatureAnimTypes.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/PointOfInterest.h"
#include "creatures/culling/CullingGroupCallbackReceiver.h"
#include "creatures/culling/CullingGroupManager.h"
#include "creatures/feature/CreatureAiOptionsReader.h"
#include "creatures/feature/CreaturePresenter.h"
#include "creatures/flee/FleeFromTruckArea.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

void RegisterCreatureTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CreatureBehaviour>("Tolvan.CreatureBehaviour")
        .Base<engine::Component>()
        .FieldWith("aiOptions", [](CreatureBehaviour& creature, const nlohmann::json& j, engine::ReadContext& context) {
            CreatureAiOptionsReader::Read(creature.MutableAiOptions(), j, context);
        });
    TypeRegistry::Register<PointOfInterestBase>("Tolvan.PointOfInterestBase")
        .Base<engine::Component>()
        .Field("attractionRadius", &PointOfInterestBase::attractionRadius)
        .Field("interactionProbability", &PointOfInterestBase::interactionProbability)
        .Field("cooldownInSeconds", &PointOfInterestBase::cooldownInSeconds)
        .Field("InteractionSlots", &PointOfInterestBase::InteractionSlots);
    TypeRegistry::Register<PointOfInterest>("Tolvan.PointOfInterest").Base<PointOfInterestBase>();
    TypeRegistry::Register<CullingGroupManager>("Tolvan.CullingGroupManager").Base<engine::Component>();
    TypeRegistry::Register<CullingGroupCallbackReceiver>("Tolvan.CullingGroupCallbackReceiver")
        .Base<engine::Component>();
    TypeRegistry::Register<AbstractFleeArea>("Tolvan.AbstractFleeArea")
        .Base<engine::Component>()
        .Field("_comment", &AbstractFleeArea::_comment);
    TypeRegistry::Register<FleeFromTruckArea>("Tolvan.FleeFromTruckArea").Base<AbstractFleeArea>();
}

}  // namespace

void RegisterCreatures(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterCreatureTypes);
    registry.AddTypes(&RegisterCreatureAnimTypes);

    // Scene hooks.
    registry.AddSceneHooks({.SceneEntered = &CreaturePresenter::Install});
}

}  // namespace tolvan
