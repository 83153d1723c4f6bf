/*
 * Runs the chest scene as a chain of callbacks, from the queued window to the last reward.
 * SetRewardData stores the contents and picks the entry trigger and sound, SetActiveAndStart plays
 * them, and the first tap leads to OpenChest. From there each ShowNextReward takes one entry off
 * the shared deque, and the end of its popup schedules the next call until the deque is empty.
 * Delayed steps hold a handle to the window and resolve it when they run, so a window that is gone
 * ends the chain quietly.
 */
#include "economy/ui/RewardChestUi.h"

#include <memory>
#include <string>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "economy/IRewardFlights.h"
#include "economy/records/ChestDesc.h"
#include "economy/RewardResponseHandler.h"
#include "economy/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// The start triggers are hashed up front because the chosen one is kept in a field until the entry
// starts; the triggers below are fired by name at once.
const int32_t TriggerStartRare = engine::Animator::StringToHash("TriggerStartRare");
const int32_t TriggerStartUncommon = engine::Animator::StringToHash("TriggerStartUncommon");
const int32_t TriggerStartCommon = engine::Animator::StringToHash("TriggerStartCommon");
constexpr const char* TriggerCloseScreen = "TriggerCloseScreen";
constexpr const char* TriggerChestClicked = "TriggerChestClicked";
constexpr const char* TriggerGiftBoxOpen = "TriggerGiftBoxOpen";

void PlaySound(RewardChestSound sound) {
    // Without installed sounds the scene simply plays silently.
    if (IUiSounds* sounds = IUiSounds::Installed()) sounds->PlayRewardChestSound(sound);
}

}  // namespace

void RewardChestUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<RewardChestUi>("Tolvan.RewardChestUi")
            .Base<BaseWindow>()
            .Field("txtYouReceived", &RewardChestUi::txtYouReceived)
            .Field("txtChestType", &RewardChestUi::txtChestType)
            .Field("txtLootCount", &RewardChestUi::txtLootCount)
            .Field("chestBottom", &RewardChestUi::chestBottom)
            .Field("chestTopClosed", &RewardChestUi::chestTopClosed)
            .Field("chestTopOpened", &RewardChestUi::chestTopOpened)
            .Field("container2DBox", &RewardChestUi::container2DBox)
            .Field("container3DBox", &RewardChestUi::container3DBox)
            .Field("tapArea", &RewardChestUi::tapArea)
            .Method("OnPlayOpenChestSoundAnimEvent", &RewardChestUi::OnPlayOpenChestSoundAnimEvent);
        return true;
    }();
    (void)registered;
}

void RewardChestUi::EnqueueRewardChestScreen(const RewardChestData& data) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("RewardChestUi: there is no window manager to show chest " +
                                std::to_string(data.ChestDescId));
        return;
    }
    // The data is captured by value, since the window's turn may come long after the caller's
    // object is gone. SetRewardData has to run first: SetActiveAndStart fires the trigger and
    // sound it chose.
    ui->EnqueueUiElement<RewardChestUi>([data](RewardChestUi& window) {
        window.SetRewardData(data);
        window.SetActiveAndStart();
    });
}

void RewardChestUi::SetRewardData(const RewardChestData& data) {
    remainingRewardDatas.assign(data.RewardData.begin(), data.RewardData.end());
    DesignDB* designDb = GetDesignDb();
    const auto chest = designDb != nullptr ? designDb->GetById<ChestDesc>(data.ChestDescId) : nullptr;
    if (chest == nullptr) engine::Debug::LogError("RewardChestUi: there is no chest " + std::to_string(data.ChestDescId));
    // The window is reused, so a gift box from the previous chest is removed before a new one is
    // placed in the same container.
    if (chestModel) engine::Object::Destroy(chestModel.Get());
    chestModel = {};
    is3DChest = chest != nullptr && !chest->Model3D.empty();
    // A chest counts as 3D when its record names a model; a chest without a record is treated as
    // 2D.
    if (is3DChest && container3DBox) {
        chestModel = engine::Handle<engine::GameObject>(chest->Model3D.Instantiate(container3DBox->transform()));
    } else if (chest != nullptr) {
        if (chestBottom) chestBottom->SetSprite(chest->ChestBottom);
        if (chestTopClosed) chestTopClosed->SetSprite(chest->ChestTopClosed);
        if (chestTopOpened) chestTopOpened->SetSprite(chest->ChestTopOpened);
    }
    if (container2DBox) container2DBox->SetActive(!is3DChest);
    if (container3DBox) container3DBox->SetActive(is3DChest);
    // An unknown chest takes the Common entry, so its rewards can still be presented.
    const RewardChestAnimType rarity = chest != nullptr ? chest->ChestAnim : RewardChestAnimType::Common;
    if (rarity == RewardChestAnimType::Uncommon) {
        chosenAnimHashStart = TriggerStartUncommon;
        chosenAppearSound = RewardChestSound::UncommonAppear;
    } else if (rarity == RewardChestAnimType::Rare) {
        chosenAnimHashStart = TriggerStartRare;
        chosenAppearSound = RewardChestSound::RareAppear;
    } else {
        chosenAnimHashStart = TriggerStartCommon;
        chosenAppearSound = RewardChestSound::CommonAppear;
    }
    if (txtYouReceived) txtYouReceived->SetText(Loca::GetExternal("reward_chest.you_received"));
    if (txtChestType) txtChestType->SetText(chest != nullptr ? Loca::GetExternal(chest->locaName) : std::string());
    // This is the full count before anything is taken: with three rewards it reads 3, and 2 once
    // the first one is presented.
    if (txtLootCount) txtLootCount->SetText(std::to_string(remainingRewardDatas.size()));
}

void RewardChestUi::SetActiveAndStart() {
    gameObject()->SetActive(true);
    // An animator without the chosen parameter skips the entry animation, but the appear sound
    // still plays.
    if (engine::Animator* own = animator.Get(); own != nullptr && own->HasParameter(chosenAnimHashStart))
        own->SetTrigger(chosenAnimHashStart);
    PlaySound(chosenAppearSound);
}

void RewardChestUi::Open() {
    BaseWindow::Open();
    TolvanButton* area = tapArea.Get();
    if (area == nullptr) return;
    // Drops a listener left from an earlier opening that was never tapped; otherwise one tap would
    // run OpenChest twice.
    area->RemoveAllListeners();
    area->AddListener([self = engine::Handle<RewardChestUi>(this)] {
        RewardChestUi* window = self.Get();
        if (window == nullptr) return;
        // The tap may come while the entry is still playing. Jumping to the idle state cuts the
        // entry short before OpenChest fires the click trigger.
        engine::Animator* own = window->animator.Get();
        if (own != nullptr && !own->GetCurrentAnimatorStateInfo(0).IsName(rewardChestIdleStateName))
            own->Play(rewardChestIdleStateName, 0);
        // The chest opens on the first tap only.
        if (window->tapArea) window->tapArea->RemoveAllListeners();
        window->OpenChest();
    });
}

// Ignores a missing animator or parameter. The scene still moves on in that case, because the next
// steps are driven by delayed actions and not by animation states.
void RewardChestUi::FireTrigger(engine::Animator* target, const char* trigger) {
    if (target != nullptr && target->HasParameter(trigger)) target->SetTrigger(trigger);
}

void RewardChestUi::OpenChest() {
    // A gift box has an animator of its own inside the model, so it gets its own trigger besides
    // the window's.
    if (is3DChest && chestModel) FireTrigger(chestModel->GetComponentInChildren<engine::Animator>(), TriggerGiftBoxOpen);
    FireTrigger(animator.Get(), TriggerChestClicked);
    // The first reward waits OpenDelaySeconds, which leaves the opening animation time to play.
    if (UiManager* ui = Game::UI().Get()) {
        ui->AddTimeDelayedAction(
            [self = engine::Handle<RewardChestUi>(this)] {
                if (RewardChestUi* window = self.Get()) window->ShowNextReward();
            },
            OpenDelaySeconds, true);
    }
}

// Presents one reward per call, so a chest with two rewards takes three calls: the first leaves
// the count at 1, the second at 0, and the third finds the deque empty and closes the window. A
// chest without rewards closes on the first call.
void RewardChestUi::ShowNextReward() {
    if (remainingRewardDatas.empty()) {
        FireTrigger(animator.Get(), TriggerCloseScreen);
        Close();
        // The bars counted the chest's currencies on their way; the wallet shows what is held.
        Game::Wallet().RefreshListeners();
        return;
    }
    // Copied, not referenced: pop_front destroys the element, and the reward is still needed for
    // the popup below.
    const tolvan::RewardData reward = remainingRewardDatas.front();
    remainingRewardDatas.pop_front();
    RewardResponseHandler::HandleRewardDataVisuals(reward, false);
    if (txtLootCount) txtLootCount->SetText(std::to_string(remainingRewardDatas.size()));
    engine::Debug::Log("Show popup for item: " +
                       (reward.desc != nullptr ? reward.desc->descName() : std::string("null")) +
                       " Amount: " + std::to_string(reward.amount));
    ShowPopup(reward);
}

void RewardChestUi::ShowPopup(const tolvan::RewardData& reward) {
    // The continuation handed to the popup. The window is checked when the popup ends and again
    // after the pause, because it can go away at either point.
    auto next = [self = engine::Handle<RewardChestUi>(this)] {
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr || !self) return;
        ui->AddTimeDelayedAction(
            [self] {
                if (RewardChestUi* window = self.Get()) window->ShowNextReward();
            },
            NextRewardDelaySeconds, true);
    };
    IRewardFlights* flights = IRewardFlights::Reach("RewardChestUi");
    // With nothing to show the popup, the continuation runs directly, so the remaining rewards are
    // still handled and the window still closes.
    if (flights == nullptr) return next();
    flights->ShowChestRewardPopup(reward, transform(), std::move(next));
}

void RewardChestUi::OnPlayOpenChestSoundAnimEvent() { PlaySound(RewardChestSound::Open); }

// The object stays active until the closing animation has finished; SetActiveAndStart switches it
// on again for the next chest.
void RewardChestUi::OnCloseAnimationFinished() {
    BaseWindow::OnCloseAnimationFinished();
    gameObject()->SetActive(false);
}

}  // namespace tolvan
