/*
 * Plays named clips on one object: the time of each enabled state moves on, its curves are written
 * to their target transforms, and events between the old and new time are fired. Enabled
 * components register in one shared list of handles, which UpdateAll copies and walks, handing the
 * active ones to Advance. Play, Stop and Rewind work on the states' flags and times; Play also
 * samples at once. Events run game code, so Advance checks after each state that it still has
 * something to work on.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/internal/CurveProperty.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {
// Local to the function, so the list exists by the first OnEnable whatever the order of static
// initialisation.
std::vector<Handle<Animation>>& Players() {
    static std::vector<Handle<Animation>> players;
    return players;
}
}  // namespace

// The copy gets state objects of its own, with their own times and flags, while the clips stay
// shared. Pointers from the source's GetState never refer to the copy's states.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      cullingType(other.cullingType) {
    for (const auto& state : other.states_) states_.push_back(std::make_unique<AnimationState>(*state));
}

Animation& Animation::operator=(const Animation& other) {
    Component::operator=(other);
    clip = other.clip;
    playAutomatically = other.playAutomatically;
    wrapMode = other.wrapMode;
    cullingType = other.cullingType;
    states_.clear();
    for (const auto& state : other.states_) states_.push_back(std::make_unique<AnimationState>(*state));
    return *this;
}

void Animation::AddClip(AnimationClipRef clipToAdd, std::string newName) {
    if (!clipToAdd) {
        Debug::LogErrorFormat("Animation on '{}'.AddClip: no clip for '{}'", name(), newName);
        return;
    }
    if (AnimationState* existing = GetState(newName)) {
        // The clip is swapped inside the existing state, so its speed, wrap mode and enabled flag
        // stay and pointers to it remain valid. A playing state goes on playing, with the new clip
        // from 0.
        existing->clip = std::move(clipToAdd);
        existing->time = 0.0f;
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(newName);
    state->clip = std::move(clipToAdd);
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view stateName) {
    std::erase_if(states_, [&](const auto& s) { return s->name == stateName; });
}

AnimationState* Animation::GetState(std::string_view stateName) {
    for (const auto& s : states_)
        if (s->name == stateName) return s.get();
    return nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Debug::LogWarningFormat("Animation on '{}': no default clip to play", name());
        return false;
    }
    // The default clip gets a state under its own name on first use. An existing state of that
    // name is played as it stands, even if it holds another clip.
    if (GetState(clip->name) == nullptr) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(std::string_view stateName) {
    AnimationState* state = GetState(stateName);
    if (state == nullptr) {
        Debug::LogWarningFormat("Animation on '{}': no state '{}' to play", name(), stateName);
        return false;
    }
    // The others are switched off but keep their time: one interrupted at 0.4 goes on from 0.4
    // when it is played again.
    for (const auto& other : states_)
        if (other.get() != state) other->enabled = false;
    state->enabled = true;
    FrameHooks::EnsureInstalled();
    // Shows the pose at once instead of at the next step. Events are left to Advance.
    SampleState(*state);
    return true;
}

void Animation::Rewind() {
    for (const auto& s : states_) s->time = 0.0f;
}

void Animation::Rewind(std::string_view stateName) {
    if (AnimationState* s = GetState(stateName)) s->time = 0.0f;
}

void Animation::Stop() {
    for (const auto& s : states_) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view stateName) {
    if (AnimationState* s = GetState(stateName)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view stateName) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) { return s->enabled && s->name == stateName; });
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
    Players().emplace_back(this);
    FrameHooks::EnsureInstalled();
}

void Animation::OnDisable() {
    std::erase_if(Players(), [this](const Handle<Animation>& h) { return h.Get() == this || !h; });
}

void Animation::UpdateAll(float deltaTime) {
    // A copy: events may add or remove players.
    const std::vector<Handle<Animation>> players = Players();
    for (const Handle<Animation>& handle : players) {
        if (Animation* player = handle.Get(); player != nullptr && player->isActiveAndEnabled())
            player->Advance(deltaTime);
    }
}

WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return state.clip && state.clip->loop ? WrapMode::Loop : WrapMode::Once;
}

void Animation::Advance(float deltaTime) {
    const Handle<Animation> self(this);
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = *states_[i];
        if (!state.enabled) continue;
        const float length = state.length();
        const float from = state.time;
        const float to = from + deltaTime * state.speed;
        const WrapMode wrap = EffectiveWrap(state);
        bool ended = false;
        if (length <= 0.0f) {
            state.time = 0.0f;
            ended = wrap == WrapMode::Once;
        } else if (wrap == WrapMode::Loop) {
            // Left unfolded past the length: SampleState folds it for the pose, and FireEvents
            // needs the true distance to see that the end was crossed.
            state.time = to;
        } else if (wrap == WrapMode::PingPong) {
            state.time = to;
        } else if (wrap == WrapMode::ClampForever) {
            state.time = std::clamp(to, 0.0f, length);
        } else {
            state.time = to;
            ended = to >= length || to < 0.0f;
        }
        // A Once clip shows its last frame before it stops.
        if (ended) state.time = std::clamp(to, 0.0f, length);
        SampleState(state);
        // An ended state passes its clamped time so that nothing fires from a second round: from
        // 0.9 to 1.2 on a clip of 1 second covers (0.9, 1.0] and does not wrap to 0.2.
        FireEvents(state, from, ended ? state.time : to);
        // An event may have destroyed this component or removed the state. The handle is asked
        // first, since states_ must not be read once the component is gone.
        if (!self || i >= states_.size() || states_[i].get() != &state) return;
        if (ended) {
            state.enabled = false;
            state.time = 0.0f;
        }
    }
}

void Animation::SampleState(const AnimationState& state) {
    if (!state.clip) return;
    float t = state.time;
    const float length = state.length();
    if (length > 0.0f) {
        const WrapMode wrap = EffectiveWrap(state);
        if (wrap == WrapMode::Loop) {
            t = std::fmod(t, length);
            // fmod keeps the sign of the time, which a negative speed can take below 0: -0.25 on a
            // clip of 1 second becomes 0.75.
            if (t < 0.0f) t += length;
        } else if (wrap == WrapMode::PingPong) {
            t = std::fmod(std::abs(t), 2.0f * length);
            // The second half of the double length runs backwards: with length 2, time 3 gives 4 -
            // 3 = 1.
            if (t > length) t = 2.0f * length - t;
        } else {
            t = std::clamp(t, 0.0f, length);
        }
    }
    for (const AnimationCurveBinding& binding : state.clip->curves) {
        Transform* target = binding.path.empty() ? transform() : transform()->Find(binding.path);
        const auto property = CurveProperty::Parse(binding.property);
        // A missing child or unknown property skips this curve only; the others still apply.
        if (target == nullptr || !property) continue;
        property->Apply(*target, binding.curve.Evaluate(t));
    }
}

void Animation::Sample() {
    for (const auto& s : states_)
        if (s->enabled) SampleState(*s);
}

void Animation::FireEvents(const AnimationState& state, float from, float to) {
    // A state standing still or running backwards fires no events.
    if (!state.clip || state.clip->events.empty() || to <= from) return;
    const float length = state.length();
    // Each pass over the clip's time line fires the events it crosses, (from, to].
    const AnimationClipRef keep = state.clip;
    // Reads the kept clip, since a called method may remove the state that the reference names.
    auto fireBetween = [&](float a, float b) {
        for (const AnimationEvent& e : keep->events) {
            if (e.time > a && e.time <= b) Animator::FireAnimationEvent(gameObject(), e.functionName, e.argument);
        }
    };
    if (length <= 0.0f) {
        fireBetween(-1.0f, 0.0f);
        return;
    }
    // At most one full cycle per step, so a huge step cannot run an unbounded number of events.
    const float start = std::fmod(from, length);
    const float span = std::min(to - from, length);
    if (start + span <= length) {
        // The interval leaves out its lower end, so -1 stands in for 0 to let events at time 0
        // fire at the start.
        fireBetween(from == 0.0f ? -1.0f : start, start + span);
    } else {
        // Crossing the end splits the step: from 1.5 to 2.5 on a clip of 2 seconds fires (1.5, 2]
        // and then 0 to 0.5.
        fireBetween(start, length);
        fireBetween(-1.0f, start + span - length);
    }
}

}  // namespace tolvan::engine
