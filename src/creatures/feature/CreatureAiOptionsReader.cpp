#include "creatures/feature/CreatureAiOptionsReader.h"

#include "engine/scene/TypeBuilder.h"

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
}

}  // namespace tolvan
