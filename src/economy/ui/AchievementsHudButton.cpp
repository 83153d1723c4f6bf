/*
 * Keeps a claim badge in step with the achievements model between Awake and OnDestroy. The scene
 * sync flag and a full achievements update share one handler, which recomputes the badge from the
 * whole model, while a single update checks one record and can raise the badge but not lower it.
 * Both paths write through SetBadge, with 1 for on and 0 for off. OnDestroy mirrors Awake, so a
 * subscription added in one needs its counterpart in the other.
 */
#include "economy/ui/AchievementsHudButton.h"

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "economy/Achievements.h"
#include "economy/records/AchievementDesc.h"
#include "economy/ui/AchievementsUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void AchievementsHudButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<AchievementsHudButton>("Tolvan.AchievementsHudButton")
            .Base<BaseUi>()
            .Field("button", &AchievementsHudButton::button)
            .Field("badge", &AchievementsHudButton::badge);
        return true;
    }();
    (void)registered;
}

void AchievementsHudButton::Awake() {
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(this, &AchievementsHudButton::OnAchievementsUpdated));
    if (button) button->AddListener(Delegate<>(this, &AchievementsHudButton::OnClick));
    Game::EventBus().Listen<TolvanEvent::OnAchievementsUpdated>(this, &AchievementsHudButton::OnAchievementsUpdated);
    Game::EventBus().Listen<TolvanEvent::OnAchievementsSingleUpdate>(
        this, &AchievementsHudButton::OnAchievementsSingleUpdate);
}

void AchievementsHudButton::OnDestroy() {
    // Removal passes a newly built delegate, so it has to name the same object and method as the
    // one added in Awake.
    Game::IsSceneSyncCompleted().RemoveHandler(Delegate<>(this, &AchievementsHudButton::OnAchievementsUpdated));
    if (button) button->RemoveListener(Delegate<>(this, &AchievementsHudButton::OnClick));
    Game::EventBus().Unlisten<TolvanEvent::OnAchievementsUpdated>(this,
                                                                  &AchievementsHudButton::OnAchievementsUpdated);
    Game::EventBus().Unlisten<TolvanEvent::OnAchievementsSingleUpdate>(
        this, &AchievementsHudButton::OnAchievementsSingleUpdate);
}

void AchievementsHudButton::OnClick() {
    if (UiManager* ui = Game::UI().Get()) ui->OpenElement<AchievementsUi>();
}

void AchievementsHudButton::OnAchievementsUpdated() {
    SetBadge(Game::Achievements().HasAnyClaimableAchievement() ? 1 : 0);
}

void AchievementsHudButton::OnAchievementsSingleUpdate(const int32_t& descId) {
    // A lit badge cannot change here, so the record lookup is skipped. With no badge the check
    // runs on, and SetBadge drops the write.
    if (badge && badge->Value() == 1) return;
    DesignDB* designDb = GetDesignDb();
    const auto desc = designDb != nullptr ? designDb->GetById<AchievementDesc>(descId) : nullptr;
    if (desc != nullptr && Game::Achievements().IsClaimable(*desc)) SetBadge(1);
}

void AchievementsHudButton::SetBadge(int value) {
    // A badge without an explicit value keeps its state, whatever the model says.
    if (NotificationBadge* own = badge.Get(); own != nullptr && own->HasExplicitValue()) own->SetValue(value);
}

}  // namespace tolvan
