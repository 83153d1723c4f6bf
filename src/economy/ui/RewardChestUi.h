#pragma once

// The full-screen chest scene: the chest enters with the animation and jingle of its
// rarity (or as a 3D gift box), opens on the first tap, then presents its contents one by
// one, each with its reward display and an item popup, counting the loot down, and closes
// after the last popup. One window serves every chest, in the popup queue's order.

#include <cstdint>
#include <deque>
#include <string>

#include "economy/RewardChestData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class RewardChestUi : public BaseWindow {
public:
    static constexpr const char* rewardChestIdleStateName = "RewardChestIdle";
    static constexpr float OpenDelaySeconds = 1.2f;
    static constexpr float NextRewardDelaySeconds = 0.3f;

    engine::Handle<TolvanText> txtYouReceived;
    engine::Handle<TolvanText> txtChestType;
    engine::Handle<TolvanText> txtLootCount;
    engine::Handle<engine::Image> chestBottom;
    engine::Handle<engine::Image> chestTopClosed;
    engine::Handle<engine::Image> chestTopOpened;
    engine::Handle<engine::GameObject> container2DBox;
    engine::Handle<engine::GameObject> container3DBox;
    // The tap-anywhere area that opens the chest.
    engine::Handle<TolvanButton> tapArea;

    // Registers "Tolvan.RewardChestUi" (once).
    static void RegisterType();

    // Queues the chest window without stall; its turn sets it up and starts its entry.
    static void EnqueueRewardChestScreen(const RewardChestData& data);

    void SetRewardData(const RewardChestData& data);
    void SetActiveAndStart();
    void Open() override;
    void OpenChest();
    void ShowNextReward();
    // Called by the opening animation when the lid opens.
    void OnPlayOpenChestSoundAnimEvent();

    int32_t ChosenAnimHashStart() const { return chosenAnimHashStart; }
    RewardChestSound ChosenAppearSound() const { return chosenAppearSound; }
    std::size_t RemainingRewards() const { return remainingRewardDatas.size(); }
    bool Is3DChest() const { return is3DChest; }
    engine::GameObject* ChestModel() const { return chestModel.Get(); }

protected:
    void OnCloseAnimationFinished() override;

private:
    void ShowPopup(const tolvan::RewardData& reward);
    void FireTrigger(engine::Animator* target, const char* trigger);

    int32_t chosenAnimHashStart = 0;
    RewardChestSound chosenAppearSound = RewardChestSound::CommonAppear;
    std::deque<tolvan::RewardData> remainingRewardDatas;
    bool is3DChest = false;
    engine::Handle<engine::GameObject> chestModel;
};

}  // namespace tolvan
