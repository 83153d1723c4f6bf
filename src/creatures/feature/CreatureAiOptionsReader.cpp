#include "creatures/feature/CreatureAiOptionsReader.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

namespace {

template <class T>
void ReadMember(T& out, const nlohmann::json& j, const char* name, engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found != j.end()) engine::FieldReader<T>::Read(out, *found, context);
}

void ReadOptional(OptionalFloat& out, const nlohmann::json& j, const char* name, engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    float value = out.Value;
    engine::FieldReader<float>::Read(value, *found, context);
    out = {true, value};
}

// A clip of the options, its errors named by the option's key rather than by the whole set.
bool ReadClipMember(engine::AnimationClipRef& out, const nlohmann::json& j, const char* name,
                    engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return false;
    const std::string* field = context.fieldName;
    const std::string key = (field != nullptr ? *field + "." : std::string()) + name;
    context.fieldName = &key;
    AnimationAssets::ReadClipField(out, *found, context);
    context.fieldName = field;
    return true;
}

// A clip that may be switched off: on when the options give it one.
void ReadOptionalClip(OptionalAnimationClip& out, const nlohmann::json& j, const char* name,
                      engine::ReadContext& context) {
    engine::AnimationClipRef clip;
    if (ReadClipMember(clip, j, name, context)) out = {clip != nullptr, clip};
}

void ReadWeightedClips(WeightedAnimClips& out, const nlohmann::json& j, const char* name,
                       engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    if (!found->is_array()) return context.Error(std::string(name) + ": expected a list of clips with weights");
    out.WeightedClips.clear();
    for (const nlohmann::json& entry : *found) {
        if (!entry.is_object()) {
            context.Error(std::string(name) + ": expected a clip with its weight");
            continue;
        }
        WeightedAnimClip weighted;
        ReadClipMember(weighted.Clip, entry, "Clip", context);
        ReadMember(weighted.Weight, entry, "Weight", context);
        out.WeightedClips.push_back(std::move(weighted));
    }
}

void ReadClips(CreatureAiOptions& o, const nlohmann::json& j, engine::ReadContext& context) {
    ReadOptionalClip(o.WalkAnim, j, "WalkAnim", context);
    ReadOptionalClip(o.RunAnim, j, "RunAnim", context);
    ReadWeightedClips(o.IdleOptions.WeightedIdleAnims, j, "WeightedIdleAnims", context);
    ReadOptionalClip(o.RoamOptions.CustomRoamWalkAnim, j, "CustomRoamWalkAnim", context);
    ReadClipMember(o.FollowOptions.FollowWalkAnim, j, "FollowWalkAnim", context);
    ReadClipMember(o.FleeOptionsData.FleeRunAnim, j, "FleeRunAnim", context);
    ReadClipMember(o.HasClickReactionOptions.ClickReactionAnim, j, "ClickReactionAnim", context);
    ReadClipMember(o.HasPointOfInterestOptions.ApproachWalkAnim, j, "ApproachWalkAnim", context);
    ReadClipMember(o.HasPointOfInterestOptions.IdleAnim, j, "IdleAnim", context);
    ReadClipMember(o.HasFeedingOptions.FeedingAnim, j, "FeedingAnim", context);
    ReadClipMember(o.HasFeedingOptions.SatisfiedIdleAnim, j, "SatisfiedIdleAnim", context);
}

}  // namespace

void CreatureAiOptionsReader::Read(CreatureAiOptions& o, const nlohmann::json& j, engine::ReadContext& context) {
    if (!j.is_object()) {
        context.Error("expected an object of AI options");
        return;
    }
    ReadMember(o.WalkSpeed, j, "WalkSpeed", context);
    ReadMember(o.RunSpeed, j, "RunSpeed", context);
    ReadMember(o.CanIdle, j, "CanIdle", context);
    ReadOptional(o.IdleOptions.CustomIdleAnimLengthInSecs, j, "IdleSeconds", context);
    ReadMember(o.IdleOptions.HasIdleAnims, j, "HasIdleAnims", context);
    ReadMember(o.CanRoam, j, "CanRoam", context);
    ReadMember(o.RoamOptions.MinMaxRoamingDistance, j, "MinMaxRoamingDistance", context);
    ReadOptional(o.RoamOptions.HasMaxAllowedRoamDistanceFromOrigin, j, "MaxRoamDistanceFromOrigin", context);
    ReadMember(o.WillFollowPlayer, j, "WillFollowPlayer", context);
    ReadMember(o.FollowOptions.HasFollowWalkAnim, j, "HasFollowWalkAnim", context);
    ReadMember(o.WillFleeFromPlayer, j, "WillFleeFromPlayer", context);
    ReadMember(o.FleeOptionsData.FleeReactionDistance, j, "FleeReactionDistance", context);
    ReadMember(o.FleeOptionsData.MinMaxFleeDistance, j, "MinMaxFleeDistance", context);
    ReadMember(o.FleeOptionsData.HasFleeRunAnim, j, "HasFleeRunAnim", context);
    ReadMember(o.CanVisitPointsOfInterest, j, "CanVisitPointsOfInterest", context);
    ReadMember(o.HasPointOfInterestOptions.PoiCreatureLabel, j, "PoiCreatureLabel", context);
    ReadClips(o, j, context);
}

}  // namespace tolvan
