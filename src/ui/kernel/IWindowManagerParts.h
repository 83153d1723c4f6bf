#pragma once

// What the window manager holds or opens that is made above the window kernel: the registry
// of world bubbles (made with each manager, emptied with its scene), the budget of UI
// particles (made on first use from the visual database's effect templates), the
// notification popup that scene travel asks through, and the shared tooltip, which a closing
// window takes with it. The client implements it on the parts of ui/ and installs it at
// start-up (client/InstallPorts).

#include <memory>

#include "core/Port.h"
#include "core/TravelServices.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class BubbleManager;
class FairParticleCacheManager;
class UiManager;
namespace engine {
class Component;
}

class IWindowManagerParts : public Port<IWindowManagerParts> {
public:
    static constexpr const char* PortName = "IWindowManagerParts";

    virtual ~IWindowManagerParts() = default;

    virtual std::shared_ptr<BubbleManager> CreateBubbleManager() = 0;
    // Destroys every bubble the registry holds.
    virtual void ClearBubbles(BubbleManager& bubbles) = 0;
    // The manager's particle budget, its catalogue's holder: the one there while it lives,
    // else a new one under the effects layer; null (logged) without a template.
    virtual FairParticleCacheManager* ParticleCacheManager(UiManager& ui) = 0;
    virtual void OpenNotificationPopup(UiManager& ui, NotificationPopupRequest request) = 0;
    // Closes the manager's cached tooltip, when there is one.
    virtual void CloseTooltip(UiManager& ui) = 0;
    // Raises the upper-right head-up-display menu (the currency bar's) above everything else
    // and gives its former child index; -1, and nothing raised, when the menu does not exist.
    virtual int RaiseUpperRightHudMenu(UiManager& ui) = 0;
    // Puts that menu back at the index it had; nothing when it no longer exists.
    virtual void RestoreUpperRightHudMenu(UiManager& ui, int index) = 0;
};

}  // namespace tolvan
