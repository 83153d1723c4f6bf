#include "world/views/MatchmakeTravelPost.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void MatchmakeTravelPost::RegisterType() {
    engine::TypeRegistry::Register<MatchmakeTravelPost>("Tolvan.MatchmakeTravelPost")
        .Base<engine::Component>()
        .Field("sceneGroupDescId", &MatchmakeTravelPost::sceneGroupDescId)
        .FieldWith("travelIcon", engine::SpriteFieldReader(&MatchmakeTravelPost::travelIcon));
}

std::function<engine::GameObject*(MatchmakeTravelPost&)>& MatchmakeTravelPost::SpawnBubble() {
    static std::function<engine::GameObject*(MatchmakeTravelPost&)> spawn =
        [](MatchmakeTravelPost& post) -> engine::GameObject* {
        UiManager* ui = Game::UI().Get();
        DirectionBubblesManagerUi* markers =
            ui != nullptr ? ui->Catalogue().DirectionBubblesManagerUi.Instance().Get() : nullptr;
        if (markers == nullptr) {
            engine::Debug::LogWarning("MatchmakeTravelPost: no direction bubbles to show the invitation with");
            return nullptr;
        }
        DirectionBubbleUi* bubble = markers->SpawnDirectionBubble(post.travelIcon, post.transform(), false);
        return bubble != nullptr ? bubble->gameObject() : nullptr;
    };
    return spawn;
}

void MatchmakeTravelPost::Awake() {
    EventBus& bus = Game::EventBus();
    bus.Listen<TolvanEvent::FriendAZInviteRecieved>(this, &MatchmakeTravelPost::OnInviteReceived);
    bus.Listen<TolvanEvent::FriendAZInvitePopupClosed>(this, &MatchmakeTravelPost::OnInvitePopupClosed);
}

void MatchmakeTravelPost::OnDestroy() {
    EventBus& bus = Game::EventBus();
    bus.Unlisten<TolvanEvent::FriendAZInviteRecieved>(this, &MatchmakeTravelPost::OnInviteReceived);
    bus.Unlisten<TolvanEvent::FriendAZInvitePopupClosed>(this, &MatchmakeTravelPost::OnInvitePopupClosed);
}

void MatchmakeTravelPost::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!Game::LockManager().IsInteractionAllowed(gameObject())) return;
    Game::TravelTo(sceneGroupDescId);
}

void MatchmakeTravelPost::OnInviteReceived(int32_t group) {
    if (group != sceneGroupDescId || travelBubble.Get() != nullptr) return;
    travelBubble = engine::Handle<engine::GameObject>(SpawnBubble()(*this));
}

void MatchmakeTravelPost::OnInvitePopupClosed() {
    if (engine::GameObject* bubble = travelBubble.Get()) engine::Object::Destroy(bubble);
    travelBubble.Reset();
}

}  // namespace tolvan
