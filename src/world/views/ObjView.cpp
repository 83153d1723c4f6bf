/*
 * Brings two kinds of input to a view: pointer clicks, which end in OnTap when the drag flag, the
 * placement mode and the tap check allow it, and server messages, which Dispatch matches to a
 * handler by class and to a view by object id. OnSpawn and Remove enter and leave the shared scene
 * list, while the subscribed flag pairs OnSubscribe with OnUnsubscribe. Position and rotation all
 * go through one cached transform.
 */
#include "world/views/ObjView.h"

#include <algorithm>
#include <exception>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/ObjectSpawnModule.h"
#include "render/IBuildingPlacementMode.h"
#include "render/highlight/HighlightingControl.h"
#include "ui/kernel/LockManager.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

void ObjView::RegisterHandlers(ObjViewHandlers::Registrar<ObjView>& registrar) {
    registrar.Handle<protocol::InteractionFailedResponseModule>(
        "InteractionFailedResponseModule", &ObjView::InteractionFailedResponseModule, {"objId", "reason"});
}

bool ObjView::IsTapValid() const {
    if (!Game::LockManager().IsInteractionAllowed(this, DescId())) return false;
    const SceneView* level = Game::GameLevel().Get();
    // Passes without a loaded scene, in the player's own scene and in a scene that is no farm;
    // only a farm that is not the player's refuses the tap.
    return level == nullptr || level->IsMyScene() || !level->IsAnyFarm();
}

void ObjView::Awake() {}

void ObjView::OnDestroy() {
    if (!subscribed) return;
    // Cleared before the hook runs, so a nested call would find nothing left to undo.
    subscribed = false;
    OnUnsubscribe();
}

void ObjView::OnSpawn(const protocol::ObjectSpawnModule& /*state*/) {
    Game::ViewsInScene().emplace_back(this);
    // Keeps OnSubscribe to one run until OnDestroy clears the flag, which matches it with exactly
    // one OnUnsubscribe.
    if (!subscribed) {
        OnSubscribe();
        subscribed = true;
    }
}

void ObjView::Remove(int32_t /*reason*/) {
    // A view that was not listed is only logged; its destruction goes ahead all the same.
    if (!Game::ViewsInScene().Remove(this))
        engine::Debug::LogError("View " + gameObject()->name() + " was not registered at ViewsInScene.");
    // The destruction waits for the end of the frame, so OnRemove below still runs on a live view
    // and can use its components.
    engine::Object::Destroy(gameObject());
    OnRemove();
}

HighlightingControl* ObjView::GetHighlighting() const { return GetComponentInChildren<HighlightingControl>(); }

void ObjView::Highlight() {
    if (HighlightingControl* glow = GetHighlighting()) glow->FadeInHighlighting();
}

void ObjView::Dehighlight() {
    if (HighlightingControl* glow = GetHighlighting()) glow->Dehighlight(true);
}

void ObjView::OnTap() { Game::EventBus().Post<TolvanEvent::ObjectViewTapped>(engine::Handle<ObjView>(this)); }

engine::Transform* ObjView::CachedTransform() const {
    if (transformCached == nullptr || transformCachedOn != gameObject()) {
        transformCached = transform();
        transformCachedOn = gameObject();
    }
    return transformCached;
}

engine::Vector3 ObjView::Position() const { return CachedTransform()->position(); }
void ObjView::SetPosition(const engine::Vector3& position) { CachedTransform()->SetPosition(position); }
void ObjView::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
    CachedTransform()->SetPositionAndRotation(position, rotation);
}
engine::Quaternion ObjView::Rotation() const { return CachedTransform()->rotation(); }
void ObjView::SetRotation(const engine::Quaternion& rotation) { CachedTransform()->SetRotation(rotation); }
engine::Vector3 ObjView::VisualPosition() const { return CachedTransform()->position(); }

void ObjView::InteractionFailedResponseModule(int32_t /*objId*/, protocol::InteractionFailReason /*reason*/) {}

void ObjView::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // While a building is placed or moved, taps belong to the placement.
    if (!dragged && !IsPlacementShown() && IsTapValid()) OnTap();
    // Reset on every click, accepted or not: after a drag the first click is swallowed here and
    // the second one counts as a tap.
    dragged = false;
}

void ObjView::OnDrag(engine::PointerEventData& /*eventData*/) { dragged = true; }

void ObjView::Dispatch(const protocol::IModule& message, int32_t objId) {
    // The handler is looked up before the view, so a message class nobody handles gives one
    // warning whether or not the id is known.
    const ObjViewHandlers::Entry* entry = ObjViewHandlers::Table().Find(message.getClassInfo());
    if (entry == nullptr) {
        engine::Debug::LogWarning(std::string("No method handler implemented for module type ") +
                                  message.getClassInfo().name);
        return;
    }
    ObjView* view = ObjViewRegistry::Instance().GetView(objId).Get();
    if (view == nullptr) {
        engine::Debug::LogErrorFormat(
            "Error invoking message handling method '{}' but object is null with id {} and incoming message {}",
            entry->methodName, objId, message.getClassInfo().name);
        return;
    }
    try {
        // False means the view is not of the class that registered the handler, so the handler did
        // not run; the log names the class it needed.
        if (!entry->invoke(*view, message)) {
            engine::Debug::LogErrorFormat(
                "Error invoking message handling method '{}' on object '{}' with id {} and incoming message {}: the "
                "view is not a {}",
                entry->methodName, view->name(), objId, message.getClassInfo().name, entry->viewTypeName);
        }
    } catch (const std::exception& exception) {
        // An exception from the handler ends here with the object and message named, and the
        // caller gets control back normally. The second log adds the exception itself.
        engine::Debug::LogErrorFormat(
            "Error invoking message handling method '{}' on object '{}' with id {} and incoming message {}",
            entry->methodName, view->name(), objId, message.getClassInfo().name);
        engine::Debug::LogException(exception);
    }
}

}  // namespace tolvan
