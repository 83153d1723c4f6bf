#pragma once

// The page marks and the previous and next buttons under the other player shown by the
// communication panel: one mark a player, the shown one in its own colour, hidden while
// there is nobody to page to.

#include <functional>

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class PlayerCommunicationPagination : public engine::Component {
public:
    engine::Handle<engine::Transform> notchContainer;
    engine::Handle<engine::GameObject> notchPrototype;
    engine::Color notchUnselectedColor{1.0f, 1.0f, 1.0f, 0.5f};
    engine::Color notchSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Handle<TolvanButton> nextPlayerBtn;
    engine::Handle<TolvanButton> prevPlayerBtn;

    // Registers "Tolvan.PlayerCommunicationPagination" (once).
    static void RegisterType();

    // The two buttons run these and nothing else.
    void Setup(std::function<void()> prevPlayerAction, std::function<void()> nextPlayerAction);
    void Set(int playersInScene, int selectedIndex);
};

}  // namespace tolvan
