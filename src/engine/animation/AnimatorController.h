#pragma once

// AnimatorController: a state machine as data (JSON in bundles):
//
// {"name": "Intro",
//  "parameters": [{"name": "TransitionIn", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//  "clips": [{"name": "Outro", "length": 1.0, "loop": false,
//             "events": [{"time": 1.0, "function": "OnEndTransitionFinished"}]}],
//  "layers": [{"name": "Base Layer", "defaultState": "Idle",
//              "states": [{"name": "Idle", "clip": "Idle", "speed": 1, "behaviours": [{"$type": "..."}]}],
//              "anyStateTransitions": [...],
//              "transitions": [{"from": "Idle", "to": "Outro", "hasExitTime": false, "exitTime": 0.9,
//                               "duration": 0.25, "offset": 0,
//                               "conditions": [{"parameter": "TransitionIn", "mode": "If"}]}]}]}
//
// Parameter types Bool, Int, Float, Trigger; condition modes If, IfNot, Greater, Less, Equals,
// NotEqual (with "threshold"). A state's loop comes from its clip unless the state sets "loop".
// Durations are seconds. An override controller replaces clips by the name of the original.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace tolvan::engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    std::int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    // An any-state transition may go to the state it starts from.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::int32_t shortNameHash = 0;
    std::int32_t fullPathHash = 0;
    std::string clip;
    float speed = 1.0f;
    std::optional<bool> loop;
    // Behaviour descriptions ({"$type": ..., fields}); animators make their own instances.
    std::vector<nlohmann::json> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int FindState(std::string_view nameOrPath) const;
    int FindStateByHash(std::int32_t hash) const;
};

class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    virtual const std::string& name() const = 0;
    virtual const std::vector<AnimatorControllerLayer>& layers() const = 0;
    virtual const std::vector<AnimatorControllerParameter>& parameters() const = 0;
    // The clip a state plays (nullptr when the controller has none of that name).
    virtual AnimationClipRef FindClip(std::string_view name) const = 0;
    virtual std::vector<AnimationClipRef> animationClips() const = 0;
    virtual bool isOverride() const { return false; }
    // Grows whenever FindClip may answer otherwise (an override's clip set or its base swapped),
    // so an animator at rest knows its clip is still the one it settled with.
    virtual std::uint64_t revision() const { return 0; }

protected:
    // A stamp larger than every one handed out before.
    static std::uint64_t NextRevision() { return ++lastRevision_; }

private:
    static inline std::uint64_t lastRevision_ = 0;
};

class AnimatorController : public RuntimeAnimatorController, public std::enable_shared_from_this<AnimatorController> {
public:
    std::string controllerName;
    std::vector<AnimatorControllerLayer> layerList;
    std::vector<AnimatorControllerParameter> parameterList;
    std::vector<AnimationClipRef> clips;

    // Errors are logged; what can be read is kept. Hashes are filled in.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json);
    // Hashes from names, after building one in code.
    void Finish();

    const std::string& name() const override { return controllerName; }
    const std::vector<AnimatorControllerLayer>& layers() const override { return layerList; }
    const std::vector<AnimatorControllerParameter>& parameters() const override { return parameterList; }
    AnimationClipRef FindClip(std::string_view name) const override;
    std::vector<AnimationClipRef> animationClips() const override { return clips; }
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    using ClipPair = std::pair<AnimationClipRef, AnimationClipRef>;  // original, replacement

    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base = nullptr)
        : base_(std::move(base)) {}

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base) {
        base_ = std::move(base);
        revision_ = NextRevision();
    }

    // One pair per clip of the base controller (replacement null when not overridden).
    std::vector<ClipPair> GetOverrides() const;
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    // The replacement for the original clip of that name (nullptr: none).
    AnimationClipRef Get(std::string_view originalName) const;
    void Set(std::string_view originalName, AnimationClipRef replacement);
    int overridesCount() const { return static_cast<int>(animationClips().size()); }

    const std::string& name() const override;
    const std::vector<AnimatorControllerLayer>& layers() const override;
    const std::vector<AnimatorControllerParameter>& parameters() const override;
    AnimationClipRef FindClip(std::string_view name) const override;
    std::vector<AnimationClipRef> animationClips() const override;
    bool isOverride() const override { return true; }
    std::uint64_t revision() const override;

private:
    std::shared_ptr<RuntimeAnimatorController> base_;
    std::uint64_t revision_ = 0;
    std::map<std::string, AnimationClipRef, std::less<>> overrides_;
};

}  // namespace tolvan::engine
