/*
 * Records the rest pose of the plant's pieces once and computes later poses from that record, not
 * from where a piece stands at the moment. Setup gathers the pieces, works out a circle round them
 * and subscribes to the manager, which then calls Pass. Pass advances running sways and hands the
 * own farmer and its companion to TestActor, which starts sways, sets the time of the next needed
 * test or, at the end of a harvest, drives the tipping. harvestState_ chooses between these paths.
 * The Trigger calls touch the pieces in handlers of isSetupDone, which Setup sets as its last
 * step.
 */
#include "render/foliage/FoliageAnimator.h"

#include <algorithm>
#include <cmath>

#include "avatars/ActorView.h"
#include "avatars/CompanionView.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/util/Stopwatch.h"
#include "engine/app/Log.h"
#include "engine/math/Rng.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "render/AlphaControl.h"
#include "render/foliage/FoliageAnimationData.h"
#include "render/foliage/FoliageAnimationManager.h"

namespace tolvan {

float FoliageAnimator::TotalSetupTime = 0.0f;

namespace {

// Sway starts, the harvest start and the time of the next test all come from this one clock, so
// they can be compared and subtracted directly.
float Now() { return engine::Time::realtimeSinceStartup(); }

float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3(a - b).sqrMagnitude(); }

}  // namespace

void FoliageAnimator::RegisterType() {
    engine::TypeRegistry::Register<FoliageAnimator>("Tolvan.FoliageAnimator")
        .Base<engine::Component>()
        .Field("debugVisualization", &FoliageAnimator::debugVisualization);
}

// A plant without data of its own uses the shared default, so callers need no null check.
const FoliageAnimationData& FoliageAnimator::Data() const {
    return animData ? *animData : *FoliageAnimationData::Default();
}

void FoliageAnimator::Awake() { alphaControl = GetComponentInChildren<AlphaControl>(); }

void FoliageAnimator::Start() { Setup(); }

// Plants that never subscribed come through here too, since Setup can end before it reaches
// Subscribe.
void FoliageAnimator::OnDestroy() {
    if (FoliageAnimationManager::InstanceExists()) FoliageAnimationManager::Instance()->Unsubscribe(*this);
}

// The position is set after the parent, so the marker stands at the given point wherever the
// parent is.
void FoliageAnimator::AddMarker(const engine::Vector3& at, float diameter, engine::Transform* parent) const {
    engine::GameObject* marker = engine::GameObject::Create("FoliageMarker");
    marker->transform()->SetParent(parent, false);
    marker->transform()->SetPosition(at);
    marker->transform()->SetLocalScale(engine::Vector3(diameter, diameter, diameter));
    marker->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Sphere"));
    marker->AddComponent<engine::MeshRenderer>();
}

// Takes the current pose of the pieces as their rest pose, so it must run before anything moves
// them. A plant without pieces and one without walkable ground in reach both leave early, with no
// subscription and with isSetupDone unset.
void FoliageAnimator::Setup() {
    const Stopwatch clock;
    foliageObjects_.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        // Without its first letter the word matches both "Shadow" and "shadow"; such renderers do
        // not become pieces.
        if (renderer->gameObject()->name().find("hadow") != std::string::npos) continue;
        Foliage piece;
        piece.object = renderer->gameObject();
        piece.Bounds = renderer->bounds();
        // The larger horizontal extent counts: extents of 0.3 and 0.5 give a radius of 0.5.
        piece.Radius = std::max(piece.Bounds.extents.x, piece.Bounds.extents.z);
        piece.SqrRadius = piece.Radius * piece.Radius;
        // The middle of the underside of the bounds: actors are measured against this point, and
        // the piece tips over round it.
        piece.GroundPosition = piece.Bounds.center - engine::Vector3(0.0f, piece.Bounds.extents.y, 0.0f);
        piece.DefaultObjPosition = renderer->transform()->position();
        piece.DefaultObjRotation = renderer->transform()->rotation();
        // The keyword goes on the shared materials, so other renderers that use them get it as
        // well.
        for (const auto& material : renderer->sharedMaterials()) {
            if (material) material->EnableKeyword("TV_ALPHATEST");
        }
        if (debugVisualization) AddMarker(piece.GroundPosition, 2.0f * piece.Radius, renderer->transform());
        foliageObjects_.push_back(piece);
    }
    if (foliageObjects_.empty()) {
        GroupSqrRadius = 0.0f;
        GroupCenter = transform()->position();
        return;
    }
    float widest = 0.0f;
    // The box starts at the first piece, not at zero, which would pull the world origin into it.
    engine::Vector3 low = foliageObjects_[0].DefaultObjPosition;
    engine::Vector3 high = low;
    for (const Foliage& piece : foliageObjects_) {
        widest = std::max(widest, piece.Bounds.extents.x * 2.0f);
        low = engine::Vector3::Min(low, piece.DefaultObjPosition);
        high = engine::Vector3::Max(high, piece.DefaultObjPosition);
    }
    GroupCenter = (low + high) * 0.5f;
    float farthest = 0.0f;
    for (const Foliage& piece : foliageObjects_) {
        farthest = std::max(farthest, engine::Vector3::Distance(GroupCenter, piece.DefaultObjPosition));
    }
    // Two pieces at x = 0 and x = 2, each 1 wide, give a centre at 1, a farthest distance of 1 and
    // a radius of 0.5 + 1 = 1.5. With the actor's 0.24 the limit is 1.74, stored squared as about
    // 3.03.
    GroupRadius = widest / 2.0f + farthest;
    GroupSqrRadius = GroupRadius * GroupRadius;
    SqrActorRadiusPlusGroupRadius = (GroupRadius + actorRadius) * (GroupRadius + actorRadius);
    // Walkable ground within the plant's reach: searching only as far as the farthest piece
    // would find none for a plant of one piece, or pieces standing above the ground.
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(GroupCenter, hit, GroupRadius + actorRadius, engine::NavMesh::AllAreas)) {
        // No actor can reach the plant: it stays still.
        TotalSetupTime += static_cast<float>(clock.ElapsedSeconds());
        engine::Object::Destroy(this);
        return;
    }
    if (debugVisualization) AddMarker(GroupCenter, 2.0f * GroupRadius, transform());
    FoliageAnimationManager::Instance()->Subscribe(*this);
    TotalSetupTime += static_cast<float>(clock.ElapsedSeconds());
    // Comes last because the handlers of the Trigger calls walk foliageObjects_, which must be
    // complete by then.
    isSetupDone.Set();
}

// Returns at once while the next needed test lies ahead and the last pass found no actor in the
// area. Sways advance before the actors are tested, so a piece touched in this pass first moves in
// a later one.
void FoliageAnimator::Pass() {
    const float now = Now();
    if (harvestState_ != HarvestState::Depleted && now < timeNextRequiredUpdate_ && actorsInArea_ == 0) return;
    // A negative value means that no actor has proposed a time yet. If it stays so, the next pass
    // is not skipped.
    timeNextRequiredUpdate_ = -1.0f;
    if (animatingObjects_ > 0) AdvanceSway(now);
    actorsInArea_ = 0;
    FarmerView* me = Game::Me().Get();
    if (me != nullptr) {
        TestActor(me, false);
        if (CompanionView* companion = me->CompanionView.Get()) TestActor(companion, false);
    }
    // A distant actor leaves TestActor before the loop that releases pieces. Without this step a
    // piece could stay marked as touched and would not sway at the actor's return.
    if (actorsInArea_ == 0) {
        for (Foliage& piece : foliageObjects_) piece.TouchingActor = {};
    }
}

// During FinishHarvesting the actor does not matter: the call only advances the tipping animation.
// A forced call starts the sway of every piece not already touched, whatever the distance;
// otherwise the group circle is checked first and the single pieces only inside it.
void FoliageAnimator::TestActor(ActorView* actor, bool forced) {
    const float now = Now();
    if (harvestState_ == HarvestState::FinishHarvesting) {
        AnimateFinishHarvesting(now);
        return;
    }
    if (harvestState_ != HarvestState::Harvestable || actor == nullptr) return;
    if (forced) {
        for (Foliage& piece : foliageObjects_) {
            if (piece.TouchingActor) continue;
            piece.TouchingActor = actor;
            piece.IsPlayingAnim = true;
            piece.AnimationStartTime = now;
            ++triggeredObjects_;
            ++animatingObjects_;
        }
        return;
    }
    const engine::Vector3 at = actor->transform()->position();
    const float sqrDistance = SqrDistance(at, GroupCenter);
    if (sqrDistance >= SqrActorRadiusPlusGroupRadius) {
        // The earliest time the actor could touch the circle, shortened to 90 percent as a margin.
        // At distance 5, with group radius 1 and speed 4, that is (5 - 1 - 0.24) / 4 * 0.9, or
        // about 0.85 seconds from now.
        const float speed = actor->GetRunSpeed();
        // An actor that cannot run is looked at again in the next frame.
        const float candidate =
            speed > 0.0f ? now + (std::sqrt(sqrDistance) - GroupRadius - actorRadius) / speed * 0.9f : now;
        // The earliest proposal wins, so the nearer in time of farmer and companion decides.
        if (timeNextRequiredUpdate_ < 0.0f || timeNextRequiredUpdate_ > candidate) timeNextRequiredUpdate_ = candidate;
        return;
    }
    ++actorsInArea_;
    const engine::Handle<ActorView> self(actor);
    for (Foliage& piece : foliageObjects_) {
        const float reach = piece.Radius + actorRadius;
        const bool inside = SqrDistance(at, piece.GroundPosition) < reach * reach;
        // A piece belongs to the first actor that touches it, and only that actor's leaving frees
        // it here. Standing still inside a piece therefore does not restart its sway.
        if (inside && !piece.TouchingActor) {
            piece.TouchingActor = self;
            // A piece still swaying from an earlier touch is already counted; its sway just starts
            // over.
            if (!piece.IsPlayingAnim) ++animatingObjects_;
            piece.IsPlayingAnim = true;
            piece.AnimationStartTime = now;
            ++triggeredObjects_;
        } else if (!inside && piece.TouchingActor == self) {
            piece.TouchingActor = {};
        }
    }
}

// Turns each playing piece to its angle for this moment and counts anew how many still play.
void FoliageAnimator::AdvanceSway(float now) {
    const FoliageAnimationData& data = Data();
    int32_t playing = 0;
    for (Foliage& piece : foliageObjects_) {
        engine::GameObject* object = piece.object.Get();
        if (!piece.IsPlayingAnim || object == nullptr) continue;
        const float a = data.AnimCurve.Evaluate(now - piece.AnimationStartTime);
        // A curve value of 0.5 is the rest pose, 0 and 1 are the full swing to either side. With a
        // MaxAngle of 10, a value of 0.75 gives 2 * 10 * 0.25 = 5 degrees.
        const float angle = 2.0f * data.MaxAngle * (a - 0.5f);
        // Built on the rest rotation each time, so the angles do not add up over the frames.
        object->transform()->SetRotation(piece.DefaultObjRotation *
                                         engine::Quaternion::AngleAxis(angle, engine::Vector3(0.0f, 0.0f, 1.0f)));
        // The piece is turned once more after its time has run out and then keeps that angle, so
        // the curve must end at 0.5 for it to come to rest upright.
        if (now > piece.AnimationStartTime + data.TimeInSecs) piece.IsPlayingAnim = false;
        else ++playing;
    }
    // The fresh count replaces the running one, which also drops pieces whose object is gone.
    animatingObjects_ = playing;
}

// Poses all pieces for the progress v, which is 0 at the start and reaches 1 after
// finishHarvestDuration. Halfway, at 0.35 seconds, the pieces are tipped by 45 degrees and lifted
// by 1, the top of the hop.
void FoliageAnimator::AnimateFinishHarvesting(float now) {
    const float v = (now - finishHarvestStartTime) / finishHarvestDuration;
    // The fifth power keeps the plant nearly opaque until late: at v = 0.5 the alpha is still
    // about 0.97. The clamp covers a last frame with v above 1.
    if (AlphaControl* fade = alphaControl.Get()) fade->AlphaScripted = std::clamp(1.0f - std::pow(v, 5.0f), 0.0f, 1.0f);
    // The same tipping axis per piece in every frame, without touching the shared generator.
    engine::Rng axes(0);
    const float turn = 90.0f * v;
    const float hop = (1.0f - std::cos(2.0f * engine::Mathf::PI * v)) / 2.0f;
    for (const Foliage& piece : foliageObjects_) {
        // Drawn before the check for a missing object, so that a lost piece still uses up its
        // number and the pieces after it keep their axes.
        const engine::Vector2 random = axes.InsideUnitCircle();
        engine::GameObject* object = piece.object.Get();
        if (object == nullptr) {
            engine::Debug::LogError("Foliage already destroyed??");
            continue;
        }
        // Tipped about the horizontal axis through the base, then lifted.
        const engine::Quaternion tip =
            engine::Quaternion::AngleAxis(turn, engine::Vector3(random.x, 0.0f, random.y).normalized());
        const engine::Vector3 tipped = piece.GroundPosition + tip * (piece.DefaultObjPosition - piece.GroundPosition);
        object->transform()->SetPositionAndRotation(tipped + engine::Vector3(0.0f, hop, 0.0f),
                                                    tip * piece.DefaultObjRotation);
    }
    // The rest pose is restored before the pieces are hidden, so a turn beyond 90 degrees from an
    // overshooting last frame does not remain.
    if (v >= 1.0f) {
        harvestState_ = HarvestState::Depleted;
        ResetPieces("Foliage already destroyed??");
        ShowPieces(false, "Foliage already destroyed??");
    }
}

// A missing piece is logged with the caller's text and the others are still reset.
void FoliageAnimator::ResetPieces(const char* goneError) {
    for (const Foliage& piece : foliageObjects_) {
        if (engine::GameObject* object = piece.object.Get()) {
            object->transform()->SetPositionAndRotation(piece.DefaultObjPosition, piece.DefaultObjRotation);
        } else {
            engine::Debug::LogError(goneError);
        }
    }
}

void FoliageAnimator::ShowPieces(bool shown, const char* goneError) {
    for (const Foliage& piece : foliageObjects_) {
        if (engine::GameObject* object = piece.object.Get()) object->SetActive(shown);
        else engine::Debug::LogError(goneError);
    }
}

// The farmer is looked up when the handler runs, not when the hit is reported; without a farmer
// nothing sways.
void FoliageAnimator::TriggerToolHit() {
    isSetupDone.AddHandler([this] { TestActor(Game::Me().Get(), true); });
}

// The state changes at once, while the pieces are handled through isSetupDone, as they are unknown
// before Setup has run.
void FoliageAnimator::TriggerRegrow() {
    harvestState_ = HarvestState::Harvestable;
    isSetupDone.AddHandler([this] {
        ShowPieces(true, "Foliage already destroyed [2]??");
        if (AlphaControl* fade = GetComponentInChildren<AlphaControl>()) fade->AlphaScripted = 1.0f;
        ResetPieces("Foliage already destroyed [2]??");
    });
}

void FoliageAnimator::TriggerDepleteImmediately() {
    harvestState_ = HarvestState::Depleted;
    isSetupDone.AddHandler([this] { ShowPieces(false, "Foliage already destroyed [3]??"); });
}

void FoliageAnimator::TriggerFinishHarvesting() {
    isSetupDone.AddHandler([this] {
        // A repeated call must not move the start time, or the animation would begin again. State
        // and start time change together here, so the progress is not computed from an unset
        // start.
        if (harvestState_ == HarvestState::FinishHarvesting) return;
        harvestState_ = HarvestState::FinishHarvesting;
        finishHarvestStartTime = Now();
    });
}

}  // namespace tolvan
