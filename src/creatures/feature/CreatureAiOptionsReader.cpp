/*
 * Copies the keys of one JSON object into a creature's AI options, leaving a member as it was when
 * its key is missing. Read takes the speeds and single flags itself and passes groups of related
 * keys to helpers; the keys lie flat in the JSON although the members sit in nested option
 * structs. Single values are read under an OptionKey, which puts the key's name into the error
 * context for just that long. A bad value is reported through the context and reading goes on with
 * the next key.
 */
#include "creatures/feature/CreatureAiOptionsReader.h"

#include <string>

#include "engine/scene/TypeBuilder.h"
#include "world/desc/OptionalFloatReader.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

namespace {

// While an option is read, its errors name the option's key rather than the whole set.
class OptionKey {
public:
    // Members are initialized in declaration order, so outer is saved before key is built from it.
    // Under an outer name "a" the key "WalkSpeed" becomes "a.WalkSpeed"; without an outer name it
    // stays "WalkSpeed".
    OptionKey(engine::ReadContext& context, const char* name)
        : context(context), outer(context.fieldName),
          key((outer != nullptr ? *outer + "." : std::string()) + name) {
        context.fieldName = &key;
    }
    // The context points at this object's own string, so the outer name must be back before that
    // string dies. Nested keys unwind in reverse order, each restoring the one around it.
    ~OptionKey() { context.fieldName = outer; }
    // A copy's destructor would restore the outer name while the first key is still in use.
    OptionKey(const OptionKey&) = delete;
    OptionKey& operator=(const OptionKey&) = delete;

private:
    engine::ReadContext& context;
    const std::string* outer;
    const std::string key;
};

// The member's type selects the FieldReader, so one helper serves members of different types.
template <class T>
void ReadMember(T& out, const nlohmann::json& j, const char* name, engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    const OptionKey key(context, name);
    engine::FieldReader<T>::Read(out, *found, context);
}

// An OptionalFloat has a reading function of its own instead of a FieldReader, but a missing key
// is treated the same way.
void ReadOptional(OptionalFloat& out, const nlohmann::json& j, const char* name, engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    const OptionKey key(context, name);
    ReadOptionalFloat(out, *found, context);
}

// An enumeration given by its number; one outside the members keeps the default.
template <class E>
void ReadEnum(E& out, const nlohmann::json& j, const char* name, E last, engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    const OptionKey key(context, name);
    // Only whole JSON numbers pass: 2.0 and "2" are both errors.
    if (!found->is_number_integer()) return context.Error("expected an enum number");
    const long long value = found->get<long long>();
    // Accepts 0 up to last, so the members must be numbered without gaps and last must be the
    // highest. A member added after TurnToCamera is refused until the call in Read names it.
    if (value < 0 || value > static_cast<long long>(last))
        return context.Error(std::to_string(value) + " is no member");
    out = static_cast<E>(value);
}

// The result tells whether the key was there, not whether a clip was read, so a caller can tell a
// missing key from one that gave no clip.
bool ReadClipMember(engine::AnimationClipRef& out, const nlohmann::json& j, const char* name,
                    engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return false;
    const OptionKey key(context, name);
    AnimationAssets::ReadClipField(out, *found, context);
    return true;
}

// A clip that may be switched off: on when the options give it one.
void ReadOptionalClip(OptionalAnimationClip& out, const nlohmann::json& j, const char* name,
                      engine::ReadContext& context) {
    engine::AnimationClipRef clip;
    // A missing key leaves the default switch and clip alone, while a key that yields no clip
    // switches the option off.
    if (ReadClipMember(clip, j, name, context)) out = {clip != nullptr, clip};
}

void ReadWeightedClips(WeightedAnimClips& out, const nlohmann::json& j, const char* name,
                       engine::ReadContext& context) {
    const auto found = j.find(name);
    if (found == j.end()) return;
    // No OptionKey is set for the list itself, so these messages carry the name in their text.
    if (!found->is_array()) return context.Error(std::string(name) + ": expected a list of clips with weights");
    // Cleared only once the value is known to be a list: a wrong kind keeps the defaults, while an
    // empty list removes them all.
    out.WeightedClips.clear();
    for (const nlohmann::json& entry : *found) {
        // A bad entry is dropped and the others are kept, so three entries with a plain number in
        // the middle give two clips.
        if (!entry.is_object()) {
            context.Error(std::string(name) + ": expected a clip with its weight");
            continue;
        }
        // An entry without a Clip or Weight is still added, with the defaults of WeightedAnimClip
        // for what is missing.
        WeightedAnimClip weighted;
        ReadClipMember(weighted.Clip, entry, "Clip", context);
        ReadMember(weighted.Weight, entry, "Weight", context);
        out.WeightedClips.push_back(std::move(weighted));
    }
}

// Giving a clip here does not set a separate flag. WeightedIdleAnims, FollowWalkAnim and
// FleeRunAnim have HasIdleAnims, HasFollowWalkAnim and HasFleeRunAnim beside them, which are keys
// of their own read by the other helpers.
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

// Some keys differ from their members. IdleSeconds fills CustomIdleAnimLengthInSecs, and
// RoamDisableInTutorial carries a prefix because the flat object also holds PoiDisableInTutorial
// for a member of the same name.
void ReadIdleAndRoam(CreatureAiOptions& o, const nlohmann::json& j, engine::ReadContext& context) {
    ReadMember(o.CanIdle, j, "CanIdle", context);
    ReadMember(o.IdleOptions.IdleProbabilityWeight, j, "IdleProbabilityWeight", context);
    ReadOptional(o.IdleOptions.CustomIdleAnimLengthInSecs, j, "IdleSeconds", context);
    ReadMember(o.IdleOptions.HasIdleAnims, j, "HasIdleAnims", context);
    ReadMember(o.CanRoam, j, "CanRoam", context);
    ReadMember(o.RoamOptions.DisableInTutorial, j, "RoamDisableInTutorial", context);
    ReadMember(o.RoamOptions.RoamProbabilityWeight, j, "RoamProbabilityWeight", context);
    ReadOptional(o.RoamOptions.CustomRoamWalkSpeed, j, "CustomRoamWalkSpeed", context);
    ReadMember(o.RoamOptions.MinMaxRoamingDistance, j, "MinMaxRoamingDistance", context);
    ReadOptional(o.RoamOptions.HasMaxAllowedRoamDistanceFromOrigin, j, "MaxRoamDistanceFromOrigin", context);
    ReadMember(o.RoamOptions.ForceIdleAfterRoaming, j, "ForceIdleAfterRoaming", context);
    ReadMember(o.RoamOptions.DontStopOnAnimalRepellentLayer, j, "DontStopOnAnimalRepellentLayer", context);
}

void ReadFollowAndFlee(CreatureAiOptions& o, const nlohmann::json& j, engine::ReadContext& context) {
    ReadMember(o.WillFollowPlayer, j, "WillFollowPlayer", context);
    ReadOptional(o.FollowOptions.CustomFollowWalkSpeed, j, "CustomFollowWalkSpeed", context);
    ReadMember(o.FollowOptions.FollowStartStopReactionDistance, j, "FollowStartStopReactionDistance", context);
    ReadMember(o.FollowOptions.KeepDistanceFromPlayerWhileFollowing, j, "KeepDistanceFromPlayerWhileFollowing",
               context);
    ReadMember(o.FollowOptions.HasFollowWalkAnim, j, "HasFollowWalkAnim", context);
    ReadMember(o.WillFleeFromPlayer, j, "WillFleeFromPlayer", context);
    ReadOptional(o.FleeOptionsData.CustomFleeRunSpeed, j, "CustomFleeRunSpeed", context);
    ReadMember(o.FleeOptionsData.FleeReactionDistance, j, "FleeReactionDistance", context);
    ReadMember(o.FleeOptionsData.MinMaxFleeDistance, j, "MinMaxFleeDistance", context);
    ReadMember(o.FleeOptionsData.HasFleeRunAnim, j, "HasFleeRunAnim", context);
}

}  // namespace

void CreatureAiOptionsReader::Read(CreatureAiOptions& o, const nlohmann::json& j, engine::ReadContext& context) {
    // Looking up a key in a JSON value that is no object finds nothing, so without this check a
    // wrong kind would pass silently as all defaults.
    if (!j.is_object()) {
        context.Error("expected an object of AI options");
        return;
    }
    ReadMember(o.WalkSpeed, j, "WalkSpeed", context);
    ReadMember(o.WalkAcceleration, j, "WalkAcceleration", context);
    ReadMember(o.RunSpeed, j, "RunSpeed", context);
    ReadMember(o.RunAcceleration, j, "RunAcceleration", context);
    ReadIdleAndRoam(o, j, context);
    ReadFollowAndFlee(o, j, context);
    ReadMember(o.HasClickReaction, j, "HasClickReaction", context);
    ReadEnum(o.HasClickReactionOptions.TurnTowards, j, "TurnTowards", TurnDirectionOption::TurnToCamera, context);
    ReadMember(o.CanVisitPointsOfInterest, j, "CanVisitPointsOfInterest", context);
    ReadMember(o.HasPointOfInterestOptions.PoiCreatureLabel, j, "PoiCreatureLabel", context);
    ReadMember(o.HasPointOfInterestOptions.DisableInTutorial, j, "PoiDisableInTutorial", context);
    ReadOptional(o.HasPointOfInterestOptions.CustomApproachWalkSpeed, j, "CustomApproachWalkSpeed", context);
    ReadMember(o.CanBeFed, j, "CanBeFed", context);
    ReadClips(o, j, context);
}

}  // namespace tolvan
