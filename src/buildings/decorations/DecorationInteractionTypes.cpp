/*
 * Tells the type registry how to fill the two decoration interaction components from data, pairing
 * each field name with a member. Plain values are bound directly with Field, while clips, curves
 * and the optional distance go through FieldWith and a reader of their own.
 */
#include "buildings/decorations/DecorationInteractionTypes.h"

#include "buildings/decorations/InteractionOccupyBehaviour.h"
#include "buildings/decorations/InteractionToggleBehaviour.h"
#include "engine/animation/AnimationCurveReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"
#include "world/desc/OptionalFloatReader.h"

namespace tolvan {

namespace {

using Occupy = InteractionOccupyBehaviour;

// Builds a reader for one curve member. The lambda keeps the pointer to member by value, so it can
// be stored in the registry after this call has returned, and a single reader serves whichever
// curve it was made for.
auto CurveField(engine::AnimationCurve Occupy::*member) {
    return [member](Occupy& occupy, const nlohmann::json& j, engine::ReadContext& context) {
        engine::ReadAnimationCurve(occupy.*member, j, context);
    };
}

}  // namespace

// Has to run before data that names these types is read. The strings are the names used by the
// data: a C++ member can be renamed freely, but a changed string no longer matches existing data.
void RegisterDecorationInteractionTypes() {
    using engine::TypeRegistry;
    using Toggle = InteractionToggleBehaviour;
    // The clip is the one field here that needs a custom reader.
    TypeRegistry::Register<Toggle>("Tolvan.InteractionToggleBehaviour")
        .Base<engine::Component>()
        .Field("OnSecondClick", &Toggle::OnSecondClick)
        .Field("LoopSetting", &Toggle::LoopSetting)
        .Field("ClickBouncingStrength", &Toggle::ClickBouncingStrength)
        .Field("InteractionDistanceOffset", &Toggle::InteractionDistanceOffset)
        .Field("ClipPlayer", &Toggle::ClipPlayer)
        .Field("AnimationClipPlayMode", &Toggle::AnimationClipPlayMode)
        .Field("AnimationSecondsTillPause", &Toggle::AnimationSecondsTillPause)
        .Field("StateMachine", &Toggle::StateMachine)
        .FieldWith("InteractionClip", ClipField(&Toggle::InteractionClip))
        .Field("InteractionStartDelay", &Toggle::InteractionStartDelay)
        .Field("Particles", &Toggle::Particles)
        .Field("ParticlesPlayDurationMode", &Toggle::ParticlesPlayDurationMode)
        .Field("ParticlesDurationInSecs", &Toggle::ParticlesDurationInSecs)
        .Field("StartSound", &Toggle::StartSound)
        .Field("StopSound", &Toggle::StopSound);
    // Covers the settings only. The lists of farmers on the object, their slots and their leave
    // requests are state of the running game and are left out on purpose of the data binding.
    TypeRegistry::Register<Occupy>("Tolvan.InteractionOccupyBehaviour")
        .Base<engine::Component>()
        .Field("objectAnimation", &Occupy::objectAnimation)
        .Field("MultiUserSupport", &Occupy::MultiUserSupport)
        .Field("ApproachMode", &Occupy::ApproachMode)
        .FieldWith("HasFailDistance",
                   [](Occupy& occupy, const nlohmann::json& j, engine::ReadContext& context) {
                       // The member is a pair of Enabled and Value rather than a bare number, so
                       // it needs a reader that fills both.
                       ReadOptionalFloat(occupy.HasFailDistance, j, context);
                   })
        .Field("MoveTargets", &Occupy::MoveTargets)
        .Field("StartMode", &Occupy::StartMode)
        .FieldWith("StartClipFarmer", ClipField(&Occupy::StartClipFarmer))
        .FieldWith("StartClipObject", ClipField(&Occupy::StartClipObject))
        .Field("OrientToTarget", &Occupy::OrientToTarget)
        .Field("FarmerJumpsToTarget", &Occupy::FarmerJumpsToTarget)
        .FieldWith("AdditionalJumpHeightCurve", CurveField(&Occupy::AdditionalJumpHeightCurve))
        .FieldWith("LerpProgressCurve", CurveField(&Occupy::LerpProgressCurve))
        .Field("LerpDurationInSeconds", &Occupy::LerpDurationInSeconds)
        .Field("LerpTargets", &Occupy::LerpTargets)
        .FieldWith("LoopClipFarmer", ClipField(&Occupy::LoopClipFarmer))
        .FieldWith("LoopClipObject", ClipField(&Occupy::LoopClipObject))
        .Field("LoopAudioPlayer", &Occupy::LoopAudioPlayer)
        .Field("LoopEndCondition", &Occupy::LoopEndCondition)
        .Field("AmountOfLoops", &Occupy::AmountOfLoops)
        .Field("LoopTimeout", &Occupy::LoopTimeout)
        .Field("FinishMode", &Occupy::FinishMode)
        .FieldWith("FinishClipFarmer", ClipField(&Occupy::FinishClipFarmer))
        .FieldWith("FinishClipObject", ClipField(&Occupy::FinishClipObject))
        .Field("FarmerJumpsBack", &Occupy::FarmerJumpsBack)
        .FieldWith("AdditionalJumpBackHeightCurve", CurveField(&Occupy::AdditionalJumpBackHeightCurve))
        .FieldWith("LerpBackProgressCurve", CurveField(&Occupy::LerpBackProgressCurve))
        .Field("LerpBackDurationInSeconds", &Occupy::LerpBackDurationInSeconds)
        .Field("DelayBeforeLerpStart", &Occupy::DelayBeforeLerpStart);
}

}  // namespace tolvan
