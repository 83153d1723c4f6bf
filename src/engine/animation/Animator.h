#pragma once

// Animator: plays a controller's state machine (AnimatorController.h) on game time, in the
// frame's animation step, while it is enabled on an active object. Per layer, each step:
//   1. first step after binding (or Rebind, or re-enabling): enter the default state;
//   2. a pending Play switches state at once (exit the old, enter the new);
//   3. time advances by dt × speed × the state's speed; clip events whose time is crossed
//      call their method on every component of this object whose type registered it (a
//      looping clip fires them each loop; a clip of length 0 fires them on its first step);
//   4. state behaviours get OnStateUpdate;
//   5. a running transition completes after its duration (the source state exits); otherwise
//      the first transition whose conditions hold (any-state transitions first) starts: the
//      destination enters at once, triggers in its conditions are consumed, and a duration of
//      0 completes it in the same step.
// A trigger stays set until a transition consumes it. Exit time: for a looping state each
// time the normalized time passes exitTime (fraction), for a non-looping one once it is at or
// past it. A disabled animator does nothing, not even on an explicit Update.
//
// A layer at rest (its state has no clip events and no behaviours, no exit-time transition
// leaves it, no transition's conditions hold, nothing pending) only moves its time, as a full
// step would have: a farm's trees swaying idle cost a float add each. A parameter write,
// Play, a new behaviour, FinishState, manual mode, a rebind or an override controller's new
// clip wakes it; a bound controller's lists edited in place are seen once it is awake again.
// The frame's step goes through the enabled animators in the order they were enabled; one
// enabled during the step (also again after a disable) waits for the next frame.
//
// Tests can switch to manual mode: states then hold still (no events on time, no exit-time
// transitions, transitions complete at once) and advance only by FinishState, while
// FireAnimationEvent calls an event's method directly.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/StorageAllocator.h"

namespace tolvan::engine {

struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    std::string name;      // "State"
    std::string fullPath;  // "Layer.State"

    std::int32_t nameHash() const { return fullPathHash; }
    // The short name or "Layer.State".
    bool IsName(std::string_view n) const { return n == name || n == fullPath; }
};

class Animator : public Component {
public:
    enum class CullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
    enum class UpdateMode { Normal = 0, UnscaledTime = 2 };

    Animator() = default;
    // A copy plays the same controller from its start (its own parameters and behaviours).
    Animator(const Animator& other);
    Animator& operator=(const Animator& other);

    // FNV-1a over the bytes, case-sensitive, as a signed 32-bit value.
    static std::int32_t StringToHash(std::string_view text);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Rebinds: states, parameters and behaviours start over.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    bool hasBoundPlayables() const { return controller_ != nullptr; }

    float speed = 1.0f;
    CullingMode cullingMode = CullingMode::AlwaysAnimate;
    UpdateMode updateMode = UpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    // --- parameters (unknown names are logged as warnings and ignored)
    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t hash);
    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t hash, bool value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(std::int32_t hash, int value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::int32_t hash, float value);
    bool GetBool(std::string_view name) const;
    bool GetBool(std::int32_t hash) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(std::int32_t hash) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(std::int32_t hash) const;
    // A trigger that is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    bool HasParameter(std::int32_t hash) const;
    std::vector<AnimatorControllerParameter> parameters() const;
    int parameterCount() const;

    // --- states
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a running transition (empty info when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Switches at the next step (Update(0) to apply at once). layer -1: the first layer with
    // the state. Unknown states are logged as warnings.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    // States back to the defaults and parameters to their defaults.
    void Rebind();
    // One step of dt seconds (0 applies pending changes without moving time).
    void Update(float dt);
    using Component::Update;

    // Behaviour instances of this animator (all states) that are a T.
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    // Adds a behaviour instance to a state of this animator.
    void AddBehaviour(int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);

    // --- tests
    static void SetManualMode(bool manual) { manualMode_ = manual; }
    static bool manualMode() { return manualMode_; }
    // Calls the named method on every component of `object` that registered it; false (and
    // an error) when none did.
    static bool FireAnimationEvent(GameObject* object, std::string_view functionName,
                                   const nlohmann::json& argument = nullptr);
    // Runs the current state of the layer to its end (its remaining events fire), then lets
    // exit-time transitions run.
    void FinishState(int layer = 0);
    // Parameter writes and state changes, oldest first (the last 256).
    const std::vector<std::string>& history() const;
    // The layer is at rest: its steps only move its time.
    bool IsAtRest(int layer = 0) const;

    // The frame's animation step: every enabled animator on an active object.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A parameter's definition as bound, and its value. The name is one string for each
    // distinct name (kept for the run): a farm binds the same few names thousands of times.
    struct ParameterValue {
        const std::string* name = nullptr;
        std::int32_t nameHash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerRuntime {
        bool initialised = false;
        int current = -1;
        float time = 0.0f;
        bool fresh = true;
        int next = -1;
        float nextTime = 0.0f;
        bool nextFresh = true;
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        bool hasPending = false;
        int pendingState = -1;
        float pendingNormalizedTime = 0.0f;
        // At rest: the clip and the controller's revision it was found quiet with.
        bool resting = false;
        AnimationClipRef restClip;
        std::uint64_t restRevision = 0;
    };

    void Bind();
    void MakeBehaviourLists();
    void ResetRuntime();
    void Step(float dt, bool explicitCall);
    bool StepLayer(int layer, float dt);
    // True when the layer was at rest and has moved its time.
    bool StepResting(int layer, float dt);
    // Comes to rest when nothing but time would change in the steps ahead.
    void SettleIfQuiet(int layer);
    void Wake();
    void LeaveEnabledList();
    static void CompactEnabledList();
    // False when the animator died in a callback.
    bool AdvanceState(int layer, int state, float& time, bool& fresh, float dt, bool fireEvents);
    bool EvaluateTransitions(int layer, float prevNormalized);
    bool StartTransition(int layer, const AnimatorStateTransition& transition);
    bool CompleteTransition(int layer);
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    bool CallBehaviours(int layer, int state, int kind);
    AnimatorStateInfo Info(int layer, int state, float time, bool fresh) const;
    float LengthOf(int layer, int state) const;
    bool LoopOf(int layer, int state) const;
    AnimationClipRef ClipOf(int layer, int state) const;
    ParameterValue* FindParameter(std::string_view name);
    ParameterValue* FindParameter(std::int32_t hash);
    const ParameterValue* FindParameter(std::string_view name) const;
    const ParameterValue* FindParameter(std::int32_t hash) const;
    // A parameter write is kept as what was written and to which parameter, and spelled out
    // only when the history is read (or before a bind replaces the parameters): animators
    // written many times a frame, or while their objects go, build no text for it.
    enum class Write : std::uint8_t { None, Trigger, ResetTrigger, BoolTrue, BoolFalse, Integer, Float };
    struct HistoryEntry {
        Write write = Write::None;
        int parameter = -1;
        int i = 0;
        float f = 0.0f;
        std::string text;
    };
    void Keep(HistoryEntry entry);
    void Note(std::string entry);
    void NoteWrite(Write write, const ParameterValue& parameter, int i = 0, float f = 0.0f);
    std::string SpellOut(const HistoryEntry& entry) const;
    void SpellOutWrites();

    std::shared_ptr<RuntimeAnimatorController> controller_;
    // From the object storage, like the animator: a farm's trees free theirs by the ten
    // thousand in one frame.
    std::vector<ParameterValue, StorageAllocator<ParameterValue>> parameters_;
    std::vector<LayerRuntime, StorageAllocator<LayerRuntime>> layers_;
    // Per layer, per state; empty while no state of the controller has a behaviour.
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours_;
    // The latest entries, oldest at historyStart_ once the limit is reached (a ring, so an
    // animator nothing is written to holds no storage for them).
    std::vector<HistoryEntry> history_;
    std::size_t historyStart_ = 0;
    mutable std::vector<std::string> historyText_;
    bool enabledBefore_ = false;
    // Counts controller (re)binds, so a callback that swapped the controller is noticed.
    std::uint32_t bindCount_ = 0;

    // Transitions started so far: a step that started none found its state quiet.
    std::uint32_t transitionsStarted_ = 0;
    // This animator's place in enabled_ while it is listed.
    std::size_t enabledIndex_ = kNotListed;

    static constexpr std::size_t kNotListed = std::numeric_limits<std::size_t>::max();
    static inline bool manualMode_ = false;
    // In the order they were enabled; a disabled one leaves an empty place (constant time),
    // and the places close up between frames once they outnumber the animators.
    static inline std::vector<Animator*> enabled_;
    static inline std::size_t enabledHoles_ = 0;
    static inline int stepping_ = 0;
};

}  // namespace tolvan::engine
