#pragma once

// The window manager's parts from above the window kernel: the bubbles, the particle budget,
// the notification popup and the tooltip of ui/.

#include "ui/kernel/IWindowManagerParts.h"

namespace tolvan {

class WindowManagerParts final : public IWindowManagerParts {
public:
    std::shared_ptr<BubbleManager> CreateBubbleManager() override;
    void ClearBubbles(BubbleManager& bubbles) override;
    FairParticleCacheManager* ParticleCacheManager(UiManager& ui) override;
    void OpenNotificationPopup(UiManager& ui, NotificationPopupRequest request) override;
    void CloseTooltip(UiManager& ui) override;
    int RaiseUpperRightHudMenu(UiManager& ui) override;
    void RestoreUpperRightHudMenu(UiManager& ui, int index) override;
};

}  // namespace tolvan
