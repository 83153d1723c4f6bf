// The start of a reward's flying icon. It lives with the icons rather than with the other
// helpers: it asks the scene's views and the own farmer, which sit above the kernel.

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "economy/RewardData.h"
#include "economy/RewardPosition.h"
#include "engine/app/Screen.h"
#include "engine/math/Transform.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

namespace {

// Null both when there is no UI manager and when it has no reward window open.
IRewardPositionWindow* OpenRewardWindow() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->OpenRewardWindow() : nullptr;
}

}  // namespace

UiUtils::RewardOriginViews& UiUtils::rewardOriginViews() {
    // One shared set, built on first use and handed out by reference, so hooks set through it are
    // seen by the lookups below. A hook may be empty and is tested before each call.
    static RewardOriginViews views;
    return views;
}

bool UiUtils::IsUiReward(const RewardData& reward) {
    if (reward.slotIndex < 0) return false;
    IRewardPositionWindow* window = OpenRewardWindow();
    return window != nullptr && window->IsRewardSourceActive(reward.slotIndex);
}

RewardPosition UiUtils::GetRewardSpawnPosition(const RewardData& reward) {
    if (IsUiReward(reward)) {
        // IsUiReward is true only with a reward window present, so the pointer is not tested
        // again. A window without an anchor for the slot falls through to the choices below.
        if (engine::Transform* anchor = OpenRewardWindow()->GetRewardStartAnchor(reward.slotIndex))
            return {anchor->position(), RewardEffectSpace::Ui};
    }
    // Only a reward with a slot but no source object reaches the screen centre: source -1 with
    // slot 2 goes there, while source -1 with slot -1 takes the object path and its fallback to
    // the own farmer.
    if (reward.sourceObjectId >= 0 || reward.slotIndex < 0)
        return GetIconSpawnWorldPositionFromSourceObjectId(reward.sourceObjectId);
    // Halved as integers, so a width of 1281 gives 640.
    const engine::Vector3 centre(static_cast<float>(engine::Screen::Width() / 2),
                                 static_cast<float>(engine::Screen::Height() / 2), 0.0f);
    return {centre, RewardEffectSpace::Ui};
}

RewardPosition UiUtils::GetIconSpawnWorldPositionFromSourceObjectId(int32_t sourceObjectId) {
    const RewardOriginViews& kinds = rewardOriginViews();
    FarmerView* me = Game::Me().Get();
    ObjView* view = ObjViewRegistry::Instance().GetView(sourceObjectId).Get();
    if (view == nullptr) view = me;
    // Neither the object's view nor the own farmer exists, so the caller gets a default position.
    if (view == nullptr) return {};
    RewardPosition start{view->transform()->position(), RewardEffectSpace::World};
    if (kinds.CollectableGoodsIcon) {
        if (const std::optional<engine::Vector3> icon = kinds.CollectableGoodsIcon(*view)) {
            start.Position = *icon;
            return start;
        }
    }
    // The goods icon has had first say. For anything but a plot, a visible player bubble comes
    // next and switches the result to UI space; a plot keeps its own world position.
    const bool plot = kinds.IsPlot && kinds.IsPlot(*view);
    if (!plot && me != nullptr && kinds.VisiblePlayerBubble) {
        if (const std::optional<engine::Vector3> bubble = kinds.VisiblePlayerBubble())
            return {*bubble, RewardEffectSpace::Ui};
    }
    return start;
}

}  // namespace tolvan
