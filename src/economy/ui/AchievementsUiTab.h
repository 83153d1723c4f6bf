#pragma once

// One tab of the achievements window: the current level of each of its chains, one row a
// frame while the tab shows, claimable rows first. A finished level makes way for the next
// level of its chain when the server's list says it was collected.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/records/AchievementDesc.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "ui/kernel/TolvanTabUi.h"

namespace tolvan::engine {
class Animator;
class Transform;
}  // namespace tolvan::engine

namespace tolvan {

class AchievementConfigDesc;
class AchievementsUiElement;
class DesignDB;
class NotificationBadge;

class AchievementsUiTab : public TolvanTabUi {
public:
    using Descs = std::vector<std::shared_ptr<const AchievementDesc>>;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Image> iconImage;
    engine::Template achievementTemplate;
    engine::Handle<tolvan::NotificationBadge> NotificationBadge;

    // Registers "Tolvan.AchievementsUiTab" (once).
    static void RegisterType();

    // An index below 0 is the tab of every achievement.
    void Initialize(int32_t index, engine::SpriteRef icon, Descs achievements, engine::Transform* root,
                    std::function<void()> onSwitchTab);
    bool HasContent() override { return true; }
    void ShowContent() override;
    void HideContent() override;
    void UpdateTabState() override;
    void UpdateTabNotification();
    void OnAchievementCompleted();
    void SetupAchievement(AchievementsUiElement& row, const AchievementDesc& desc);
    int32_t GetAchievementMaxLevel(const AchievementDesc& desc, int32_t level) const;

    int32_t Index() const { return index; }
    bool HasClaimable() const { return hasClaimable; }
    const Descs& CurrentAchievements() const { return currentAchievements; }
    const std::vector<engine::Handle<AchievementsUiElement>>& SpawnedAchievements() const {
        return spawnedAchievements;
    }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnEnableUi() override;

private:
    engine::Routine SpawnAchievements(Descs ordered);
    void DestroyRows();

    engine::Handle<engine::Transform> achievementsRoot;
    std::shared_ptr<const AchievementConfigDesc> configDesc;
    DesignDB* designDb = nullptr;
    Descs currentAchievements;
    Descs tabAchievementDescs;
    std::vector<engine::Handle<AchievementsUiElement>> spawnedAchievements;
    std::function<void()> onSwitchTab;
    engine::RoutineHandle spawning;
    bool lastState = false;
    int32_t index = 0;
    bool hasClaimable = false;
};

}  // namespace tolvan
