#include "economy/PlayerExp.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/IPlayerLevelWindows.h"
#include "economy/records/ExperienceDesc.h"
#include "engine/app/Log.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

PlayerExp::PlayerExp() {
    isLevelUpUiAllowed.Set();
    Game::EventBus().Listen<TolvanEvent::LoadingFarmForEvent>(this, &PlayerExp::OnLoadingFarmForEvent);
}

// The registry keeps its managers for the whole run, so this only runs when a test
// makes its own instance; the bus must not call it afterwards.
PlayerExp::~PlayerExp() {
    Game::EventBus().Unlisten<TolvanEvent::LoadingFarmForEvent>(this, &PlayerExp::OnLoadingFarmForEvent);
    if (!isLevelUpUiAllowed.IsTrue())
        Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &PlayerExp::OnSceneSynced);
}

void PlayerExp::OnLoadingFarmForEvent() {
    isLevelUpUiAllowed.Unset();
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &PlayerExp::OnSceneSynced);
}

void PlayerExp::OnSceneSynced() {
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &PlayerExp::OnSceneSynced);
    isLevelUpUiAllowed.Set();
}

}  // namespace tolvan

namespace tolvan {

void PlayerExp::UpdateData(const protocol::PlayerExpResponseModule& response) {
    if (response.expModule.empty()) {
        engine::Debug::LogWarning("PlayerExp.UpdateData: experience record is empty; keeping the current total");
        return;
    }
    SetTotal(response.expModule->amount);
    IsLoaded.Set();
    const int32_t level = Level();
    engine::Debug::Log(fmt::format("Player Level: {} TotalExp: {}", level, Experience));
    if (IPlayerLevelWindows* windows = IPlayerLevelWindows::Reach("PlayerExp.UpdateData"))
        windows->ShowLevelAndTotal(level, Experience);
}

void PlayerExp::SetTotal(int32_t total) {
    Experience = total;
    ExpLogic.reset();
    std::shared_ptr<const IExperienceDesc> desc = ExpDesc();
    if (desc == nullptr) return;
    ExpLogic = std::make_unique<::tolvan::Experience>(std::move(desc));
    ExpLogic->SetExperience(total);
}

void PlayerExp::OnExpGained(const protocol::PlayerExpGainedResponseModule& response) {
    const int32_t before = Experience;
    // Held at the int range: an absurd gain from the server must not wrap the total.
    Experience = static_cast<int32_t>(std::clamp<int64_t>(int64_t{before} + response.amount,
                                                          std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
    if (ExpLogic == nullptr) {
        // A gain ahead of the record starts the curve where the total stood.
        std::shared_ptr<const IExperienceDesc> desc = ExpDesc();
        if (desc == nullptr) {
            engine::Debug::LogError("PlayerExp.OnExpGained: no experience curve to add the gain to");
            return;
        }
        ExpLogic = std::make_unique<::tolvan::Experience>(std::move(desc));
        ExpLogic->SetExperience(before);
    }
    const ExperienceModification modification = ExpLogic->AddExperience(response.amount);
    // Nothing is shown at the highest level.
    if (modification.previousLevel >= ExpLogic->Desc().MaxLevel()) return;
    IPlayerLevelWindows* windows = IPlayerLevelWindows::Reach("PlayerExp.OnExpGained");
    if (windows != nullptr) windows->ShowExperienceGained(modification);
    if (modification.result != ExperienceModification::Result::LevelUp) return;
    if (windows != nullptr) windows->UnlockWorldMapOnSceneSync();
    Game::EventBus().Post<TolvanEvent::PlayerLevelUp>();
    const int32_t previousLevel = modification.previousLevel, newLevel = modification.newLevel;
    // Held back (a farm loading for an event), the window waits and finds the stack as it is then.
    if (isLevelUpUiAllowed.IsTrue() && windows != nullptr) windows->ClearWindowStack();
    isLevelUpUiAllowed.AddHandler(Delegate<>([previousLevel, newLevel] {
        // The stall lets the experience icons land before the window covers the bar.
        if (IPlayerLevelWindows* levelWindows = IPlayerLevelWindows::Reach("PlayerExp.OnExpGained"))
            levelWindows->QueueLevelUpWindow(previousLevel, newLevel, LevelUpWindowStallSeconds);
    }));
}

std::shared_ptr<const IExperienceDesc> PlayerExp::ExpDesc() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().PlayerExpDesc() : nullptr;
}

int32_t PlayerExp::Level() const { return ExpLogic != nullptr ? std::max(1, ExpLogic->CurrentLevel()) : 1; }

}  // namespace tolvan
