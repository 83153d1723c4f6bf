#pragma once

// The level-up window: the new level, everything the levels in between unlock (zones first,
// then buildings, recipes and items, crops, the rest last) and the summed level rewards.
// While it is open the currency and energy displays hold the level rewards back; once it has
// fully closed they show them.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/widgets/ObjDescIconText.h"
#include "ui/kernel/TolvanButton.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class ObjDesc;

class PlayerLevelUpReworkedUi : public BaseWindow {
public:
    static const int ResetStateHash;

    engine::Handle<engine::Text> newLevelLabel;
    engine::Handle<TolvanButton> continueButton;
    engine::Handle<engine::ScrollRect> scrollView;
    engine::Handle<engine::Transform> rewardsContainer;
    engine::Template unlockedItemTemplate;
    engine::Template rewardItemTemplate;

    static void RegisterType();

    void Setup(int previousLevel, int newLevel);
    void Open() override;
    void Close() override;
    void OnContinue();
    void OnCloseAnimationFinished() override;

    // Lower first: zones, buildings, recipes and items, crops; the rest.
    static int SortingScore(const ObjDesc* desc);
    // The unlocks of one level in the order the window lists them.
    static std::vector<std::shared_ptr<ObjDesc>> SortedUnlocks(int level);
    // The rewards of the levels after `previousLevel` up to `newLevel`, summed per desc in the
    // order each desc first appears.
    static std::vector<DescAmount> SummedRewards(int previousLevel, int newLevel);

    const std::vector<engine::Handle<ObjDescIconText>>& UnlockedItems() const { return unlockedItems; }

protected:
    void OnCreate() override;

private:
    void BuildLists(int previousLevel, int newLevel);
    void AddItem(const ObjDesc* desc, const std::string& text, const engine::Template& itemTemplate,
                 engine::Transform* container);
    void OnFullyClosedHandler();

    std::vector<engine::Handle<ObjDescIconText>> unlockedItems;
    std::function<void()> enqueueRewardWindowsAction = [] {};
};

}  // namespace tolvan
