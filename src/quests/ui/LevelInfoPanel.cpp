/*
 * Opens the single location panel, fills it from design records and the server's quest entry, and
 * keeps its countdown current. CreateAndOpen starts the slide-in and hands over to
 * SetSceneGroupDesc, which looks up the location and passes on to SetPreviewDescIds and
 * UpdateQuestProgress. UpdateQuestProgress settles alreadyCompleted before it calls
 * UpdateQuestTimer, because the wording of the timer depends on that flag. From then on Update
 * drives the timer while the panel is shown, and questTimeLeft keeps the last text so that an
 * unforced refresh can skip an unchanged one.
 */
#include "quests/ui/LevelInfoPanel.h"

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "quests/Quest.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestUtils.h"
#include "ui/hud/MapQuestHUDButton.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/records/ItemDesc.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

// The function-local static runs the lambda on the first call only, so later calls do nothing. The
// strings are the names the fields are registered under; renaming a member does not change them.
void LevelInfoPanel::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<LevelInfoPanel>("Tolvan.LevelInfoPanel")
            .Base<BaseWindow>()
            .Field("headerText", &LevelInfoPanel::headerText)
            .Field("closeButton", &LevelInfoPanel::closeButton)
            .Field("availableResourcesList", &LevelInfoPanel::availableResourcesList)
            .Field("questText", &LevelInfoPanel::questText)
            .Field("questProgressText", &LevelInfoPanel::questProgressText)
            .Field("questIcon", &LevelInfoPanel::questIcon)
            .Field("questTimerText", &LevelInfoPanel::questTimerText);
        return true;
    }();
    (void)registered;
}

void LevelInfoPanel::OnCreate() {
    BaseWindow::OnCreate();
    const engine::Handle<LevelInfoPanel> self(this);
    // The listener keeps a handle and resolves it at the click, so a click after the panel is gone
    // does nothing.
    if (TolvanButton* close = closeButton.Get()) close->AddListener([self] {
        if (LevelInfoPanel* panel = self.Get()) panel->Close();
    });
}

LevelInfoPanel* LevelInfoPanel::CreateAndOpen(bool playCompletedAnimation, bool showCloseButton, int32_t sceneGroupDescId,
                                              const protocol::MapQuestEntryModule* quest,
                                              const MapQuestSlotDesc* mapSlotDesc, LevelInfoLocation location) {
    UiManager* ui = Game::UI().Get();
    LevelInfoPanel* panel = ui != nullptr ? ui->OpenElement<LevelInfoPanel>() : nullptr;
    if (panel == nullptr) return nullptr;
    // The animator is optional; without one the panel is still filled, just not slid in. The
    // location picks nothing but the trigger.
    if (auto* animator = panel->GetComponent<engine::Animator>())
        animator->Play(location == LevelInfoLocation::Left ? TriggerShowLeft : TriggerShowRight);
    panel->SetSceneGroupDesc(quest, sceneGroupDescId, showCloseButton, playCompletedAnimation, mapSlotDesc);
    DesignDB* design = GetDesignDb();
    panel->shownSceneGroup = design != nullptr ? design->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    return panel;
}

// A panel that is already closing is left alone, so Close is not called a second time on it.
void LevelInfoPanel::CloseIfOpen() {
    UiManager* ui = Game::UI().Get();
    LevelInfoPanel* panel = ui != nullptr ? ui->FindCachedUiElement<LevelInfoPanel>() : nullptr;
    if (panel != nullptr && panel->IsShown && !panel->IsClosing) panel->Close();
}

void LevelInfoPanel::SetSceneGroupDesc(const protocol::MapQuestEntryModule* quest, int32_t sceneGroupDescId,
                                       bool showCloseButton, bool playCompletedAnimation,
                                       const MapQuestSlotDesc* dailySlotDesc) {
    DesignDB* design = GetDesignDb();
    const auto group = design != nullptr ? design->GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    // An unknown location is logged and left before any widget is touched, so the header, goods,
    // quest and close button keep what they had.
    if (group == nullptr) {
        engine::Debug::LogError("Trying to show level info panel for sceneGroupDescId " +
                                std::to_string(sceneGroupDescId) + ", but no desc found.");
        return;
    }
    if (TolvanText* header = headerText.Get()) header->SetText(Loca::GetExternal(group->locaName));
    SetPreviewDescIds(group->itemPreviews);
    UpdateQuestProgress(quest, playCompletedAnimation, dailySlotDesc);
    if (TolvanButton* close = closeButton.Get()) close->gameObject()->SetActive(showCloseButton);
}

// Writes one localized name per known item. The text is set even when no line came out, which
// clears the goods of an earlier opening. An id without an ItemDesc is logged and skipped: of
// three ids with the second unknown, two lines remain.
void LevelInfoPanel::SetPreviewDescIds(const std::vector<int32_t>& descIds) {
    DesignDB* design = GetDesignDb();
    std::string lines;
    for (const int32_t id : descIds) {
        const auto item = design != nullptr ? design->GetById<ItemDesc>(id) : nullptr;
        if (item == nullptr) {
            engine::Debug::LogError("Trying to display preview for descId '" + std::to_string(id) +
                                    "' but this is no valid ItemDesc");
            continue;
        }
        // The break goes in front of each line but the first, so a skipped id leaves no blank line
        // and none trails at the end.
        if (!lines.empty()) lines += '\n';
        lines += Loca::GetExternal(item->locaName);
    }
    if (TolvanText* list = availableResourcesList.Get()) list->SetText(lines);
}

// Shows the quest's first condition only. The text is that condition's own wording, else the
// quest's name, else empty. Without a quest, or with one whose desc is unknown, the text, progress
// and icon are all cleared. With 2 in the first progress slot and a target of 5 the progress reads
// "2/5"; an empty progress list counts as 0.
void LevelInfoPanel::UpdateQuestProgress(const protocol::MapQuestEntryModule* quest, bool playCompletedAnimation,
                                         const MapQuestSlotDesc* /*mapSlotDesc*/) {
    DesignDB* design = GetDesignDb();
    const auto desc = quest != nullptr && design != nullptr ? design->GetById<QuestDesc>(quest->descId) : nullptr;
    const Condition* first = desc != nullptr ? desc->ConditionAt(0) : nullptr;
    if (TolvanText* text = questText.Get()) {
        text->SetText(first != nullptr && !first->conditionLoca.empty() ? Loca::GetExternal(first->conditionLoca)
                      : desc != nullptr                                 ? Loca::GetExternal(desc->locaName)
                                                                        : std::string());
    }
    if (TolvanText* progress = questProgressText.Get()) {
        const int32_t done = quest != nullptr && !quest->conditionProgress.empty() ? quest->conditionProgress.front() : 0;
        progress->SetText(first != nullptr ? std::to_string(done) + "/" + std::to_string(TargetCountOf(first))
                                           : std::string());
    }
    if (engine::Image* icon = questIcon.Get()) {
        icon->SetSprite(desc != nullptr ? QuestUtils::GetQuestObjectiveIcon(*desc, QuestUtils::Objective::HarvestableObject)
                                        : nullptr);
    }
    // A desc is found only for a non-null quest, so the check on desc also covers the access to
    // quest here.
    const bool met = desc != nullptr && Quest::AreAllConditionsMet(*desc, quest->conditionProgress);
    UiManager* ui = Game::UI().Get();
    // The map button's checkmark follows the same flag as the panel's animation, and is switched
    // off again by a fill without it.
    if (MapQuestHUDButton* button = ui != nullptr ? ui->Catalogue().MapQuestHudButton.NonCreateInstance().Get() : nullptr) {
        if (button->checkmark) button->checkmark->SetActive(playCompletedAnimation);
    }
    // A quest that is met but still has its completion to play is not yet "already completed"; the
    // two animator flags are therefore never both true.
    alreadyCompleted = !playCompletedAnimation && met;
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->SetBool(TriggerCompleted, playCompletedAnimation);
        animator->SetBool(TriggerAlreadyCompleted, alreadyCompleted);
    }
    // Forced, because the wording may have switched with alreadyCompleted while the time left
    // still reads the same. It has to come after that flag is set.
    UpdateQuestTimer(true);
}

void LevelInfoPanel::UpdateQuestTimer(bool force) {
    // Integer division drops the part below a second: 61999 becomes 61000. Updates within the same
    // second thus give the same text and end at the comparison below.
    const int64_t wholeSeconds = ServerTime::GetMilisecondsToMidnightInMillis() / 1000 * 1000;
    const std::string left = TimeFormatter::FormatTimeString(wholeSeconds, true);
    if (left == questTimeLeft && !force) return;
    questTimeLeft = left;
    if (TolvanText* timer = questTimerText.Get()) {
        timer->SetText(LocalizableString(alreadyCompleted ? "levelinfo.dailyquest.nextIn" : "levelinfo.dailyquest.timeLeft",
                                         "timeLeft", left, false)
                           .ToString());
    }
}

void LevelInfoPanel::Update() {
    BaseWindow::Update();
    if (IsShown) UpdateQuestTimer(false);
}

}  // namespace tolvan
