#pragma once

// The achievements window: one tab per tab index of the configuration (and, when the
// template asks, a first tab of every achievement), each listing the current level of its
// chains. Built once, when the window is created, from the model at that time; it opens on
// the first tab with something to claim.

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/ui/AchievementsUiTab.h"
#include "economy/ui/AchievementsUiTabData.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/TabbedWindow.h"

namespace tolvan::engine {
class ScrollRect;
}

namespace tolvan {

class AchievementConfigDesc;

class AchievementsUi : public TabbedWindow<AchievementsUiTab> {
public:
    engine::Handle<PopupHeader> popupHeader;
    engine::Template tabTemplate;
    engine::Handle<engine::Transform> tabsRoot;
    engine::Handle<engine::Transform> achievementsRoot;
    engine::Handle<engine::ScrollRect> achievementsScrollRect;
    bool displayAllTab = false;
    // The configuration (desc 130017), read when the window is created.
    std::shared_ptr<const AchievementConfigDesc> achievementConfigDesc;

    // Registers "Tolvan.AchievementsUi" (once).
    static void RegisterType();

    void CreateTabs();
    engine::Toggle* GetCurrentTabToggle() override;
    void OnTabSwitch();

    // The current level of every chain, grouped by tab index in ascending order.
    static std::vector<AchievementsUiTabData> GroupIntoTabs(const AchievementConfigDesc& config,
                                                            int32_t& preselectIndex);

protected:
    void OnCreate() override;
};

}  // namespace tolvan
