/*
 * Fills one tab with achievement rows and keeps them in step with the shared Achievements model.
 * Initialize stores the current level of each chain and gathers the tab's configured descs, which
 * serve to find successors and claimable entries. Showing the tab sorts a copy of the current
 * levels and spawns rows from a coroutine; hiding it destroys the rows and stops that coroutine.
 * On the update event, finished rows move to their successor, as does the stored list, so the next
 * opening starts from the new level.
 */
#include "economy/ui/AchievementsUiTab.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Achievements.h"
#include "economy/records/AchievementConfigDesc.h"
#include "economy/ui/AchievementsUiElement.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioEvent.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

const int32_t SelectedHash = engine::Animator::StringToHash("Selected");

// Finds the next level of a chain by its back link: with id 10 passed in, the first desc whose
// prerequisite is 10. The raw pointer stays valid only as long as the list keeps its desc; null
// means the chain ends here.
const AchievementDesc* SuccessorOf(int32_t descId, const AchievementsUiTab::Descs& descs) {
    for (const auto& candidate : descs)
        if (candidate->prerequisite == descId) return candidate.get();
    return nullptr;
}

}  // namespace

void AchievementsUiTab::RegisterType() {
    static const bool registered = [] {
        TolvanTabUi::RegisterType();
        NotificationBadge::RegisterType();
        AchievementsUiElement::RegisterType();
        engine::TypeRegistry::Register<AchievementsUiTab>("Tolvan.AchievementsUiTab")
            .Base<TolvanTabUi>()
            .Field("animator", &AchievementsUiTab::animator)
            .Field("iconImage", &AchievementsUiTab::iconImage)
            .FieldWith("achievementTemplate",
                       [](AchievementsUiTab& tab, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(tab.achievementTemplate, json, context);
                       })
            .Field("NotificationBadge", &AchievementsUiTab::NotificationBadge);
        return true;
    }();
    (void)registered;
}

void AchievementsUiTab::Initialize(int32_t index_, engine::SpriteRef icon, Descs achievements, engine::Transform* root,
                                   std::function<void()> onSwitchTab_) {
    index = index_;
    if (iconImage) iconImage->SetSprite(std::move(icon));
    currentAchievements = std::move(achievements);
    achievementsRoot = engine::Handle<engine::Transform>(root);
    onSwitchTab = std::move(onSwitchTab_);
    tabAchievementDescs.clear();
    designDb = GetDesignDb();
    configDesc = designDb != nullptr ? designDb->GetById<AchievementConfigDesc>(AchievementConfigDesc::DescId) : nullptr;
    if (configDesc != nullptr) {
        for (const DescIndex& entry : configDesc->tabs) {
            // With index 2 only entries of tab 2 pass; with -1 all of them do. Entries whose desc
            // cannot be found are left out, so the list holds no null.
            if (index >= 0 && entry.index != index) continue;
            if (auto desc = designDb->GetById<AchievementDesc>(entry.descId)) tabAchievementDescs.push_back(desc);
        }
    }
    if (engine::Toggle* toggle = Toggle.Get()) {
        // The listener holds a handle instead of this, so a toggle that outlives the tab calls
        // into nothing. The state is stored even without a usable animator, and OnEnableUi applies
        // it later.
        toggle->onValueChanged.AddListener([self = engine::Handle<AchievementsUiTab>(this)](bool isOn) {
            AchievementsUiTab* tab = self.Get();
            if (tab == nullptr) return;
            tab->lastState = isOn;
            if (tab->animator && tab->animator->HasParameter(SelectedHash)) tab->animator->SetBool(SelectedHash, isOn);
        });
    }
    UpdateTabNotification();
}

void AchievementsUiTab::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::OnAchievementsUpdated>(this, &AchievementsUiTab::OnAchievementCompleted);
}

void AchievementsUiTab::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::OnAchievementsUpdated>(this, &AchievementsUiTab::OnAchievementCompleted);
}

void AchievementsUiTab::OnEnableUi() {
    if (animator && animator->HasParameter(SelectedHash)) animator->SetBool(SelectedHash, lastState);
}

void AchievementsUiTab::ShowContent() {
    TolvanTabUi::ShowContent();
    const Achievements& model = Game::Achievements();
    // Claimable is tested before completed, so it wins. A completed, B open, C claimable and D
    // open come out as C, B, D, A: the stable sort keeps B ahead of D.
    auto rank = [&model](const std::shared_ptr<const AchievementDesc>& desc) {
        if (model.IsClaimable(*desc)) return 0;
        return model.IsCompleted(desc->id) ? 2 : 1;
    };
    Descs ordered = currentAchievements;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // A spawn still under way from an earlier call would go on adding rows beside the new one.
    spawning.Stop();
    spawning = StartCoroutine(SpawnAchievements(std::move(ordered)));
    if (onSwitchTab) onSwitchTab();
    Game::EventBus().Post<TolvanEvent::OnFirstTimeAchievementsUiOpened>();
}

// Takes the list by value so that the coroutine owns it across its waits; a reference would dangle
// once ShowContent returns.
engine::Routine AchievementsUiTab::SpawnAchievements(Descs ordered) {
    for (const auto& desc : ordered) {
        engine::GameObject* object = achievementsRoot ? achievementTemplate.Instantiate(achievementsRoot.Get()) : nullptr;
        AchievementsUiElement* row = object != nullptr ? object->GetComponent<AchievementsUiElement>() : nullptr;
        if (row != nullptr) {
            SetupAchievement(*row, *desc);
            spawnedAchievements.emplace_back(row);
        }
        // One row a frame: a long list never stalls the frame that opens the tab.
        co_await engine::NextFrame{};
    }
}

void AchievementsUiTab::HideContent() {
    DestroyRows();
    // Without the stop, a half-finished list would go on adding rows to the hidden tab.
    spawning.Stop();
    TolvanTabUi::HideContent();
}

void AchievementsUiTab::DestroyRows() {
    for (const auto& row : spawnedAchievements)
        if (AchievementsUiElement* element = row.Get()) engine::Object::Destroy(element->gameObject());
    spawnedAchievements.clear();
}

void AchievementsUiTab::UpdateTabState() {
    TolvanTabUi::UpdateTabState();
    UpdateTabNotification();
}

void AchievementsUiTab::UpdateTabNotification() {
    const Achievements& model = Game::Achievements();
    // Looks through the configured descs and not the spawned rows, so the result does not depend
    // on the tab being shown; an empty list gives false.
    hasClaimable = std::any_of(tabAchievementDescs.begin(), tabAchievementDescs.end(),
                               [&model](const auto& desc) { return model.IsClaimable(*desc); });
    if (tolvan::NotificationBadge* badge = NotificationBadge.Get(); badge != nullptr && badge->HasExplicitValue())
        badge->SetValue(hasClaimable ? 1 : 0);
}

void AchievementsUiTab::OnAchievementCompleted() {
    const Achievements& model = Game::Achievements();
    for (const auto& handle : spawnedAchievements) {
        AchievementsUiElement* row = handle.Get();
        if (row == nullptr || !model.IsCompleted(row->DescId)) continue;
        const AchievementDesc* next = SuccessorOf(row->DescId, tabAchievementDescs);
        auto current = std::find_if(currentAchievements.begin(), currentAchievements.end(),
                                    [row](const auto& desc) { return desc->id == row->DescId; });
        // The last level of a chain keeps its row, which is drawn again as completed.
        if (next == nullptr) {
            if (current != currentAchievements.end()) SetupAchievement(*row, **current);
            continue;
        }
        // Fetches the shared pointer behind the raw one; the search cannot miss, since next came
        // from this same list.
        const auto nextDesc = *std::find_if(tabAchievementDescs.begin(), tabAchievementDescs.end(),
                                            [next](const auto& desc) { return desc.get() == next; });
        if (current != currentAchievements.end()) *current = nextDesc;
        SetupAchievement(*row, *nextDesc);
    }
    UpdateTabNotification();
}

void AchievementsUiTab::SetupAchievement(AchievementsUiElement& row, const AchievementDesc& desc) {
    const int32_t level = Achievements::GetAchievementLevel(desc);
    // A completed desc at level 2 is set up as 3 of 3; otherwise the level stays 2 and the maximum
    // is worked out from the tab's descs.
    if (Game::Achievements().IsCompleted(desc.id)) {
        row.Setup(desc, level + 1, level + 1);
    } else {
        row.Setup(desc, level, GetAchievementMaxLevel(desc, level));
    }
}

int32_t AchievementsUiTab::GetAchievementMaxLevel(const AchievementDesc& desc, int32_t level) const {
    return Achievements::GetAchievementMaxLevel(desc, level, tabAchievementDescs);
}

}  // namespace tolvan
