/*
 * Places a server-spawned object in the scene and applies the messages and interactions that reach
 * it later. OnSpawn takes the keep-distance from the record and lets PlaceFrom set position,
 * rotation and scale; the handlers registered here then attach quest objects or move the view.
 * Interact announces a new player action and marks this object as pending, and the next such
 * announcement clears the mark. The scene level, the actors and the NPCs are reached through
 * interfaces that may be null, in which case the step that needs them is skipped.
 */
#include "world/views/SpawnableObjectView.h"

#include <limits>
#include <string_view>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/util/ExtensionMethods.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "protocol/AttachedObjectResponseModule.h"
#include "protocol/ObjectInteractionUpdateResponseModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "protocol/TeleportResponseModule.h"
#include "world/views/IAssignedNpcs.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ISceneLevel.h"
#include "world/views/InteractiveObjectView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/ObjectAttachmentUtility.h"
#include "world/views/QuestObjView.h"

namespace tolvan {

namespace {

// Layer of colliders that belong to something else than the object's click area.
constexpr int kLayerKeptByClickColliders = 18;

// The registered name of the worker feature's set-up component.
constexpr std::string_view kProductionAnimationSetupType = "Tolvan.ProductionAnimationSetup";

}  // namespace

// Each list of field names follows the parameter order of its handler, so changing a handler's
// signature means changing its list as well.
void SpawnableObjectView::RegisterHandlers(ObjViewHandlers::Registrar<SpawnableObjectView>& registrar) {
    registrar.Handle<protocol::AttachedObjectResponseModule>("AttachedObjectResponseModule",
                                                             &SpawnableObjectView::AttachedObjectResponseModule,
                                                             {"objId", "attachedObjectId"});
    registrar.Handle<protocol::TeleportResponseModule>(
        "TeleportResponseModule", &SpawnableObjectView::TeleportResponseModule, {"objId", "position"});
    registrar.Handle<protocol::ObjectInteractionUpdateResponseModule>(
        "ObjectInteractionUpdateResponseModule", &SpawnableObjectView::ObjectInteractionUpdateResponseModule,
        {"objId", "energy", "remainingInteractions"});
}

void SpawnableObjectView::Awake() {
    ObjView::Awake();
    // A fallback for objects without a record; OnSpawn overwrites it as soon as Desc finds one.
    InteractionKeepDistance = 0.1f;
}

void SpawnableObjectView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    ObjView::OnSpawn(state);
    if (const SpawnableObjectDesc* desc = Desc()) InteractionKeepDistance = desc->InteractionKeepDistance;
    PlaceFrom(state);
    // Only a home spawned after the scene's sync is news: the NPCs of the sync find their
    // homes themselves once it has completed.
    if (Game::IsSceneSyncCompleted().IsTrue()) {
        if (IAssignedNpcs* npcs = IAssignedNpcs::Installed()) npcs->HomeSpawned(*this);
    }
}

void SpawnableObjectView::PlaceFrom(const protocol::ObjectSpawnModule& state) {
    const auto* spawn = protocol::moduleCast<protocol::SpawnableObjectSpawnModule>(&state);
    // With a message of another kind the transform is left alone, and the rest of OnSpawn still
    // runs.
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("{}: spawned by a {}, not a SpawnableObjectSpawnModule; not placed", name(),
                                      state.getClassInfo().name);
        return;
    }
    engine::Transform* placed = transform();
    const auto warnEmpty = [this](const char* field) {
        engine::Debug::LogWarningFormat("{}: the spawn's {} is empty; kept as it was", name(), field);
    };
    // Each part is optional on its own: a missing position is logged, and rotation and scale are
    // still applied.
    if (spawn->position) placed->SetLocalPosition(ExtensionMethods::ToV3(*spawn->position));
    else warnEmpty("position");
    if (spawn->rotation) placed->SetLocalEulerAngles(ExtensionMethods::ToV3(*spawn->rotation));
    else warnEmpty("rotation");
    if (!spawn->scale) {
        warnEmpty("scale");
        // Without a scale there is no factor for the obstacle either, so the method ends here.
        return;
    }
    const engine::Vector3 scale = ExtensionMethods::ToV3(*spawn->scale);
    // A scale whose x and y are both zero or less is not written, and the transform keeps the one
    // it had.
    if (scale.x > 0.0f || scale.y > 0.0f) placed->SetLocalScale(scale);
    // The obstacle's dimensions are multiplied in place, so every run of PlaceFrom scales them
    // again. A capsule takes the x factor for its radius: 0.5 with scale (2, 1, 2) becomes 1.0. A
    // box is scaled axis by axis.
    if (auto* obstacle = GetComponent<engine::NavMeshObstacle>()) {
        switch (obstacle->shape) {
            case engine::NavMeshObstacleShape::Capsule: obstacle->radius *= scale.x; break;
            case engine::NavMeshObstacleShape::Box:
                obstacle->size = {obstacle->size.x * scale.x, obstacle->size.y * scale.y, obstacle->size.z * scale.z};
                break;
            default: engine::Debug::LogErrorFormat("{}: obstacle shape not handled by the spawn scaling", name());
        }
    }
}

// The farmer is ignored here: from whichever side he comes, the target is the object's own
// position.
engine::Vector3 SpawnableObjectView::InteractionPosition(const FarmerView* /*interactingFarmer*/) const {
    return Position();
}

float SpawnableObjectView::DestinationObjectRadius() const {
    const SpawnableObjectDesc* desc = Desc();
    return desc != nullptr ? desc->radius : 0.0f;
}

// Sets the mark at once and arranges for the next player action to clear it, so a request the
// player has moved on from does not stay pending.
void SpawnableObjectView::SetHasPendingPlayerInteractionRequest(bool pending) {
    hasPendingPlayerInteractionRequest = pending;
    if (!pending) return;
    const ISceneLevel* level = ISceneLevel::Reach("SpawnableObjectView");
    LocalEvent<>* newPlayerAction = level != nullptr ? level->NewPlayerActionStarted() : nullptr;
    // With no event to wait for, the mark stays set until a call with false.
    if (newPlayerAction == nullptr) return;
    // The event can fire after this view is destroyed, so the callback holds a handle and tests it
    // instead of capturing the raw pointer.
    const engine::Handle<SpawnableObjectView> self(this);
    newPlayerAction->SubscribeOnce([self] {
        if (SpawnableObjectView* view = self.Get()) view->hasPendingPlayerInteractionRequest = false;
    });
}

// Only checks and reports: unlike a resource drop, which adds a sphere for itself, an object
// without colliders is left as it is.
void SpawnableObjectView::MakeObjectInteractive() {
    if (GetComponentInChildren<engine::Collider>(true) != nullptr) return;
    engine::Debug::LogErrorFormat("{}: its template has no click colliders; the object will not be interactable",
                                  gameObject()->name());
}

void SpawnableObjectView::Interact(ActorView* interactor) {
    const IInteractingActors* actors = IInteractingActors::Reach("SpawnableObjectView");
    // Only the own farmer's interaction counts as a player action; a null interactor or another
    // actor changes nothing.
    if (interactor == nullptr || actors == nullptr || interactor != actors->ActorOf(actors->OwnFarmer())) return;
    const ISceneLevel* level = ISceneLevel::Reach("SpawnableObjectView");
    // The post has to come before this object is marked. It clears the mark of the object used
    // before; posted afterwards, it would also fire the subscription just made and clear the new
    // mark at once.
    if (LocalEvent<>* newPlayerAction = level != nullptr ? level->NewPlayerActionStarted() : nullptr)
        newPlayerAction->Post();
    SetHasPendingPlayerInteractionRequest(true);
}

// Gives the point at interactionDistance from the object on the line to the farmer. With the
// object at the origin, the farmer at (3, 0, 4) and a distance of 2, the direction is (0.6, 0,
// 0.8) and the result (1.2, 0, 1.6). The distance is not capped, so for a farmer standing closer
// than that the point lies beyond him. Without a farmer view the object's own position is
// returned.
engine::Vector3 SpawnableObjectView::CalculateOffsetPositionTowardsFarmer(const FarmerView* farmer,
                                                                          float interactionDistance) const {
    const engine::Vector3 here = Position();
    const IInteractingActors* actors = farmer != nullptr ? IInteractingActors::Reach("SpawnableObjectView") : nullptr;
    const InteractiveObjectView* farmerView = actors != nullptr ? actors->ViewOf(farmer) : nullptr;
    if (farmerView == nullptr) return here;
    engine::Vector3 towards = farmerView->Position() - here;
    // When both stand on the same spot there is no direction to normalise, so the object's
    // position is the answer.
    if (towards.sqrMagnitude() <= std::numeric_limits<float>::min()) return here;
    return here + towards.normalized() * interactionDistance;
}

void SpawnableObjectView::EnableClickColliders(bool enable) {
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
        // Colliders on the kept layer are skipped for enabling and disabling alike, so their state
        // never depends on the click area.
        if (collider->gameObject()->layer() != kLayerKeptByClickColliders) collider->SetEnabled(enable);
    }
}

// This view is the parent: the quest object named by attachedObjectId is looked up in the registry
// and attached to it. The quest object must already be registered when the message arrives;
// otherwise the error is logged and neither side changes.
void SpawnableObjectView::AttachedObjectResponseModule(int32_t objId, int32_t attachedObjectId) {
    const engine::Handle<QuestObjView> questObject =
        ObjViewRegistry::Instance().GetView<QuestObjView>(attachedObjectId);
    if (!questObject) {
        engine::Debug::LogError("Trying to attach object with id " + std::to_string(objId) + " to " + name() +
                                ", but no QuestObjView with the id " + std::to_string(attachedObjectId) +
                                " could be found");
        return;
    }
    const QuestObjectDesc* desc = questObject->QuestDesc();
    // A quest object without a record is attached with default-constructed parameters.
    ObjectAttachmentUtility::AttachObjectToObject(questObject->gameObject(), gameObject(),
                                                  desc != nullptr ? desc->ObjAttachParams : ObjAttachParams());
    // The link is stored on both sides, so code that detaches or replaces the quest object has to
    // update both handles.
    AttachedQuestObject = questObject;
    questObject->AttachmentParent = engine::Handle<SpawnableObjectView>(this);
}

void SpawnableObjectView::TeleportResponseModule(int32_t /*objId*/,
                                                 const protocol::Nested<protocol::Vector3fModule>& position) {
    // An empty position ends the handling before the view is shown or moved.
    if (!position) {
        engine::Debug::LogWarningFormat("{}: teleport without a position; not moved", name());
        return;
    }
    ShowAfterTeleport();
    SetPosition(ExtensionMethods::ToV3(*position));
    engine::Debug::LogFormat("{} has been moved (teleported) to ({}, {}, {})", name(), position->x, position->y,
                             position->z);
}

// The message is accepted, but its values have no effect at this level.
void SpawnableObjectView::ObjectInteractionUpdateResponseModule(int32_t /*objId*/, int32_t /*energy*/,
                                                                int32_t /*remainingInteractions*/) {}

float SpawnableObjectView::GetProductionLoopClipLength() {
    engine::Debug::LogError("Please override this.");
    return 0.0f;
}

int SpawnableObjectView::GetProductionLoopClipLayer() const {
    engine::Debug::LogError("Please override this.");
    return 0;
}

// The lookup is repeated as long as the cached handle is empty, so an animator added later is
// still found and one that was destroyed is looked up afresh. An object without an animator pays
// for the search on every call.
engine::Animator* SpawnableObjectView::GetAnimator() {
    if (!_cachedAnimator) _cachedAnimator = gameObject()->GetComponent<engine::Animator>();
    return _cachedAnimator.Get();
}

// Looks the component up by its registered name, so this code needs no include of the worker
// feature; callers get it as a plain Component. It is cached in the same way as the animator.
engine::Component* SpawnableObjectView::GetProductionAnimationSetup() {
    if (!_cachedProductionAnimationSetup)
        _cachedProductionAnimationSetup = engine::Handle<engine::Component>(
            gameObject()->GetComponent(kProductionAnimationSetupType));
    return _cachedProductionAnimationSetup.Get();
}

engine::Handle<SpawnableObjectView> SpawnableObjectView::FindClosestView(
    const engine::Vector3& origin, const std::vector<engine::Handle<SpawnableObjectView>>& candidates) {
    engine::Handle<SpawnableObjectView> closest;
    // Starting at infinity lets the first live candidate win. With an empty list, or when every
    // handle is dead, nothing replaces the empty result.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates) {
        const SpawnableObjectView* view = candidate.Get();
        if (view == nullptr) continue;
        const float distance = engine::Vector3(view->Position() - origin).sqrMagnitude();
        // Squared distances are enough for comparing. The strict test keeps the earlier candidate
        // on a tie: distances 3, 2 and 2 compare as 9, 4 and 4, and the second candidate is
        // returned.
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

}  // namespace tolvan
