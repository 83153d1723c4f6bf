/*
 * Ties the post to two invitation events for as long as the component lives and lets a click open
 * the friend list. An invitation for the post's own scene group puts up one bubble, held through a
 * handle, and the closing of the popup takes it down. Click and invitation both reach the windows
 * through an interface that can be null.
 */
#include "world/views/MatchmakeTravelPost.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/LockManager.h"
#include "world/views/IWorldObjectWindows.h"

namespace tolvan {

void MatchmakeTravelPost::RegisterType() {
    engine::TypeRegistry::Register<MatchmakeTravelPost>("Tolvan.MatchmakeTravelPost")
        .Base<engine::Component>()
        .Field("sceneGroupDescId", &MatchmakeTravelPost::sceneGroupDescId)
        .FieldWith("travelIcon", engine::SpriteFieldReader(&MatchmakeTravelPost::travelIcon));
}

void MatchmakeTravelPost::Awake() {
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::FriendAZInviteRecieved>(this, &MatchmakeTravelPost::OnInviteReceived);
    bus.Listen<TolvanEvent::FriendAZInvitePopupClosed>(this, &MatchmakeTravelPost::OnInvitePopupClosed);
}

void MatchmakeTravelPost::OnDestroy() {
    // Mirrors Awake pair by pair: the bus was given this object's pointer, so a new Listen there
    // needs its Unlisten here.
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::FriendAZInviteRecieved>(this, &MatchmakeTravelPost::OnInviteReceived);
    bus.Unlisten<TolvanEvent::FriendAZInvitePopupClosed>(this, &MatchmakeTravelPost::OnInvitePopupClosed);
}

void MatchmakeTravelPost::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!Game::LockManager().IsInteractionAllowed(gameObject())) return;
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("MatchmakeTravelPost");
    // The null test comes first so the call is never made without windows; missing windows and a
    // refused opening end in the same warning.
    if (windows == nullptr || !windows->OpenMatchmakingFriendlist(sceneGroupDescId, false, std::nullopt)) {
        engine::Debug::LogWarning("MatchmakeTravelPost: the friend list to take along could not be opened");
    }
}

void MatchmakeTravelPost::OnInviteReceived(int32_t group) {
    // With sceneGroupDescId 7, an invitation for 9 is ignored, and a second one for 7 adds no
    // bubble while the first still exists.
    if (group != sceneGroupDescId || travelBubble.Get() != nullptr) return;
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("MatchmakeTravelPost");
    if (windows != nullptr) travelBubble = engine::Handle<engine::GameObject>(windows->TravelPostBubble(*this));
}

void MatchmakeTravelPost::OnInvitePopupClosed() {
    // The event names no group, so the bubble goes whichever invitation was closed; without a
    // bubble nothing is destroyed.
    if (engine::GameObject* bubble = travelBubble.Get()) engine::Object::Destroy(bubble);
    travelBubble.Reset();
}

}  // namespace tolvan
