/*
 * Makes the animal building components known to the engine's type registry, each under a "Tolvan."
 * name with its base type and the fields that can be reached by name. RegisterAnimalBuildingTypes
 * does it in one pass and registers the shared behaviour before the coop and shed types that name
 * it as their base. State that the code sets up at run time stays out of the field lists.
 */
#include "buildings/animals/AnimalBuildingTypes.h"

#include "buildings/animals/ChickenCoopVisualBehaviour.h"
#include "buildings/animals/CowShedVisualBehaviour.h"
#include "buildings/animals/FeederStateSetter.h"
#include "buildings/animals/InstantCraftingBuildingAnimalParameters.h"
#include "buildings/animals/SheepShedVisualBehaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// Binds the fields of the shared behaviour to a builder of type T and hands the same builder back,
// so that a caller could chain further fields onto it.
template <typename T>
engine::TypeBuilder<T>& BehaviourFields(engine::TypeBuilder<T>& builder) {
    return builder.Field("animalHomeType", &T::animalHomeType)
        .Field("animalRunsToFeederWhenFed", &T::animalRunsToFeederWhenFed)
        .Field("feedingPositions", &T::feedingPositions)
        .Field("animalRoamingCenter", &T::animalRoamingCenter)
        .Field("HasHungryShedAnimal", &T::HasHungryShedAnimal)
        .Field("hungryShedAnimal", &T::hungryShedAnimal)
        .Field("prototypeAnimal", &T::prototypeAnimal);
}

}  // namespace

void RegisterAnimalBuildingTypes() {
    using engine::TypeRegistry;
    using Base = InstantCraftingBuildingAnimalBehavior;
    // The fields are bound on the base type alone; the coop and the sheds below refer to it
    // through Base and don't list them again.
    BehaviourFields(TypeRegistry::Register<Base>("Tolvan.InstantCraftingBuildingAnimalBehavior")
                        .Base<engine::Component>());
    TypeRegistry::Register<ChickenCoopVisualBehaviour>("Tolvan.ChickenCoopVisualBehaviour").Base<Base>();
    TypeRegistry::Register<SheepShedVisualBehaviour>("Tolvan.SheepShedVisualBehaviour").Base<Base>();
    // The milk plane is the one field that a cow shed has on top of the shared behaviour.
    TypeRegistry::Register<CowShedVisualBehaviour>("Tolvan.CowShedVisualBehaviour")
        .Base<Base>()
        .Field("milkPlane", &CowShedVisualBehaviour::milkPlane);
    using Parameters = InstantCraftingBuildingAnimalParameters;
    // cachedStateMachine isn't listed, because the behaviour fills it in whenever it attaches an
    // animal.
    TypeRegistry::Register<Parameters>("Tolvan.InstantCraftingBuildingAnimalParameters")
        .Base<engine::Component>()
        .Field("AnimalTag", &Parameters::AnimalTag)
        .Field("canRun", &Parameters::canRun)
        .Field("animalWalkSpeed", &Parameters::animalWalkSpeed)
        .Field("animalWalkAcceleration", &Parameters::animalWalkAcceleration)
        .Field("animalRunSpeed", &Parameters::animalRunSpeed)
        .Field("animalRunAcceleration", &Parameters::animalRunAcceleration)
        .Field("minRoamingDistanceUnattached", &Parameters::minRoamingDistanceUnattached)
        .Field("maxRoamingDistanceUnattached", &Parameters::maxRoamingDistanceUnattached)
        .Field("minRoamingDistanceAttached", &Parameters::minRoamingDistanceAttached)
        .Field("maxRoamingDistanceAttached", &Parameters::maxRoamingDistanceAttached)
        .Field("roamingWeight", &Parameters::roamingWeight)
        .Field("idleActionWeight", &Parameters::idleActionWeight)
        .Field("eatingWeight", &Parameters::eatingWeight)
        .Field("tapReactionSounds", &Parameters::tapReactionSounds)
        .Field("dontStopOnAnimalRepellentAreas", &Parameters::dontStopOnAnimalRepellentAreas);
    // The drain routine is left out, since StartProduction creates it; only the two heights and
    // the plane are bound.
    TypeRegistry::Register<FeederStateSetter>("Tolvan.FeederStateSetter")
        .Base<engine::Component>()
        .Field("feederMaxHeight", &FeederStateSetter::feederMaxHeight)
        .Field("feederLowHeight", &FeederStateSetter::feederLowHeight)
        .Field("grainPlane", &FeederStateSetter::grainPlane);
}

}  // namespace tolvan
