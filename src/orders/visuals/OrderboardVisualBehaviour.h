#pragma once

// The orderboard building's stand in the world, which its trader figure belongs to: a tap on
// the building opens the board's window through the orderboards, and a plain orderboard shows
// its "done" mark while one of its orders can be delivered.

#include <cstdint>

#include "buildings/UiBuildingView.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class OrderboardVisualBehaviour : public engine::Component, public IObjViewExtension {
public:
    // The board; 0 takes the board of the UI building the stand belongs to.
    int32_t orderboardDescId = 0;

    // Registers "Tolvan.OrderboardVisualBehaviour" (once).
    static void RegisterType();

    int32_t DescId() const;
    bool OpenUi(BaseWindow& window) override;
    void UpdateCheckmark();
    void HandleDataChanged(int32_t moduleDescId);
    void OnStorageDataChanged();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::GameObject> done;
    EventSubscription storageChanged;
    EventSubscription boardChanged;
    bool subscribed = false;
};

}  // namespace tolvan
