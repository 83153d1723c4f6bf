/*
 * Connects the creature code to the rest of the program through the feature registry.
 * RegisterCreatures hands over two type registration functions and a scene hook as function
 * pointers, so it registers no type itself. RegisterCreatureTypes ties a type name to a C++ class,
 * its base and the fields that can be set by name. Plain members are bound with Field, while
 * FieldWith takes a reader for values that need their own handling, such as AI options and clips.
 */
#include "creatures/feature/CreaturesFeature.h"

#include "core/FeatureRegistry.h"
#include "creatures/anim/CreatureAnimTypes.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/PointOfInterest.h"
#include "creatures/culling/CullingGroupCallbackReceiver.h"
#include "creatures/culling/CullingGroupManager.h"
#include "creatures/feature/CreatureAiOptionsReader.h"
#include "creatures/feature/CreaturePresenter.h"
#include "creatures/RandomIntParam.h"
#include "creatures/RandomLoop.h"
#include "creatures/AnimatorCullingModeChanger.h"
#include "creatures/DestroyOnExit.h"
#include "creatures/RandomFloatGenerator.h"
#include "creatures/RandomRotationStateMachineBehaviour.h"
#include "creatures/StateChanger.h"
#include "creatures/SetAnimatorBoolParameter.h"
#include "creatures/SetAnimatorFloatParameter.h"
#include "creatures/WeightedRandomSelector.h"
#include "creatures/flee/FleeFromTruckArea.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

namespace {

// The strings are what data refers to, and they are separate from the C++ names: renaming a member
// leaves its string valid, while changing a string cuts off data that uses the old one. Project
// bases are registered ahead of the types that name them.
void RegisterCreatureTypes() {
    using engine::TypeRegistry;
    // The whole options set is one field here. The reader writes straight into the creature's own
    // options, so keys absent from the JSON keep the values the creature already has.
    TypeRegistry::Register<CreatureBehaviour>("Tolvan.CreatureBehaviour")
        .Base<engine::Component>()
        .FieldWith("aiOptions", [](CreatureBehaviour& creature, const nlohmann::json& j, engine::ReadContext& context) {
            CreatureAiOptionsReader::Read(creature.MutableAiOptions(), j, context);
        });
    // This class has pure virtual methods and cannot be created itself; its entry holds the fields
    // that concrete points share. Only settings are listed. The slot states, the running cooldowns
    // and the preview mark belong to run time and are not read from data. For cooldownType, 0
    // means per creature and 1 means global.
    TypeRegistry::Register<PointOfInterestBase>("Tolvan.PointOfInterestBase")
        .Base<engine::Component>()
        .Field("attractionRadius", &PointOfInterestBase::attractionRadius)
        .Field("interactionProbability", &PointOfInterestBase::interactionProbability)
        .Field("cooldownInSeconds", &PointOfInterestBase::cooldownInSeconds)
        .Field("cooldownType", &PointOfInterestBase::cooldownType)
        .Field("UseCreatureWhitelist", &PointOfInterestBase::UseCreatureWhitelist)
        .Field("WhitelistedCreatures", &PointOfInterestBase::WhitelistedCreatures)
        .Field("ApplyWalkTargetRotationOnArrival", &PointOfInterestBase::ApplyWalkTargetRotationOnArrival)
        .Field("InteractionSlots", &PointOfInterestBase::InteractionSlots)
        .Field("InteractionWalkTargetPositions", &PointOfInterestBase::InteractionWalkTargetPositions);
    // Only the fields this class adds are listed, since the shared ones stand under its base. The
    // two clips go through ClipField, which makes a reader from the member pointer.
    TypeRegistry::Register<PointOfInterest>("Tolvan.PointOfInterest")
        .Base<PointOfInterestBase>()
        .Field("poiAnimator", &PointOfInterest::poiAnimator)
        .Field("minMaxRandomRepeats", &PointOfInterest::minMaxRandomRepeats)
        .FieldWith("poiAnimClip", ClipField(&PointOfInterest::poiAnimClip))
        .FieldWith("characterAnimClip", ClipField(&PointOfInterest::characterAnimClip));
    // No fields, because the camera and sizes arrive through Init. A manager created by type name
    // alone ignores registrations until Init has been called.
    TypeRegistry::Register<CullingGroupManager>("Tolvan.CullingGroupManager").Base<engine::Component>();
    // Its two callbacks are std::function members, which code has to assign; until then a
    // visibility change does nothing.
    TypeRegistry::Register<CullingGroupCallbackReceiver>("Tolvan.CullingGroupCallbackReceiver")
        .Base<engine::Component>();
    // The one field is bound on the base, so the entry for FleeFromTruckArea below adds none.
    TypeRegistry::Register<AbstractFleeArea>("Tolvan.AbstractFleeArea")
        .Base<engine::Component>()
        .Field("_comment", &AbstractFleeArea::_comment);
    TypeRegistry::Register<FleeFromTruckArea>("Tolvan.FleeFromTruckArea").Base<AbstractFleeArea>();
    // From here on the types derive from engine::StateMachineBehaviour instead of
    // engine::Component.
    TypeRegistry::Register<WeightedRandomSelector>("Tolvan.WeightedRandomSelector")
        .Base<engine::StateMachineBehaviour>()
        .Field("ParameterName", &WeightedRandomSelector::ParameterName)
        .Field("Weights", &WeightedRandomSelector::Weights);
    // Spelling differs between similar types and has to stay as it is: this one has ParamName,
    // RandomIntParam has paramName, and WeightedRandomSelector has ParameterName.
    TypeRegistry::Register<RandomLoop>("Tolvan.RandomLoop")
        .Base<engine::StateMachineBehaviour>()
        .Field("ParamName", &RandomLoop::ParamName)
        .Field("Min", &RandomLoop::Min)
        .Field("Max", &RandomLoop::Max);
    TypeRegistry::Register<RandomIntParam>("Tolvan.RandomIntParam")
        .Base<engine::StateMachineBehaviour>()
        .Field("paramName", &RandomIntParam::paramName)
        .Field("Min", &RandomIntParam::Min)
        .Field("Max", &RandomIntParam::Max)
        .Field("SmartRandom", &RandomIntParam::SmartRandom);
    // SetTime is bound separately here, in SetAnimatorBoolParameter and in
    // AnimatorCullingModeChanger. It is no shared base field, so a change to one entry does not
    // reach the others.
    TypeRegistry::Register<SetAnimatorFloatParameter>("Tolvan.SetAnimatorFloatParameter")
        .Base<engine::StateMachineBehaviour>()
        .Field("ParameterNameToSet", &SetAnimatorFloatParameter::ParameterNameToSet)
        .Field("Value", &SetAnimatorFloatParameter::Value)
        .Field("SetToRandom01Float", &SetAnimatorFloatParameter::SetToRandom01Float)
        .Field("SetTime", &SetAnimatorFloatParameter::SetTime);
    TypeRegistry::Register<SetAnimatorBoolParameter>("Tolvan.SetAnimatorBoolParameter")
        .Base<engine::StateMachineBehaviour>()
        .Field("ParameterNameToSet", &SetAnimatorBoolParameter::ParameterNameToSet)
        .Field("Value", &SetAnimatorBoolParameter::Value)
        .Field("SetTime", &SetAnimatorBoolParameter::SetTime);
    TypeRegistry::Register<AnimatorCullingModeChanger>("Tolvan.AnimatorCullingModeChanger")
        .Base<engine::StateMachineBehaviour>()
        .Field("NewCullingMode", &AnimatorCullingModeChanger::NewCullingMode)
        .Field("SetTime", &AnimatorCullingModeChanger::SetTime);
    TypeRegistry::Register<DestroyOnExit>("Tolvan.DestroyOnExit").Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<StateChanger>("Tolvan.StateChanger")
        .Base<engine::StateMachineBehaviour>()
        .Field("ObjectName", &StateChanger::ObjectName)
        .Field("TriggerName", &StateChanger::TriggerName)
        .Field("EnterState", &StateChanger::EnterState)
        .Field("ExitState", &StateChanger::ExitState);
    TypeRegistry::Register<RandomRotationStateMachineBehaviour>("Tolvan.RandomRotationStateMachineBehaviour")
        .Base<engine::StateMachineBehaviour>()
        .Field("MaxLoopDelay", &RandomRotationStateMachineBehaviour::MaxLoopDelay);
    // The leading underscores are part of the field names, so data has to include them.
    TypeRegistry::Register<RandomFloatGenerator>("Tolvan.RandomFloatGenerator")
        .Base<engine::StateMachineBehaviour>()
        .Field("_randomStaticMin", &RandomFloatGenerator::_randomStaticMin)
        .Field("_randomStaticMax", &RandomFloatGenerator::_randomStaticMax)
        .Field("_randomSeedMin", &RandomFloatGenerator::_randomSeedMin)
        .Field("_randomSeedMax", &RandomFloatGenerator::_randomSeedMax)
        .Field("_offsetRandomSeedRange", &RandomFloatGenerator::_offsetRandomSeedRange);
}

}  // namespace

// Nothing is installed directly: the summary is set when the registry runs the SceneEntered hook.
void RegisterCreatures(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterCreatureTypes);
    // The animation types have their own registration function, so a new type of that kind does
    // not belong in RegisterCreatureTypes.
    registry.AddTypes(&RegisterCreatureAnimTypes);

    // Scene hooks.
    registry.AddSceneHooks({.SceneEntered = &CreaturePresenter::Install});
}

}  // namespace tolvan
