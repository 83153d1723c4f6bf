#pragma once

#include "world/desc/IDraggable.h"

// The base of every view of a scene object that the server spawns: its design record and
// object id, its place in the scene's view list, the tap road, and the dispatch of object
// messages to the handler methods the view classes register (see ObjViewHandlers).
//
// A view's life: the factory creates it and sets ObjDesc, registers it under its object id,
// then calls OnSpawn and OnStateSync with the spawn message (a later spawn for the same id
// calls OnStateSync only); Remove leaves the scene's list, destroys the object at the end of
// the frame and calls OnRemove; the destruction hook undoes the subscriptions once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/util/PerInstance.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "render/IInteractive.h"
#include "protocol/IModule.h"
#include "protocol/InteractionFailReason.h"
#include "world/desc/ObjDesc.h"
#include "world/views/ObjViewHandlers.h"

namespace tolvan::protocol {
class ObjectSpawnModule;
}

namespace tolvan {

class HighlightingControl;

// Which world bubbles an object shows.
enum class BubbleState : int32_t { None = 0, NeedsCoopHelp = 1, Emote = 2 };

class ObjView : public engine::Component,
                public engine::IPointerClickHandler,
                public engine::IDragHandler,
                public IInteractive {
public:
    static constexpr const char* ViewClassName = "ObjView";

    // How a view leaves the scene (the server's remove reasons).
    static constexpr int32_t HARD_REMOVE = 0;
    static constexpr int32_t SOFT_REMOVE = 1;

    static void RegisterHandlers(ObjViewHandlers::Registrar<ObjView>& registrar);

    // The design record of this object, set by the factory before the spawn.
    std::shared_ptr<::tolvan::ObjDesc> ObjDesc;
    // The object id the server gave this object; -1 before registration (and for views
    // that exist only on the client).
    int32_t ObjectId = -1;

    // Taps count only while the interaction lock allows this object, and on another
    // player's farm not at all (the server refuses them anyway; this spares the request).
    virtual bool IsTapValid() const;
    // A dragged item: whether this object takes it, and using it (it tells `onDropResult`
    // whether it could; a failure ends the drag). Objects take no dragged items unless they
    // say so.
    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }
    void OnSwipe(const IDraggable& /*draggable*/, std::function<void(bool)> /*onDropResult*/) override {}

    void Awake() override;
    void OnDestroy() override;

    // The first spawn lists the view in `Game.ViewsInScene` and runs OnSubscribe.
    virtual void OnSpawn(const protocol::ObjectSpawnModule& state);
    virtual void OnStateSync(const protocol::ObjectSpawnModule& /*state*/) {}
    // Called once the server has sent the whole scene.
    virtual void OnSceneSyncCompleted() {}

    // The base removal: leaves the scene's view list (an error when it was not listed),
    // destroys the scene object at the end of the frame and runs OnRemove.
    virtual void Remove(int32_t reason);
    virtual void OnRemove() {}
    // Posts `ObjectViewTapped` with the view.
    virtual void OnTap();

    virtual engine::Vector3 Position() const;
    virtual void SetPosition(const engine::Vector3& position);
    virtual void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& rotation);
    // Where the object is seen; views whose model moves apart from the object override it.
    virtual engine::Vector3 VisualPosition() const;

    // Handler of `InteractionFailedResponseModule`.
    virtual void InteractionFailedResponseModule(int32_t objId, protocol::InteractionFailReason reason);

    // Ease the glow of the view's tree in and out; nothing without a HighlightingControl.
    void Highlight() override;
    void Dehighlight() override;
    void OnHighlightingChanged(float /*highlighting*/) override {}
    // The first glow component of the view's tree.
    HighlightingControl* GetHighlighting() const;
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}

    // The engine's pointer notifications: a click that ends a drag is not a tap.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    // A click handed over by a widget that stands for the object (a bubble over it).
    void OnClickWithoutPointerData() {
        if (IsTapValid()) OnTap();
    }

    // The tutorial's tap step: the tap action without the lock and validity checks.
    void FakeTapForTapObjectAddonElement() { OnTap(); }

    void SetBubbleState(BubbleState state) { bubbleState |= static_cast<int32_t>(state); }
    void UnsetBubbleState(BubbleState state) { bubbleState &= ~static_cast<int32_t>(state); }
    bool HasBubbleState(BubbleState state) const { return (bubbleState & static_cast<int32_t>(state)) != 0; }
    // The whole set of flags (both together is neither of them).
    ::tolvan::BubbleState CurrentBubbleState() const { return static_cast<::tolvan::BubbleState>(bubbleState); }

    // Where this view stands in `Game.ViewsInScene`: kept by that list.
    std::uint64_t& HandleListPosition() { return viewsInScenePosition; }

    // The desc id of ObjDesc, or 0 without one.
    int32_t DescId() const { return ObjDesc ? ObjDesc->id : 0; }

    // Registers the handlers of one view class and of its view base classes in the
    // process-wide table. Mismatched bindings are logged and left out; a duplicate handler
    // raises "Duplicate message handler".
    template <typename View>
    static void RegisterModules(std::string_view viewTypeName) {
        using Base = typename detail::ViewBaseOf<View>::type;
        if constexpr (!std::is_void_v<Base> && !std::is_same_v<Base, View>) {
            RegisterModules<Base>(detail::ViewNameOf<Base>());
        }
        if constexpr (std::is_invocable_v<decltype(&View::RegisterHandlers), ObjViewHandlers::Registrar<View>&>) {
            ObjViewHandlers::Registrar<View> registrar(ObjViewHandlers::Table(), viewTypeName);
            View::RegisterHandlers(registrar);
        }
    }

    // Hands an object message to the handler registered for its exact class, on the view
    // registered under `objId`. Missing handler, missing view, a view of another class
    // and an exception from the handler are logged; nothing propagates.
    static void Dispatch(const protocol::IModule& message, int32_t objId);

private:
    // The scene object's transform, looked up once: views move every frame. A copy of a view
    // (a building's preview) sits on another object and looks its own up again.
    engine::Transform* CachedTransform() const;

    mutable engine::Transform* transformCached = nullptr;
    // The object the cache was taken on: compared, never followed, since a copy's original
    // (and its transform) may be gone.
    mutable const engine::GameObject* transformCachedOn = nullptr;
    std::uint64_t viewsInScenePosition = 0;
    int32_t bubbleState = 0;
    bool dragged = false;
    // A copy of a view (a building's preview) never subscribed and must not unsubscribe.
    PerInstance<bool> subscribed = false;
};

}  // namespace tolvan
