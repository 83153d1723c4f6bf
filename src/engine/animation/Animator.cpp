/*
 * Runs a controller's layered state machine for one object. Bind copies the parameters and builds
 * the state behaviours; parameter writes and Play leave requests that a later step acts on.
 * UpdateAll steps the enabled animators, and StepLayer takes each layer through entry, pending
 * Play, time and events, behaviour updates and transitions. Behaviours and events run game code
 * that may destroy the animator or bind another controller, so the stepping methods return false
 * to make their callers stop. Layers in which only time can pass are marked resting and skip all
 * that until something wakes them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/internal/CloseUpHoles.h"
#include "engine/scene/internal/TemplatePlan.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {
enum BehaviourCall { kEnter = 0, kUpdate = 1, kExit = 2 };
// The history grows to this many entries; from then on a new one overwrites the oldest.
constexpr std::size_t kHistoryLimit = 256;

// A state's behaviour from its description; nullptr (logged) when it names no behaviour class.
std::unique_ptr<StateMachineBehaviour> MakeBehaviour(const nlohmann::json& description) {
    const std::string typeName =
        description.is_object() && description.contains("$type") && description["$type"].is_string()
            ? description["$type"].get<std::string>()
            : std::string();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (type == nullptr || !type->canCreate()) {
        Debug::LogErrorFormat("Animator: unknown state behaviour type '{}'", typeName);
        return nullptr;
    }
    void* raw = type->CreateRaw();
    ReadContext context;
    context.where = typeName;
    type->ReadFields(raw, description, context);
    // Asks the registry for the base pointer, as a plain cast from void* could neither check the
    // type nor adjust the address. On failure the object goes back to the type that made it.
    void* asBase = type->CastTo(raw, TypeRegistry::Of<StateMachineBehaviour>());
    if (asBase == nullptr) {
        Debug::LogErrorFormat("Animator: '{}' is not a state behaviour", typeName);
        type->DestroyRaw(raw);
        return nullptr;
    }
    return std::unique_ptr<StateMachineBehaviour>(static_cast<StateMachineBehaviour*>(asBase));
}
}  // namespace

Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      cullingMode(other.cullingMode),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      controller_(other.controller_) {
    // Only the settings and the shared controller are copied. Bind gives the copy parameters at
    // their defaults and behaviours of its own, so it starts from the beginning; values written to
    // the source and behaviours given to its AddBehaviour are not carried over.
    Bind();
}

Animator& Animator::operator=(const Animator& other) {
    // Assigning an animator to itself must change nothing, whereas Bind would throw away its
    // running state.
    if (this == &other) return *this;
    Component::operator=(other);
    speed = other.speed;
    cullingMode = other.cullingMode;
    updateMode = other.updateMode;
    keepAnimatorStateOnDisable = other.keepAnimatorStateOnDisable;
    controller_ = other.controller_;
    Bind();
    return *this;
}

// 32-bit FNV-1a. The bytes are read as unsigned so that characters above 127 do not spread their
// sign bit, and the unsigned product wraps on overflow; the cast at the end merely turns the
// result into the signed type used for hashes.
std::int32_t Animator::StringToHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::Bind() {
    // The writes so far name parameters of the old binding.
    SpellOutWrites();
    // Methods further up the call stack compare this count with the one they started with, to
    // notice that the behaviours and layers they were working on are gone.
    ++bindCount_;
    parameters_.clear();
    behaviours_.clear();
    if (controller_) {
        parameters_.reserve(controller_->parameters().size());
        for (const auto& p : controller_->parameters()) {
            ParameterValue v;
            v.name = TemplatePlan::Intern(p.name);
            // A hash supplied by the controller wins, and 0 means none was given. Lookups by hash
            // compare with this value, so callers using StringToHash find the parameter only if
            // the two agree.
            v.nameHash = p.nameHash != 0 ? p.nameHash : StringToHash(p.name);
            v.type = p.type;
            v.defaultFloat = p.defaultFloat;
            v.defaultInt = p.defaultInt;
            v.defaultBool = p.defaultBool;
            parameters_.push_back(v);
        }
        const auto& layers = controller_->layers();
        for (std::size_t l = 0; l < layers.size(); ++l) {
            for (std::size_t s = 0; s < layers[l].states.size(); ++s) {
                for (const auto& description : layers[l].states[s].behaviours) {
                    auto behaviour = MakeBehaviour(description);
                    // A description that makes no behaviour has been logged already; the state's
                    // other behaviours are still bound.
                    if (!behaviour) continue;
                    // Lists are made only for the first behaviour found. An empty behaviours_
                    // therefore means that no state has any, which lets CallBehaviours and
                    // SettleIfQuiet leave early.
                    if (behaviours_.empty()) MakeBehaviourLists();
                    behaviours_[l][s].push_back(std::move(behaviour));
                }
            }
        }
    }
    ResetRuntime();
}

void Animator::ResetRuntime() {
    for (ParameterValue& p : parameters_) {
        p.f = p.defaultFloat;
        p.i = p.defaultInt;
        // A trigger starts unset whatever default it was given.
        p.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
    }
    // New entries for every layer: the next step enters the default states again and calls their
    // OnStateEnter. The states left behind here get no OnStateExit.
    layers_.assign(controller_ ? controller_->layers().size() : 0, LayerRuntime{});
}

// Lighter than Bind: parameters and layers go back to their start, but the behaviours are kept,
// including those added by AddBehaviour.
void Animator::Rebind() {
    Note("Rebind");
    ResetRuntime();
}

// Takes ownership; the behaviour lasts until the next Bind, which builds from the controller's
// descriptions alone. A bad layer is ignored silently, an unknown state with a warning.
void Animator::AddBehaviour(int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour) {
    if (!controller_ || layer < 0 || layer >= layerCount()) return;
    const int s = controller_->layers()[static_cast<std::size_t>(layer)].FindState(state);
    if (s < 0) {
        Debug::LogWarningFormat("Animator: no state '{}' for a behaviour", state);
        return;
    }
    if (behaviours_.empty()) MakeBehaviourLists();
    behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(s)].push_back(std::move(behaviour));
    // A resting layer calls no behaviours, so it has to be woken. If the state is already running,
    // the new behaviour gets no OnStateEnter; its calls begin with the next update or exit.
    Wake();
}

void Animator::MakeBehaviourLists() {
    behaviours_.clear();
    // One list per state of each layer, so behaviours_ can be indexed by layer and state like the
    // controller itself. Needs a controller.
    for (const auto& layer : controller_->layers()) behaviours_.emplace_back(layer.states.size());
}

// --- parameters -------------------------------------------------------------------------------

Animator::ParameterValue* Animator::FindParameter(std::string_view name) {
    for (auto& p : parameters_)
        if (*p.name == name) return &p;
    return nullptr;
}
Animator::ParameterValue* Animator::FindParameter(std::int32_t hash) {
    for (auto& p : parameters_)
        if (p.nameHash == hash) return &p;
    return nullptr;
}
const Animator::ParameterValue* Animator::FindParameter(std::string_view name) const {
    return const_cast<Animator*>(this)->FindParameter(name);
}
const Animator::ParameterValue* Animator::FindParameter(std::int32_t hash) const {
    return const_cast<Animator*>(this)->FindParameter(hash);
}

void Animator::Keep(HistoryEntry entry) {
    if (history_.size() < kHistoryLimit) {
        history_.push_back(std::move(entry));
        return;
    }
    // The buffer is full and historyStart_ marks the oldest entry, which is overwritten before the
    // start moves on; from slot 255 it goes back to 0.
    history_[historyStart_] = std::move(entry);
    historyStart_ = (historyStart_ + 1) % history_.size();
}

void Animator::Note(std::string entry) { Keep(HistoryEntry{.text = std::move(entry)}); }

void Animator::NoteWrite(Write write, const ParameterValue& parameter, int i, float f) {
    Wake();  // every parameter write ends up here: conditions may hold now
    // The index is the distance from the start of parameters_, so the parameter must be an element
    // of that vector. Storing kind and index instead of text spares string formatting on each
    // write; SpellOut does it when the history is read or the binding changes.
    const auto index = static_cast<int>(&parameter - parameters_.data());
    Keep(HistoryEntry{.write = write, .parameter = index, .i = i, .f = f, .text = {}});
}

std::string Animator::SpellOut(const HistoryEntry& entry) const {
    if (entry.write == Write::None) return entry.text;
    std::string text;
    switch (entry.write) {
        case Write::Trigger: text = "SetTrigger"; break;
        case Write::ResetTrigger: text = "ResetTrigger"; break;
        case Write::BoolTrue: text = "SetBool(true)"; break;
        case Write::BoolFalse: text = "SetBool(false)"; break;
        case Write::Integer: text = "SetInteger(" + std::to_string(entry.i) + ")"; break;
        case Write::Float: text = "SetFloat(" + std::to_string(entry.f) + ")"; break;
        case Write::None: break;
    }
    const auto index = static_cast<std::size_t>(entry.parameter);
    if (index < parameters_.size()) text += " " + *parameters_[index].name;
    return text;
}

void Animator::SpellOutWrites() {
    for (HistoryEntry& entry : history_) {  // in any order: each entry on its own
        if (entry.write == Write::None) continue;
        entry.text = SpellOut(entry);
        entry.write = Write::None;
    }
}

// Spells the ring out from the oldest entry into a cached list. The reference returned is to the
// same vector each time, but a read after a change replaces its contents, so callers who need to
// keep them must copy.
const std::vector<std::string>& Animator::history() const {
    std::vector<std::string> text;
    text.reserve(history_.size());
    for (std::size_t k = 0; k < history_.size(); ++k)
        text.push_back(SpellOut(history_[(historyStart_ + k) % history_.size()]));
    // Unchanged since the last read: the list handed out then stays valid.
    if (text != historyText_) historyText_.swap(text);
    return historyText_;
}

namespace {
// The gate for all setters: with an unknown name or another type the write is dropped with a
// warning, and neither the value, the history nor the resting layers are touched. The getters make
// no such check.
template <typename P>
P* Checked(P* p, AnimatorControllerParameterType type, std::string_view what, const std::string& objectName) {
    if (p == nullptr) {
        Debug::LogWarningFormat("Animator on '{}': parameter '{}' does not exist", objectName, what);
        return nullptr;
    }
    if (p->type != type) {
        Debug::LogWarningFormat("Animator on '{}': parameter '{}' has another type", objectName, what);
        return nullptr;
    }
    return p;
}
}  // namespace

// Makes the name and the hash overload of one setter. ASSIGN and WRITE may use p, the checked
// parameter. The object's name is read through this because the argument called name hides the
// method.
#define TOLVAN_PARAMETER_PAIR(SETTER, TYPE, ARG, ASSIGN, WRITE)                                                  \
    void Animator::SETTER(std::string_view name ARG) {                                                           \
        if (auto* p = Checked(FindParameter(name), AnimatorControllerParameterType::TYPE, name, this->name())) { \
            ASSIGN;                                                                                              \
            NoteWrite(WRITE);                                                                                    \
        }                                                                                                        \
    }                                                                                                            \
    void Animator::SETTER(std::int32_t hash ARG) {                                                               \
        if (auto* p = Checked(FindParameter(hash), AnimatorControllerParameterType::TYPE, std::to_string(hash),  \
                              this->name())) {                                                                   \
            ASSIGN;                                                                                              \
            NoteWrite(WRITE);                                                                                    \
        }                                                                                                        \
    }

// A bare comma would split the macro's arguments, so commas inside an argument are spelled with
// this one.
#define TOLVAN_COMMA ,
// After TOLVAN_COMMA, "* p" is a dereference and no product: SetFloat ends up calling
// NoteWrite(Write::Float, *p, 0, value).
TOLVAN_PARAMETER_PAIR(SetTrigger, Trigger, , p->b = true, Write::Trigger TOLVAN_COMMA * p)
TOLVAN_PARAMETER_PAIR(ResetTrigger, Trigger, , p->b = false, Write::ResetTrigger TOLVAN_COMMA * p)
TOLVAN_PARAMETER_PAIR(SetBool, Bool, TOLVAN_COMMA bool value, p->b = value,
                      value ? Write::BoolTrue : Write::BoolFalse TOLVAN_COMMA * p)
TOLVAN_PARAMETER_PAIR(SetInteger, Int, TOLVAN_COMMA int value, p->i = value,
                      Write::Integer TOLVAN_COMMA * p TOLVAN_COMMA value)
TOLVAN_PARAMETER_PAIR(SetFloat, Float, TOLVAN_COMMA float value, p->f = value,
                      Write::Float TOLVAN_COMMA * p TOLVAN_COMMA 0 TOLVAN_COMMA value)
#undef TOLVAN_PARAMETER_PAIR
#undef TOLVAN_COMMA

bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name);
    // A missing parameter reads as false without a warning. The type is not checked, so this works
    // for triggers too, which share the field b with bools.
    return p ? p->b : false;
}
bool Animator::GetBool(std::int32_t hash) const {
    const auto* p = FindParameter(hash);
    return p ? p->b : false;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p ? p->i : 0;
}
int Animator::GetInteger(std::int32_t hash) const {
    const auto* p = FindParameter(hash);
    return p ? p->i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(std::int32_t hash) const {
    const auto* p = FindParameter(hash);
    return p ? p->f : 0.0f;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Trigger && p->b;
}
bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }
bool Animator::HasParameter(std::int32_t hash) const { return FindParameter(hash) != nullptr; }

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    std::vector<AnimatorControllerParameter> out;
    for (const auto& p : parameters_)
        out.push_back({*p.name, p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    return out;
}
int Animator::parameterCount() const { return static_cast<int>(parameters_.size()); }

// --- states -----------------------------------------------------------------------------------

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers().size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers()[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

AnimationClipRef Animator::ClipOf(int layer, int state) const {
    // Only the state is checked; the layer must already be valid. A state with no clip name has no
    // clip, and LengthOf then counts it as length 0.
    if (!controller_ || state < 0) return nullptr;
    const auto& s = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    return s.clip.empty() ? nullptr : controller_->FindClip(s.clip);
}

float Animator::LengthOf(int layer, int state) const {
    auto clip = ClipOf(layer, state);
    return clip ? clip->length : 0.0f;
}

bool Animator::LoopOf(int layer, int state) const {
    if (!controller_ || state < 0) return false;
    const auto& s = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // The state's own loop setting, when it has one, outranks the clip's.
    if (s.loop) return *s.loop;
    auto clip = ClipOf(layer, state);
    return clip ? clip->loop : false;
}

AnimatorStateInfo Animator::Info(int layer, int state, float time, bool fresh) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return info;
    const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
    const auto& s = l.states[static_cast<std::size_t>(state)];
    info.name = s.name;
    info.fullPath = l.name + "." + s.name;
    info.shortNameHash = s.shortNameHash ? s.shortNameHash : StringToHash(s.name);
    info.fullPathHash = s.fullPathHash ? s.fullPathHash : StringToHash(info.fullPath);
    info.length = LengthOf(layer, state);
    info.loop = LoopOf(layer, state);
    info.speed = s.speed * speed;
    // Counts loops as whole numbers: time 3 on a clip of 2 seconds gives 1.5, half way through the
    // second loop. Without a length it reads 0 until the state has run and 1 afterwards, so an
    // exit time of 1 is reached after the first step.
    if (info.length > 0.0f) info.normalizedTime = time / info.length;
    else info.normalizedTime = fresh ? 0.0f : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    // A layer is entered by its first step. Until then the default state is reported as standing
    // at its start, though none of its behaviours has been called.
    if (!l.initialised) {
        const int s = controller_->layers()[static_cast<std::size_t>(layer)].defaultState;
        return s < static_cast<int>(controller_->layers()[static_cast<std::size_t>(layer)].states.size())
                   ? Info(layer, s, 0.0f, true)
                   : AnimatorStateInfo{};
    }
    return Info(layer, l.current, l.time, l.fresh);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.inTransition) return {};
    return Info(layer, l.next, l.nextTime, l.nextFresh);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<std::size_t>(layer)].inTransition;
}

// Leaves a request that StepLayer carries out, so state info read before the next step still shows
// the old state. A negative layer picks the first layer that has the state. A second call for the
// same layer before the step replaces the first.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const int s = controller_->layers()[static_cast<std::size_t>(i)].FindState(state);
        if (s < 0) continue;
        LayerRuntime& l = layers_[static_cast<std::size_t>(i)];
        l.hasPending = true;
        l.pendingState = s;
        // An infinite or NaN start would spoil the state's time for good, so it becomes 0.
        l.pendingNormalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
        l.resting = false;
        Note("Play " + std::string(state));
        return;
    }
    Debug::LogWarningFormat("Animator on '{}': state '{}' could not be found", name(), state);
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const auto& l = controller_->layers()[static_cast<std::size_t>(i)];
        const int s = l.FindStateByHash(stateHash);
        if (s >= 0) {
            Play(l.states[static_cast<std::size_t>(s)].name, i, normalizedTime);
            return;
        }
    }
    Debug::LogWarningFormat("Animator on '{}': state {} could not be found", name(), stateHash);
}

// --- stepping ---------------------------------------------------------------------------------

bool Animator::FireAnimationEvent(GameObject* object, std::string_view functionName, const nlohmann::json& argument) {
    if (object == nullptr) return false;
    Handle<GameObject> alive(object);
    // Receivers are gathered as handles before the first call, because a called method may add or
    // destroy components while the others are still waiting for their turn.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object->components()) {
        const TypeInfo& type = c->GetType();
        if (type.HasMethod(functionName)) receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
        Debug::LogErrorFormat("Animation event '{}' on '{}' has no receiver", functionName, object->name());
        return false;
    }
    for (const Handle<Component>& h : receivers) {
        Component* c = h.Get();
        if (c == nullptr) continue;
        const TypeInfo& type = c->GetType();
        void* self = type.FromComponent(c);
        if (self == nullptr) continue;
        // An event without an argument calls the method with none, rather than passing it a JSON
        // null.
        if (argument.is_null()) type.InvokeMethod(self, functionName);
        else type.InvokeMethod(self, functionName, argument);
    }
    return true;
}

// Calls one kind of callback on a state's behaviours. True also covers having nothing to call;
// false means that the animator is gone or bound anew, and the caller must return without touching
// its members.
bool Animator::CallBehaviours(int layer, int state, int kind) {
    if (state < 0 || layer >= static_cast<int>(behaviours_.size())) return true;
    auto& list = behaviours_[static_cast<std::size_t>(layer)];
    if (state >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(state)].empty()) return true;
    Handle<Animator> self(this);
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    // During a transition the incoming state runs on its own clock, so it is reported with
    // nextTime instead of the current state's time.
    const bool isNext = l.inTransition && l.next == state;
    const AnimatorStateInfo info =
        isNext ? Info(layer, state, l.nextTime, l.nextFresh) : Info(layer, state, l.time, l.fresh);
    // A callback may add a behaviour to this same list and move its storage, so the loop walks a
    // copy of the pointers. They stay good as long as the binding does, which is checked after
    // every call.
    std::vector<StateMachineBehaviour*> snapshot;
    for (auto& b : list[static_cast<std::size_t>(state)]) snapshot.push_back(b.get());
    const std::uint32_t bound = bindCount_;
    for (StateMachineBehaviour* b : snapshot) {
        if (kind == kEnter) b->OnStateEnter(*this, info, layer);
        else if (kind == kUpdate) b->OnStateUpdate(*this, info, layer);
        else b->OnStateExit(*this, info, layer);
        // A new controller frees these behaviours and the layer state this step works on.
        if (!self.Exists() || bindCount_ != bound) return false;
    }
    return true;
}

namespace {
// How many loops before the latest are still searched for events; together with the latest, one
// step tries up to 65.
constexpr long kMaxLoopsPerStep = 64;
}  // namespace

// Moves time and fires the events passed on the way. Callers hand in copies of the layer's time
// and fresh flag and store them afterwards, since an event may replace the layer state in between.
// fresh marks a state not advanced since it was entered. On false the caller must stop at once.
bool Animator::AdvanceState(int layer, int state, float& time, bool& fresh, float dt, bool fireEvents) {
    const auto& s = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    const float prev = time;
    const float next = time + dt * speed * s.speed;
    // An infinite or NaN speed (or a time overflowing float) leaves the state where it is:
    // there is no sound place to move it to.
    if (std::isfinite(next)) time = next;
    const bool wasFresh = fresh;
    fresh = false;
    AnimationClipRef clip = ClipOf(layer, state);
    if (!fireEvents || !clip || clip->events.empty()) return true;
    std::vector<const AnimationEvent*> due;
    std::vector<float> dueAt;
    const float length = clip->length;
    // Counts times after prev up to and including time, so an event lying exactly on the border of
    // two steps fires in the first of them only. A fresh state includes its start as well;
    // otherwise an event at 0 would be missed.
    auto crossed = [&](float t) { return (wasFresh ? t >= prev : t > prev) && t <= time; };
    for (const AnimationEvent& e : clip->events) {
        // With no length there is nothing to cross: all events fire once, on the first step after
        // the state is entered.
        if (length <= 0.0f) {
            if (wasFresh) {
                due.push_back(&e);
                dueAt.push_back(0.0f);
            }
            continue;
        }
        // Events outside the clip move to its nearest end: one at 2.5 on a clip of 2 seconds fires
        // at 2.
        const float at = std::clamp(e.time, 0.0f, length);
        // The event is tried once per loop touched. With length 2, an event at 0.5 and a step from
        // 1.9 to 2.6, loops 0 and 1 give the times 0.5 and 2.5, and only 2.5 was crossed.
        if (LoopOf(layer, state)) {
            // Loop counts are taken in double: a tiny clip length would overflow the conversion.
            const double lastLoop = std::floor(static_cast<double>(std::max(time, 0.0f)) / length);
            const double firstLoop = std::floor(static_cast<double>(std::max(prev, 0.0f)) / length);
            if (!(lastLoop < 9.0e18)) continue;  // past long's range: no loop number to fire at
            const long last = static_cast<long>(lastLoop);
            // A clip far shorter than the step fires each event for the latest loops only,
            // so one step never runs an unbounded number of events.
            const long first = std::max(static_cast<long>(firstLoop), last - kMaxLoopsPerStep);
            for (long k = first; k <= last; ++k) {
                const float t = static_cast<float>(k) * length + at;
                // The end of one loop is the start of the next: fire it once.
                if (at == length && k != first && crossed(static_cast<float>(k) * length)) continue;
                if (crossed(t)) {
                    due.push_back(&e);
                    dueAt.push_back(t);
                }
            }
        } else if ((wasFresh ? at >= std::min(prev, length) : at > std::min(prev, length)) &&
                   at <= std::min(time, length) && (wasFresh || prev < length)) {
            // Without looping both ends of the step are capped at the length, so an event on the
            // last frame fires when the end is reached. Later steps begin at or past the end and
            // fire nothing more.
            due.push_back(&e);
            dueAt.push_back(at);
        }
    }
    // Gathering goes event by event, not by time: on a clip of 1 second, events at 0.2 and 0.8
    // over two loops are listed as 0.2, 1.2, 0.8, 1.8. Sorting indices puts them in order, and
    // being stable it keeps the clip's order for events at the same time.
    std::vector<std::size_t> order(due.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return dueAt[a] < dueAt[b]; });
    Handle<Animator> self(this);
    const AnimationClipRef keep = clip;  // events may swap the controller
    const std::uint32_t bound = bindCount_;
    for (std::size_t i : order) {
        FireAnimationEvent(gameObject(), due[i]->functionName, due[i]->argument);
        // After a swap the layer and state indices of this step mean nothing any more.
        if (!self.Exists() || !isActiveAndEnabled() || bindCount_ != bound) return false;
    }
    return true;
}

// All conditions must hold, and an empty list does. A condition on a parameter that does not exist
// fails the whole transition.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue* p = FindParameter(c.parameter);
        if (p == nullptr) return false;
        float value = 0.0f;
        switch (p->type) {
            case AnimatorControllerParameterType::Float: value = p->f; break;
            case AnimatorControllerParameterType::Int: value = static_cast<float>(p->i); break;
            // Bools and triggers take part as 1 or 0, so the numeric modes work on them too.
            default: value = p->b ? 1.0f : 0.0f; break;
        }
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!(value != 0.0f)) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (value != 0.0f) return false;
                break;
            case AnimatorConditionMode::Greater:
                // Written as a negated test so that a NaN value fails the condition; "value <=
                // threshold" would let it through.
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == c.threshold) return false;
                break;
        }
    }
    return true;
}

// Clears only the triggers named by the transition taken; others stay set until a transition uses
// them. It runs before the new state's OnStateEnter, so a trigger set there is not lost.
void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions)
        if (ParameterValue* p = FindParameter(c.parameter); p && p->type == AnimatorControllerParameterType::Trigger)
            p->b = false;
}

bool Animator::StartTransition(int layer, const AnimatorStateTransition& transition) {
    LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    // Lets StepLayer tell afterwards whether a transition was taken, even one that has already
    // completed or led back to the same state.
    ++transitionsStarted_;
    ConsumeTriggers(transition);
    l.next = transition.to;
    // The offset is a fraction of the target's length: 0.25 on a clip of 2 seconds starts it at
    // 0.5.
    l.nextTime = transition.offset * LengthOf(layer, transition.to);
    l.nextFresh = true;
    l.inTransition = true;
    l.transitionElapsed = 0.0f;
    // In manual mode no time passes that could carry a blend, so the transition completes within
    // this call.
    l.transitionDuration = manualMode_ ? 0.0f : transition.duration;
    Note("Transition " + Info(layer, l.current, 0, true).fullPath + " -> " + Info(layer, l.next, 0, true).fullPath);
    // The target is entered before the old state is left: OnStateExit comes in CompleteTransition,
    // and until then both states advance and are updated.
    if (!CallBehaviours(layer, l.next, kEnter)) return false;
    if (l.transitionDuration <= 0.0f) return CompleteTransition(layer);
    return true;
}

bool Animator::CompleteTransition(int layer) {
    LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.inTransition) return true;
    const int from = l.current;
    // The exit runs while the transition still counts as active, so a behaviour can ask for the
    // next state.
    if (!CallBehaviours(layer, from, kExit)) return false;
    LayerRuntime& again = layers_[static_cast<std::size_t>(layer)];
    again.current = again.next;
    // The new state keeps the time it gathered during the blend: after a transition of 0.3 seconds
    // at speed 1 without offset it goes on from about 0.3, not from 0.
    again.time = again.nextTime;
    again.fresh = again.nextFresh;
    again.next = -1;
    again.inTransition = false;
    return true;
}

// Takes at most one transition per call, the first usable one, with those from any state ahead of
// the current state's own. prevNormalized is the normalised time at which the step began; exit
// times are tested against the stretch from there to now.
bool Animator::EvaluateTransitions(int layer, float prevNormalized) {
    const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
    const LayerRuntime& rt = layers_[static_cast<std::size_t>(layer)];
    const AnimatorStateInfo info = Info(layer, rt.current, rt.time, rt.fresh);
    const float now = info.normalizedTime;
    auto exitTimeReached = [&](const AnimatorStateTransition& t) {
        if (!t.hasExitTime) return true;
        // Time stands still in manual mode, so no crossing can be seen. A state that does not loop
        // counts if it already stands at or past the exit time; a looping one does not.
        if (manualMode_ && prevNormalized == now) return now >= t.exitTime && !info.loop;
        // An exit time of 1 or more on a looping state is met only in the step that crosses it;
        // 2.5 counts once, half way through the third loop. Without looping it stays met from then
        // on, so the conditions may come true later.
        if (!info.loop || t.exitTime >= 1.0f)
            return info.loop ? (prevNormalized < t.exitTime && now >= t.exitTime) : now >= t.exitTime;
        // Below 1 the exit time comes round in every loop: with 0.75, a step from 1.6 to 1.8 tries
        // loop 1 and finds 1.75 crossed.
        const float fraction = t.exitTime - std::floor(t.exitTime);
        for (float k = std::floor(std::max(prevNormalized, 0.0f)); k <= std::floor(now); k += 1.0f) {
            const float at = k + fraction;
            if (at > prevNormalized && at <= now) return true;
            if (k + 1.0f == k) break;  // past float's integer steps the loop would never end
        }
        return false;
    };
    auto usable = [&](const AnimatorStateTransition& t) {
        if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every step
        return exitTimeReached(t) && ConditionsHold(t);
    };
    for (const AnimatorStateTransition& t : l.anyStateTransitions) {
        if (t.to == rt.current && !t.canTransitionToSelf) continue;
        if (usable(t)) return StartTransition(layer, t);
    }
    for (const AnimatorStateTransition& t : l.transitions) {
        if (t.from != rt.current) continue;
        if (usable(t)) return StartTransition(layer, t);
    }
    return true;
}

// A change that could alter what a resting layer does must come through here or clear the flag as
// Play does. StepResting itself notices only manual mode, a new controller revision and events
// added to the clip.
void Animator::Wake() {
    for (LayerRuntime& l : layers_) l.resting = false;
}

bool Animator::IsAtRest(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<std::size_t>(layer)].resting;
}

// True means the layer's whole step is done: only its time moved on. On false the caller has to
// run the full step.
bool Animator::StepResting(int layer, float dt) {
    LayerRuntime& rt = layers_[static_cast<std::size_t>(layer)];
    if (!rt.resting) return false;
    // These can change without any call to this animator, so they are compared on every step. The
    // clip was kept when the layer settled, which saves a lookup by name here.
    if (manualMode_ || controller_->revision() != rt.restRevision || (rt.restClip && !rt.restClip->events.empty())) {
        rt.resting = false;
        return false;
    }
    // The same sum AdvanceState makes, so the time read later is the one a full step gives.
    const auto& s = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(rt.current)];
    const float next = rt.time + dt * speed * s.speed;
    if (std::isfinite(next)) rt.time = next;
    return true;
}

void Animator::SettleIfQuiet(int layer) {
    LayerRuntime& rt = layers_[static_cast<std::size_t>(layer)];
    // A layer with a request, a blend or a state that has not run yet still has work to do in the
    // next step.
    if (manualMode_ || !rt.initialised || rt.hasPending || rt.inTransition || rt.fresh) return;
    const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
    const auto state = static_cast<std::size_t>(rt.current);
    if (!behaviours_.empty() && !behaviours_[static_cast<std::size_t>(layer)][state].empty()) return;
    AnimationClipRef clip = ClipOf(layer, rt.current);
    if (clip && !clip->events.empty()) return;
    // Exit time fires on time alone; conditions change only by a write, which wakes.
    auto quiet = [&](const AnimatorStateTransition& t) {
        if (t.hasExitTime) return false;
        // A transition with neither exit time nor conditions is never taken by
        // EvaluateTransitions, so it does not keep the layer awake.
        return t.conditions.empty() || !ConditionsHold(t);
    };
    for (const AnimatorStateTransition& t : l.anyStateTransitions) {
        if (t.to == rt.current && !t.canTransitionToSelf) continue;
        if (!quiet(t)) return;
    }
    for (const AnimatorStateTransition& t : l.transitions)
        if (t.from == rt.current && !quiet(t)) return;
    rt.resting = true;
    rt.restClip = std::move(clip);
    rt.restRevision = controller_->revision();
}

bool Animator::StepLayer(int layer, float dt) {
    const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
    if (l.states.empty()) return true;
    if (StepResting(layer, dt)) return true;
    // Every call that runs game code may give layers_ new contents, so rt is fetched again after
    // each one. A callback added here needs the same, along with the return on false.
    LayerRuntime* rt = &layers_[static_cast<std::size_t>(layer)];
    if (!rt->initialised) {
        rt->initialised = true;
        // A default state out of range falls back to the nearest valid one: -1 becomes 0.
        rt->current = std::clamp(l.defaultState, 0, static_cast<int>(l.states.size()) - 1);
        rt->time = 0.0f;
        rt->fresh = true;
        Note("Enter " + Info(layer, rt->current, 0, true).fullPath);
        if (!CallBehaviours(layer, rt->current, kEnter)) return false;
        rt = &layers_[static_cast<std::size_t>(layer)];
    }
    if (rt->hasPending) {
        // Cleared before the callbacks, so a Play made from one of them stands as a request for
        // the next step.
        rt->hasPending = false;
        const int target = rt->pendingState;
        // The state being blended in has had its OnStateEnter, so breaking off the transition owes
        // it an OnStateExit, ahead of the current state's.
        if (rt->inTransition) {
            const int aborted = rt->next;
            rt->inTransition = false;
            rt->next = -1;
            if (!CallBehaviours(layer, aborted, kExit)) return false;
        }
        if (!CallBehaviours(layer, rt->current, kExit)) return false;
        rt = &layers_[static_cast<std::size_t>(layer)];
        Note("Play " + Info(layer, rt->current, 0, true).fullPath + " -> " + Info(layer, target, 0, true).fullPath);
        rt->current = target;
        rt->time = rt->pendingNormalizedTime * LengthOf(layer, target);
        rt->fresh = true;
        if (!CallBehaviours(layer, target, kEnter)) return false;
        rt = &layers_[static_cast<std::size_t>(layer)];
    }
    const float stateDt = manualMode_ ? 0.0f : dt;
    // Taken before the time moves, as it is the start of the stretch in which EvaluateTransitions
    // looks for exit times.
    const float prevNormalized = Info(layer, rt->current, rt->time, rt->fresh).normalizedTime;
    {
        float time = rt->time;
        bool fresh = rt->fresh;
        const int current = rt->current;
        // In manual mode a state that has not run yet still reads as not started.
        if (!(manualMode_ && fresh)) {
            if (!AdvanceState(layer, current, time, fresh, stateDt, !manualMode_)) return false;
        }
        rt = &layers_[static_cast<std::size_t>(layer)];
        // Stored only if the layer is still in the state that was advanced; the time would mean
        // nothing for another.
        if (rt->current == current) {
            rt->time = time;
            rt->fresh = fresh;
        }
    }
    if (rt->inTransition) {
        float time = rt->nextTime;
        bool fresh = rt->nextFresh;
        const int next = rt->next;
        if (!AdvanceState(layer, next, time, fresh, stateDt, !manualMode_)) return false;
        rt = &layers_[static_cast<std::size_t>(layer)];
        if (rt->inTransition && rt->next == next) {
            rt->nextTime = time;
            rt->nextFresh = fresh;
        }
    }
    if (!CallBehaviours(layer, rt->current, kUpdate)) return false;
    rt = &layers_[static_cast<std::size_t>(layer)];
    if (rt->inTransition && !CallBehaviours(layer, rt->next, kUpdate)) return false;
    rt = &layers_[static_cast<std::size_t>(layer)];
    // While a blend runs no other transition is considered, not even in the step that completes
    // it. A trigger set meanwhile stays set and is looked at in a later step.
    if (rt->inTransition) {
        rt->transitionElapsed += manualMode_ ? rt->transitionDuration : dt;
        if (rt->transitionElapsed >= rt->transitionDuration) return CompleteTransition(layer);
        return true;
    }
    const std::uint32_t started = transitionsStarted_;
    if (!EvaluateTransitions(layer, prevNormalized)) return false;
    // A transition taken (to itself too) may be followed by another: only a step that took
    // none (and so called nothing) shows the state is quiet.
    if (transitionsStarted_ == started) SettleIfQuiet(layer);
    return true;
}

void Animator::Step(float dt, bool) {
    if (!controller_ || !isActiveAndEnabled()) return;
    // The layers here and in the controller share their indices, so a differing count means
    // starting over.
    if (layers_.size() != controller_->layers().size()) ResetRuntime();
    // Stops at the first false: the animator may no longer exist, and its remaining layers are not
    // stepped.
    for (int i = 0; i < layerCount(); ++i)
        if (!StepLayer(i, dt)) return;
}

void Animator::Update(float dt) { Step(dt, true); }

// Takes the layer's current state straight to its end, firing the events on the way, and then
// follows its transitions without waiting for frames.
void Animator::FinishState(int layer) {
    if (!controller_ || !isActiveAndEnabled() || layer < 0 || layer >= layerCount()) return;
    // A layer that was never stepped has no current state yet; a step of no time enters the
    // default one.
    if (!layers_[static_cast<std::size_t>(layer)].initialised) Step(0.0f, true);
    Wake();
    LayerRuntime& rt = layers_[static_cast<std::size_t>(layer)];
    const float length = LengthOf(layer, rt.current);
    const float prevNormalized = Info(layer, rt.current, rt.time, rt.fresh).normalizedTime;
    float time = rt.time;
    bool fresh = rt.fresh;
    const int current = rt.current;
    const auto& s = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(current)];
    const float rate = speed * s.speed;
    // Time to the end of the clip (the end of the current loop for looping clips).
    float toEnd = 0.0f;
    if (length > 0.0f && rate > 0.0f) {
        // With length 2 and time 5 a looping state ends its current loop at (2 + 1) * 2 = 6. The
        // distance of 1 is divided by the rate because AdvanceState multiplies by it again: at
        // rate 2 it takes 0.5 seconds.
        const float end = LoopOf(layer, current) ? (std::floor(time / length) + 1.0f) * length : length;
        toEnd = std::max(0.0f, end - time) / rate;
    }
    Handle<Animator> self(this);
    if (!AdvanceState(layer, current, time, fresh, toEnd, true)) return;
    if (!self.Exists()) return;
    LayerRuntime& after = layers_[static_cast<std::size_t>(layer)];
    if (after.current != current) return;
    after.time = time;
    after.fresh = fresh;
    Note("FinishState " + Info(layer, current, 0, true).fullPath);
    if (after.inTransition) {
        CompleteTransition(layer);
        return;
    }
    const bool manual = manualMode_;
    // Exit-time transitions of the finished state run now, also in manual mode.
    manualMode_ = false;
    EvaluateTransitions(layer, prevNormalized);
    manualMode_ = manual;
    // The transition began with its own duration, as manual mode was switched off for the
    // evaluation. Back in manual mode it is completed here; one without a duration is already done
    // and no longer active.
    if (manual && self.Exists() && layers_[static_cast<std::size_t>(layer)].inTransition) CompleteTransition(layer);
}

void Animator::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    // No snapshot: places are never reused or moved while stepping, so one disabled or
    // destroyed by a callback is an empty place by the time the loop reaches it, and those
    // enabled meanwhile are past the end taken here.
    const std::size_t count = enabled_.size();
    // While this is above 0 no place in the list is closed up, which would shift animators under
    // the loop. It is a counter, so a nested call does not compact the list for the outer one.
    ++stepping_;
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = enabled_[i];
        if (a == nullptr || !a->isActiveAndEnabled()) continue;
        a->Step(a->updateMode == UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime, false);
    }
    --stepping_;
    CompactEnabledList();
}

void Animator::LeaveEnabledList() {
    const std::size_t at = enabledIndex_;
    enabledIndex_ = kNotListed;
    // Does nothing for an animator that is not listed, which is why OnEnable can call it first.
    if (at >= enabled_.size() || enabled_[at] != this) return;
    // The place is emptied, not erased, so the indices held by the other animators stay right.
    enabled_[at] = nullptr;
    ++enabledHoles_;
    CompactEnabledList();
}

void Animator::CompactEnabledList() {
    if (stepping_ > 0) return;
    // Empty places at the end can go at once, as no animator has to move for it.
    while (!enabled_.empty() && enabled_.back() == nullptr) {
        enabled_.pop_back();
        --enabledHoles_;
    }
    // Closing up once the empty places outnumber the animators keeps a teardown linear.
    constexpr std::size_t kMinHoles = 64;
    // With 150 places, 70 empty ones against 80 animators are left alone, while 80 against 70 are
    // closed up. Fewer than 64 are never worth the move.
    if (enabledHoles_ < kMinHoles || enabledHoles_ <= enabled_.size() - enabledHoles_) return;
    CloseUpHoles(enabled_, &Animator::enabledIndex_, enabledHoles_);
}

void Animator::Awake() { FrameHooks::EnsureInstalled(); }

void Animator::OnEnable() {
    FrameHooks::EnsureInstalled();
    // The first enable keeps what was set up beforehand, such as parameters written or a Play
    // requested. Later ones start over unless the state is to be kept.
    if (enabledBefore_ && !keepAnimatorStateOnDisable) ResetRuntime();
    enabledBefore_ = true;
    LeaveEnabledList();  // listed once, even if enabled twice without a disable
    enabledIndex_ = enabled_.size();
    enabled_.push_back(this);
}

// Nothing is reset here, so parameters and state info can still be read while disabled; the reset
// waits for the next OnEnable.
void Animator::OnDisable() { LeaveEnabledList(); }

}  // namespace tolvan::engine
