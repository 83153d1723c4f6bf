/*
 * Builds animator controllers from JSON and answers lookups on them, either directly or through an
 * override that swaps clips by name. FromJson reads parameters, then clips, then layers; within a
 * layer the states must come before the default state and the transitions, since those are stored
 * as indices into the state list. Finish then turns names into hashes, which FindStateByHash
 * relies on. An override controller has no layers or parameters of its own: it passes those
 * questions to its base, but consults its replacement map first when asked for a clip, and takes a
 * new revision stamp on each change.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideJson.h"
#include "engine/animation/internal/ClipJson.h"
#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

// A member of the controller's JSON; a wrong type is logged under the controller's name.
template <typename T>
T Value(const json& j, const char* key, T fallback) {
    return ReadJsonMember<T>(j, key, fallback, "Animator controller");
}

// The match is exact, case included; nullopt leaves it to the caller to log the text together with
// the parameter's name.
std::optional<AnimatorControllerParameterType> ParameterType(const std::string& s) {
    if (s == "Float") return AnimatorControllerParameterType::Float;
    if (s == "Int") return AnimatorControllerParameterType::Int;
    if (s == "Bool") return AnimatorControllerParameterType::Bool;
    if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& s) {
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Resolves state names to indices in `layer`, so the layer's states must already be read. On
// false, `out` may be half filled and has to be dropped. With fromAny the "from" member is not
// looked at and out.from keeps -1, the mark of an any-state transition.
bool ReadTransition(const json& j, const AnimatorControllerLayer& layer, bool fromAny, AnimatorStateTransition& out) {
    if (!j.is_object()) return false;
    if (!fromAny) {
        out.from = layer.FindState(Value<std::string>(j, "from", ""));
        if (out.from < 0) {
            Debug::LogErrorFormat("Animator controller: transition from unknown state '{}'",
                                  Value<std::string>(j, "from", ""));
            return false;
        }
    }
    out.to = layer.FindState(Value<std::string>(j, "to", ""));
    if (out.to < 0) {
        Debug::LogErrorFormat("Animator controller: transition to unknown state '{}'", Value<std::string>(j, "to", ""));
        return false;
    }
    out.hasExitTime = Value<bool>(j, "hasExitTime", false);
    out.exitTime = Value<float>(j, "exitTime", 1.0f);
    // Negative durations are raised to 0: -0.5 is stored as 0.
    out.duration = std::max(0.0f, Value<float>(j, "duration", 0.0f));
    out.offset = Value<float>(j, "offset", 0.0f);
    out.canTransitionToSelf = Value<bool>(j, "canTransitionToSelf", false);
    if (auto c = j.find("conditions"); c != j.end() && c->is_array()) {
        for (const json& cj : *c) {
            if (!cj.is_object()) continue;
            AnimatorCondition condition;
            condition.parameter = Value<std::string>(cj, "parameter", "");
            const std::string mode = Value<std::string>(cj, "mode", "If");
            auto m = ConditionMode(mode);
            // One unknown mode rejects the whole transition, so it is never kept with fewer
            // conditions than its data lists for this reason.
            if (!m) {
                Debug::LogErrorFormat("Animator controller: unknown condition mode '{}'", mode);
                return false;
            }
            condition.mode = *m;
            condition.threshold = Value<float>(cj, "threshold", 0.0f);
            out.conditions.push_back(std::move(condition));
        }
    }
    return true;
}

}  // namespace

// Accepts "Idle" as well as "Base Layer.Idle". The length test comes first (15 = 10 + 1 + 4 here),
// so the index of the dot is in range and the prefix and suffix cannot overlap. The first state
// that matches in either form wins, which hides later states of the same name; -1 means none.
int AnimatorControllerLayer::FindState(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == nameOrPath) return static_cast<int>(i);
        if (nameOrPath.size() == name.size() + 1 + states[i].name.size() && nameOrPath.starts_with(name) &&
            nameOrPath[name.size()] == '.' && nameOrPath.ends_with(states[i].name))
            return static_cast<int>(i);
    }
    return -1;
}

// Takes the hash of the short name or of the full path. The hashes are 0 until Finish has run, so
// call this only after it.
int AnimatorControllerLayer::FindStateByHash(std::int32_t hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// Must run again after a layer, state or parameter is added or renamed, as nothing else here
// refreshes the hashes. The full path joins layer and state with a dot, the same form FindState
// accepts.
void AnimatorController::Finish() {
    for (auto& p : parameterList) p.nameHash = Animator::StringToHash(p.name);
    for (auto& layer : layerList)
        for (auto& s : layer.states) {
            s.shortNameHash = Animator::StringToHash(s.name);
            s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
        }
}

// Never returns null: input that is not an object gives an empty controller, and a bad entry is
// left out while the rest is still read.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j) {
    auto controller = std::make_shared<AnimatorController>();
    if (!j.is_object()) {
        Debug::LogError("Animator controller: expected an object");
        return controller;
    }
    controller->controllerName = Value<std::string>(j, "name", "");
    if (auto p = j.find("parameters"); p != j.end() && p->is_array()) {
        for (const json& pj : *p) {
            if (!pj.is_object()) continue;
            AnimatorControllerParameter parameter;
            parameter.name = Value<std::string>(pj, "name", "");
            const std::string type = Value<std::string>(pj, "type", "Bool");
            auto t = ParameterType(type);
            if (!t || parameter.name.empty()) {
                Debug::LogErrorFormat("Animator controller: bad parameter '{}' of type '{}'", parameter.name, type);
                continue;
            }
            parameter.type = *t;
            // A number fills all three defaults whatever the declared type: 2.7 gives float 2.7,
            // int 2 (truncated) and bool true. A boolean sets only defaultBool, and other JSON
            // types leave the defaults at zero and false.
            if (auto d = pj.find("default"); d != pj.end()) {
                if (d->is_boolean()) parameter.defaultBool = d->get<bool>();
                else if (d->is_number()) {
                    parameter.defaultFloat = d->get<float>();
                    parameter.defaultInt = static_cast<int>(d->get<double>());
                    parameter.defaultBool = d->get<double>() != 0.0;
                }
            }
            controller->parameterList.push_back(std::move(parameter));
        }
    }
    if (auto c = j.find("clips"); c != j.end() && c->is_array()) {
        for (const json& cj : *c) {
            AnimationClipRef clip = ReadAnimationClip(cj, "Animator controller");
            // Keeps null out of the list; GetOverrides reads the name of each base clip without
            // testing the pointer.
            if (!clip) continue;
            controller->clips.push_back(std::move(clip));
        }
    }
    if (auto l = j.find("layers"); l != j.end() && l->is_array()) {
        for (const json& lj : *l) {
            if (!lj.is_object()) continue;
            AnimatorControllerLayer layer;
            layer.name = Value<std::string>(lj, "name", "Base Layer");
            layer.defaultWeight = Value<float>(lj, "weight", 1.0f);
            if (auto s = lj.find("states"); s != lj.end() && s->is_array()) {
                for (const json& sj : *s) {
                    if (!sj.is_object()) continue;
                    AnimatorState state;
                    state.name = Value<std::string>(sj, "name", "");
                    state.clip = Value<std::string>(sj, "clip", "");
                    state.speed = Value<float>(sj, "speed", 1.0f);
                    // Stays unset unless the JSON holds a real boolean, because an explicit false
                    // must differ from "use the clip's loop".
                    if (auto lp = sj.find("loop"); lp != sj.end() && lp->is_boolean()) state.loop = lp->get<bool>();
                    if (auto b = sj.find("behaviours"); b != sj.end() && b->is_array())
                        for (const json& bj : *b) state.behaviours.push_back(bj);
                    layer.states.push_back(std::move(state));
                }
            }
            const std::string defaultState = Value<std::string>(lj, "defaultState", "");
            // Without a name the first state is the default. Index 0 is also what a layer with no
            // states gets, so it does not prove that a state exists.
            layer.defaultState = defaultState.empty() ? 0 : layer.FindState(defaultState);
            if (layer.defaultState < 0) {
                Debug::LogErrorFormat("Animator controller: unknown default state '{}'", defaultState);
                layer.defaultState = 0;
            }
            // Both lists share one format and one reader; the key decides whether "from" is
            // required and which list receives the result.
            for (const char* key : {"transitions", "anyStateTransitions"}) {
                const bool any = std::string_view(key) == "anyStateTransitions";
                if (auto t = lj.find(key); t != lj.end() && t->is_array())
                    for (const json& tj : *t) {
                        AnimatorStateTransition transition;
                        if (ReadTransition(tj, layer, any, transition))
                            (any ? layer.anyStateTransitions : layer.transitions).push_back(std::move(transition));
                    }
            }
            controller->layerList.push_back(std::move(layer));
        }
    }
    controller->Finish();
    return controller;
}

// With duplicate names the clip listed first wins.
AnimationClipRef AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClipRef& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

// Never returns null. Without a usable base the result has a null base, and its accessors then
// answer with empty values.
std::shared_ptr<AnimatorOverrideController> ReadAnimatorOverrideController(const json& j) {
    auto controller = std::make_shared<AnimatorOverrideController>();
    const auto base = j.is_object() ? j.find("base") : j.end();
    if (base == j.end() || !base->is_object()) {
        Debug::LogError("Animator override controller: expected a base controller object");
        return controller;
    }
    controller->SetRuntimeAnimatorController(AnimatorController::FromJson(*base));
    if (const auto overrides = j.find("overrides"); overrides != j.end()) {
        if (!overrides->is_object()) {
            Debug::LogError("Animator override controller: expected original clip names with their clips");
            return controller;
        }
        for (const auto& [original, clipJson] : overrides->items()) {
            // An unreadable replacement is skipped, so the original clip stays in use. The name is
            // not checked against the base's clips.
            if (AnimationClipRef clip = ReadAnimationClip(clipJson, "Animator override controller"))
                controller->Set(original, std::move(clip));
        }
    }
    return controller;
}

// Walks the base's clips, not the map, so the pairs follow the base's order. A replacement stored
// under a name the base lacks is not listed, though FindClip still returns it.
std::vector<AnimatorOverrideController::ClipPair> AnimatorOverrideController::GetOverrides() const {
    std::vector<ClipPair> pairs;
    if (!base_) return pairs;
    for (const AnimationClipRef& original : base_->animationClips()) {
        auto it = overrides_.find(original->name);
        pairs.emplace_back(original, it == overrides_.end() ? nullptr : it->second);
    }
    return pairs;
}

// A null replacement removes the override of that clip, so a list from GetOverrides can be edited
// and passed back whole. Overrides the list does not mention stay as they are.
void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    for (const auto& [original, replacement] : overrides)
        if (original) Set(original->name, replacement);
}

AnimationClipRef AnimatorOverrideController::Get(std::string_view originalName) const {
    auto it = overrides_.find(originalName);
    return it == overrides_.end() ? nullptr : it->second;
}

// Null erases instead of being stored, so the map never holds a null clip and Get's nullptr always
// means "not overridden". The stamp is renewed even when the call changes nothing.
void AnimatorOverrideController::Set(std::string_view originalName, AnimationClipRef replacement) {
    revision_ = NextRevision();
    if (replacement) overrides_[std::string(originalName)] = std::move(replacement);
    else if (auto it = overrides_.find(originalName); it != overrides_.end()) overrides_.erase(it);
}

// Stamps only grow, so the larger of the two changes whenever either does.
std::uint64_t AnimatorOverrideController::revision() const {
    // With an own stamp of 5 and a base at 7 this gives 7; a Set here then draws 8 or more from
    // the counter all controllers share. That is also why swapping in a base with a lower stamp
    // still raises the result.
    return std::max(revision_, base_ ? base_->revision() : 0);
}

// The static empty string gives the returned reference something to refer to when there is no
// base.
const std::string& AnimatorOverrideController::name() const {
    static const std::string empty;
    return base_ ? base_->name() : empty;
}

// The reference belongs to the base, so do not hold it across SetRuntimeAnimatorController, which
// may release the last owner of that base.
const std::vector<AnimatorControllerLayer>& AnimatorOverrideController::layers() const {
    static const std::vector<AnimatorControllerLayer> none;
    return base_ ? base_->layers() : none;
}

const std::vector<AnimatorControllerParameter>& AnimatorOverrideController::parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return base_ ? base_->parameters() : none;
}

// Replacements are keyed by the original's name, not their own. When the base is itself an
// override, a miss here goes on to its replacements and then to its base.
AnimationClipRef AnimatorOverrideController::FindClip(std::string_view name) const {
    if (auto replacement = Get(name)) return replacement;
    return base_ ? base_->FindClip(name) : nullptr;
}

// Lists the originals, never the replacements; overridesCount is therefore the number of base
// clips, overridden or not.
std::vector<AnimationClipRef> AnimatorOverrideController::animationClips() const {
    return base_ ? base_->animationClips() : std::vector<AnimationClipRef>{};
}

}  // namespace tolvan::engine
