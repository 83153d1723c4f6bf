/*
 * Creates, steps and ends tweens, which all live in one process-wide store keyed by id. Each
 * factory goes through Add and then fills in how the start value is read (begin_) and how eased
 * progress is applied (apply_). Tick waits out the delay, calls begin_ once, then applies progress
 * until the duration is used up, when Finish takes the tween out of the store and runs its last
 * callbacks. Callbacks may start or cancel tweens, so the code looks ids up again instead of
 * trusting iterators across calls.
 */
#include "engine/animation/TweenManager.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/time/FrameHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace tolvan::engine {

namespace {
struct Store {
    // Ordered by id, so tweens are stepped in the order they were created. Each sits behind its
    // own pointer, which keeps the reference from Add valid until that tween is finished or
    // cancelled.
    std::map<int, std::unique_ptr<Tween>> tweens;
    // Starts at 1, so 0 never names a running tween.
    int nextId = 1;
};
Store& S() {
    static Store store;
    return store;
}
}  // namespace

Tween& TweenManager::Add(Object* owner, float duration) {
    FrameHooks::EnsureInstalled();
    auto tween = std::make_unique<Tween>();
    tween->id_ = S().nextId++;
    tween->owner_ = Handle<Object>(owner);
    // Zero or negative durations become 0; such a tween ends in the first Tick that gets past its
    // delay.
    tween->duration_ = duration > 0.0f ? duration : 0.0f;
    Tween& ref = *tween;
    S().tweens.emplace(ref.id_, std::move(tween));
    return ref;
}

// Leaves apply_ empty, which tells Tick and Finish to pass onUpdate the value itself: from 10 to
// 20 at eased 0.25 it receives 12.5. A later SetOnUpdate replaces the function given here.
Tween& TweenManager::Value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    Tween& t = Add(owner, duration);
    t.from_ = from;
    t.to_ = to;
    t.onUpdate_ = std::move(onUpdate);
    return t;
}

// The wrapper is set even for an empty function, so a separate SetOnUpdate callback receives the
// eased progress. The two callbacks do not replace each other.
Tween& TweenManager::Custom(Object* owner, float duration, std::function<void(float)> apply) {
    Tween& t = Add(owner, duration);
    t.apply_ = [apply = std::move(apply)](Tween&, float e) {
        if (apply) apply(e);
    };
    return t;
}

Tween& TweenManager::Alpha(CanvasGroup* group, float to, float duration) {
    Tween& t = Add(group, duration);
    Handle<CanvasGroup> h(group);
    t.to_ = to;
    t.begin_ = [h](Tween& tw) {
        if (CanvasGroup* g = h.Get()) tw.from_ = g->alpha();
    };
    t.apply_ = [h](Tween& tw, float e) {
        if (CanvasGroup* g = h.Get()) g->SetAlpha(tw.from_ + (tw.to_ - tw.from_) * e);
    };
    return t;
}

Tween& TweenManager::GraphicAlpha(Graphic* graphic, float to, float duration) {
    Tween& t = Add(graphic, duration);
    Handle<Graphic> h(graphic);
    t.to_ = to;
    t.begin_ = [h](Tween& tw) {
        if (Graphic* g = h.Get()) tw.from_ = g->color().a;
    };
    t.apply_ = [h](Tween& tw, float e) {
        if (Graphic* g = h.Get()) {
            // Read afresh at each step so that changes others make to red, green and blue survive;
            // only alpha is overwritten.
            Color c = g->color();
            c.a = tw.from_ + (tw.to_ - tw.from_) * e;
            g->SetColor(c);
        }
    };
    return t;
}

namespace {
// Serves floats, vectors and quaternions alike. The start value sits in shared storage because
// Tween's own from_ is a single float and both lambdas need it. The caller passes in begin_ and
// apply_ because they are private to Tween and this free function is not its friend.
template <typename Read, typename Write, typename V>
void Vector3Tween(Tween& t, Handle<Transform> h, V to, Read read, Write write, std::function<void(Tween&)>& begin,
                  std::function<void(Tween&, float)>& apply) {
    auto start = std::make_shared<V>();
    begin = [h, start, read](Tween&) {
        if (Transform* tr = h.Get()) *start = read(*tr);
    };
    apply = [h, start, to, write](Tween&, float e) {
        if (Transform* tr = h.Get()) write(*tr, *start, to, e);
    };
    (void)t;
}
}  // namespace

Tween& TweenManager::MoveLocal(Transform* transform, const Vector3& to, float duration) {
    Tween& t = Add(transform, duration);
    Vector3Tween(
        t, Handle<Transform>(transform), to, [](Transform& tr) { return tr.localPosition(); },
        [](Transform& tr, const Vector3& a, const Vector3& b, float e) {
            tr.SetLocalPosition(Vector3::LerpUnclamped(a, b, e));
        },
        t.begin_, t.apply_);
    return t;
}

Tween& TweenManager::MoveLocalX(Transform* transform, float to, float duration) {
    Tween& t = Add(transform, duration);
    Vector3Tween(
        t, Handle<Transform>(transform), to, [](Transform& tr) { return tr.localPosition().x; },
        [](Transform& tr, float a, float b, float e) {
            // Only x is replaced, so something else may move y and z meanwhile. From x = 2 to 6,
            // eased 0.25 gives 3.
            Vector3 p = tr.localPosition();
            p.x = a + (b - a) * e;
            tr.SetLocalPosition(p);
        },
        t.begin_, t.apply_);
    return t;
}

Tween& TweenManager::Move(Transform* transform, const Vector3& to, float duration) {
    Tween& t = Add(transform, duration);
    Vector3Tween(
        t, Handle<Transform>(transform), to, [](Transform& tr) { return tr.position(); },
        [](Transform& tr, const Vector3& a, const Vector3& b, float e) {
            tr.SetPosition(Vector3::LerpUnclamped(a, b, e));
        },
        t.begin_, t.apply_);
    return t;
}

Tween& TweenManager::RotateLocal(Transform* transform, const Quaternion& to, float duration) {
    Tween& t = Add(transform, duration);
    Vector3Tween(
        t, Handle<Transform>(transform), to, [](Transform& tr) { return tr.localRotation(); },
        [](Transform& tr, const Quaternion& a, const Quaternion& b, float e) {
            tr.SetLocalRotation(Quaternion::Slerp(a, b, e));
        },
        t.begin_, t.apply_);
    return t;
}

// Blends each angle as a plain number, unlike RotateLocal: from 350 to 10 it passes through 180,
// and a target of 720 turns through every degree on the way.
Tween& TweenManager::RotateLocalEuler(Transform* transform, const Vector3& toEuler, float duration) {
    Tween& t = Add(transform, duration);
    Vector3Tween(
        t, Handle<Transform>(transform), toEuler, [](Transform& tr) { return tr.localEulerAngles(); },
        [](Transform& tr, const Vector3& a, const Vector3& b, float e) {
            tr.SetLocalEulerAngles(Vector3::LerpUnclamped(a, b, e));
        },
        t.begin_, t.apply_);
    return t;
}

// Keeps the start outside the tween, as from_ cannot hold a Vector2.
Tween& TweenManager::ScrollTo(ScrollRect* scroll, const Vector2& normalizedPosition, float duration) {
    Tween& t = Add(scroll, duration);
    Handle<ScrollRect> h(scroll);
    auto start = std::make_shared<Vector2>();
    t.begin_ = [h, start](Tween&) {
        if (ScrollRect* s = h.Get()) *start = s->normalizedPosition();
    };
    t.apply_ = [h, start, normalizedPosition](Tween&, float e) {
        if (ScrollRect* s = h.Get()) s->SetNormalizedPosition(*start + (normalizedPosition - *start) * e);
    };
    return t;
}

// The four weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At 0 the result is
// p0, at 1 it is p3.
Vector3 TweenManager::Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Tween& TweenManager::MoveAlongBezier(Transform* transform, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                     const Vector3& p3, float duration) {
    // Cumulative lengths of a fine polyline map distance along the curve to its parameter.
    static constexpr int kSamples = 64;
    // Entry i is the length from p0 to sample i, built at this call. Equal steps of the curve's
    // parameter cover unequal distances, so using it directly would make the speed vary.
    auto lengths = std::make_shared<std::vector<float>>(kSamples + 1, 0.0f);
    Vector3 previous = p0;
    for (int i = 1; i <= kSamples; ++i) {
        const Vector3 point = Bezier(p0, p1, p2, p3, static_cast<float>(i) / kSamples);
        (*lengths)[static_cast<std::size_t>(i)] =
            (*lengths)[static_cast<std::size_t>(i - 1)] + Vector3::Distance(previous, point);
        previous = point;
    }
    Tween& t = Add(transform, duration);
    Handle<Transform> h(transform);
    // There is no begin_: the path starts at p0 wherever the transform stands.
    t.apply_ = [h, lengths, p0, p1, p2, p3](Tween&, float e) {
        Transform* tr = h.Get();
        if (tr == nullptr) return;
        const float total = lengths->back();
        float parameter = e;
        if (total > 0.0f) {
            const float wanted = Mathf::Clamp01(e) * total;
            auto it = std::lower_bound(lengths->begin(), lengths->end(), wanted);
            // A wanted length of 0 finds entry 0, which has no predecessor, hence the minimum of
            // 1. With total 10 and e = 0.5, entries 20 and 21 at 4.8 and 5.2 give i = 21, f = 0.5
            // and parameter 20.5 / 64.
            const int i = std::max(1, static_cast<int>(it - lengths->begin()));
            const float a = (*lengths)[static_cast<std::size_t>(i - 1)];
            const float b = (*lengths)[static_cast<std::size_t>(std::min(i, kSamples))];
            const float f = b > a ? (wanted - a) / (b - a) : 0.0f;
            parameter = (static_cast<float>(i - 1) + f) / kSamples;
        }
        tr->SetPosition(Bezier(p0, p1, p2, p3, parameter));
    };
    return t;
}

// Leaves the target at its current value and runs no callbacks.
bool TweenManager::Cancel(int id) { return S().tweens.erase(id) > 0; }

int TweenManager::CancelAll(const Object* owner) {
    // Null does not mean "tweens without an owner"; those must be cancelled by id.
    if (owner == nullptr) return 0;
    const ObjectId id = owner->objectId();
    int count = 0;
    for (auto it = S().tweens.begin(); it != S().tweens.end();) {
        if (it->second->owner_.id() == id) {
            it = S().tweens.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    return count;
}

// True during the delay as well, but already false inside the tween's own completion callback.
bool TweenManager::IsTweening(int id) { return S().tweens.count(id) > 0; }

bool TweenManager::IsTweening(const Object* owner) {
    if (owner == nullptr) return false;
    for (const auto& [id, t] : S().tweens)
        if (t->owner_.id() == owner->objectId()) return true;
    return false;
}

int TweenManager::Count() { return static_cast<int>(S().tweens.size()); }

void TweenManager::Finish(int id) {
    auto it = S().tweens.find(id);
    if (it == S().tweens.end()) return;
    // Taken out of the store before any callback runs, so a callback can cancel this id or start
    // new tweens while the local pointer keeps the tween alive.
    std::unique_ptr<Tween> tween = std::move(it->second);
    S().tweens.erase(it);
    Tween& t = *tween;
    // A tween finished during its delay has not read its start value yet.
    if (!t.started_) {
        t.started_ = true;
        if (t.begin_) t.begin_(t);
    }
    // Applies exactly 1 without going through the easing curve, then reports the update, then
    // completion.
    if (t.apply_) t.apply_(t, 1.0f);
    if (t.onUpdate_) t.onUpdate_(t.apply_ ? 1.0f : t.to_);
    if (t.onComplete_) t.onComplete_();
}

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    // Callbacks may change the map, so the loop walks a copy of the ids. Tweens they add wait for
    // the next Tick.
    std::vector<int> ids;
    ids.reserve(S().tweens.size());
    for (const auto& [id, t] : S().tweens) ids.push_back(id);
    for (int id : ids) {
        auto it = S().tweens.find(id);
        if (it == S().tweens.end()) continue;  // cancelled by an earlier callback
        Tween& t = *it->second;
        // Drops the tween without callbacks once its owner is gone; one created without an owner
        // is exempt.
        if (!t.owner_.IsReallyNull() && !t.owner_.Exists()) {
            S().tweens.erase(it);  // killed with its owner
            continue;
        }
        float dt = t.ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
        if (t.delay_ > 0.0f) {
            if (dt < t.delay_) {
                t.delay_ -= dt;
                continue;
            }
            // The time left over counts towards the tween: a step of 0.1 against a delay of 0.06
            // starts it with 0.04 elapsed.
            dt -= t.delay_;
            t.delay_ = 0.0f;
        }
        if (!t.started_) {
            t.started_ = true;
            if (t.begin_) t.begin_(t);
        }
        t.elapsed_ += dt;
        // Also catches duration 0 before the division below. Finish destroys the tween, so `t`
        // must not be used after it.
        if (t.elapsed_ >= t.duration_) {
            Finish(id);
            continue;
        }
        const float e = Easing::Evaluate(t.ease_, t.elapsed_ / t.duration_);
        if (t.apply_) {
            t.apply_(t, e);
            // A custom apply step may have cancelled this very tween.
            if (S().tweens.find(id) == S().tweens.end()) continue;
        }
        // The callback may cancel this very tween; read nothing of it afterwards.
        if (t.onUpdate_) {
            // Called through a copy, because cancelling the tween would destroy the stored
            // function while it runs.
            auto onUpdate = t.onUpdate_;
            onUpdate(t.apply_ ? e : t.from_ + (t.to_ - t.from_) * e);
        }
    }
}

// Includes tweens still waiting on their delay. Those started by the callbacks are not in the list
// and keep running.
void TweenManager::CompleteAll() {
    std::vector<int> ids;
    for (const auto& [id, t] : S().tweens) ids.push_back(id);
    for (int id : ids) Finish(id);
}

// Runs no callbacks and leaves nextId alone, so an old id cannot come to name a newer tween.
void TweenManager::Reset() { S().tweens.clear(); }

}  // namespace tolvan::engine
