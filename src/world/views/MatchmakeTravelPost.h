#pragma once

// A tappable signpost towards a shared zone: a tap opens the list of friends to take along
// there. While a friend's invitation to that zone is pending it shows a direction bubble with
// its travel icon (both through IWorldObjectWindows).

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Sprite.h"

namespace tolvan::engine {
class GameObject;
}

namespace tolvan {

class MatchmakeTravelPost : public engine::Component, public engine::IPointerClickHandler {
public:
    static void RegisterType();

    int32_t sceneGroupDescId = 0;
    engine::SpriteRef travelIcon;

    engine::GameObject* TravelBubble() const { return travelBubble.Get(); }

    void Awake() override;
    void OnDestroy() override;
    // Nothing while the interaction lock refuses the post; else opens the friend list.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void OnInviteReceived(int32_t group);
    void OnInvitePopupClosed();

    engine::Handle<engine::GameObject> travelBubble;
};

}  // namespace tolvan
