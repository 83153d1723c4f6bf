/*
 * Fills a chapter page from a quest desc, ticks its conditions from the server's counters and,
 * once the completion animation ends, sends the claim and has the journal turn the page.
 * SetupActiveChapter or SetupInactiveChapter comes first, because both store questDesc, which
 * later updates and the claim read. The number of condition rows is fixed by the page, so a quest
 * is checked against it before rows are touched.
 */
#include "quests/ui/JournalChapterUi.h"

#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/anim/AnimHashes.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "protocol/QuestClaimRequestModule.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/JournalChapterConditionUi.h"
#include "quests/ui/JournalChapterRewardsUi.h"
#include "quests/ui/JournalUi.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

std::string LocaOf(const Condition* condition) { return condition != nullptr ? condition->conditionLoca : std::string(); }

}  // namespace

void JournalChapterUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        JournalChapterConditionUi::RegisterType();
        JournalChapterRewardsUi::RegisterType();
        engine::TypeRegistry::Register<JournalChapterUi>("Tolvan.JournalChapterUi")
            .Base<BaseUi>()
            .Field("uiConditions", &JournalChapterUi::uiConditions)
            .Field("uiRewards", &JournalChapterUi::uiRewards)
            .Field("pagesParent", &JournalChapterUi::pagesParent)
            .Field("leftPage", &JournalChapterUi::leftPage)
            .Field("rightPage", &JournalChapterUi::rightPage)
            .Field("animator", &JournalChapterUi::animator)
            .Field("chapterHeader", &JournalChapterUi::chapterHeader)
            .Field("chapterSubheader", &JournalChapterUi::chapterSubheader)
            .Field("chapterDoneStamp", &JournalChapterUi::chapterDoneStamp)
            .Method("OnAnimationFinished", &JournalChapterUi::OnAnimationFinished);
        return true;
    }();
    (void)registered;
}

// Keeps the completion animation from playing until StartCompleteAnimation enables it.
void JournalChapterUi::Awake() {
    if (engine::Animator* completion = animator.Get()) completion->SetEnabled(false);
}

// The desc must not be null, as it is dereferenced without a test. The subheader key is built from
// the quest id, not the page number: id 41 gives "journal.subheader.chapter.41".
void JournalChapterUi::Setup(const std::shared_ptr<const QuestDesc>& desc) {
    questDesc = desc;
    if (TolvanText* header = chapterHeader.Get()) header->SetText(Loca::GetExternal(desc->locaName));
    if (TolvanText* subheader = chapterSubheader.Get())
        subheader->SetText(Loca::GetExternal(SubheaderLocaKeyPrefix + std::to_string(desc->id)));
    if (JournalChapterRewardsUi* rewards = uiRewards.Get()) rewards->SetupRewards(*desc);
}

// The counts must be equal: three rows reject a quest with two conditions as well as one with
// four.
bool JournalChapterUi::IsValidChapter(const QuestDesc& desc) const {
    return desc.conditions.size() == uiConditions.size();
}

bool JournalChapterUi::CheckValid(const QuestDesc& desc) const {
    if (IsValidChapter(desc)) return true;
    engine::Debug::LogError(
        "JournalChapterUi: The amount of quest conditions of does not match the amount of quest conditions supported "
        "by the ui prefab: " +
        gameObject()->name());
    return false;
}

void JournalChapterUi::SetupActiveChapter(const std::shared_ptr<const QuestDesc>& desc,
                                          const protocol::QuestModule& quest) {
    Setup(desc);
    if (engine::GameObject* stamp = chapterDoneStamp.Get()) stamp->SetActive(false);
    // On a mismatch the header, subheader and rewards are already filled; just the condition rows
    // stay as they were.
    if (!CheckValid(*desc)) return;
    for (std::size_t i = 0; i < uiConditions.size(); ++i)
        if (JournalChapterConditionUi* row = uiConditions[i].Get()) row->SetText(LocaOf(desc->ConditionAt(static_cast<int>(i))));
    MarkBySubTasks(quest);
}

// No counters are needed here: a chapter that is not the active one is either wholly done or not,
// so each row takes the same flag.
void JournalChapterUi::SetupInactiveChapter(const std::shared_ptr<const QuestDesc>& desc, bool isCompleted) {
    Setup(desc);
    if (engine::GameObject* stamp = chapterDoneStamp.Get()) stamp->SetActive(isCompleted);
    if (!CheckValid(*desc)) return;
    for (std::size_t i = 0; i < uiConditions.size(); ++i) {
        if (JournalChapterConditionUi* row = uiConditions[i].Get()) {
            row->SetText(LocaOf(desc->ConditionAt(static_cast<int>(i))));
            row->MarkCompleted(isCompleted);
        }
    }
}

// The caller must pass the progress of the quest on display; JournalUi compares the ids before
// calling.
void JournalChapterUi::UpdateUi(const protocol::QuestModule& quest) {
    if (questDesc == nullptr || !CheckValid(*questDesc)) return;
    MarkBySubTasks(quest);
}

void JournalChapterUi::MarkBySubTasks(const protocol::QuestModule& quest) {
    for (std::size_t i = 0; i < uiConditions.size(); ++i) {
        JournalChapterConditionUi* row = uiConditions[i].Get();
        if (row == nullptr) continue;
        // The server's list may be shorter than the rows, and a missing counter counts as 0. With
        // progress {5, 2} and targets 5, 3 and 1, the first row is ticked, the second is not (2 <
        // 3), nor is the third (0 < 1).
        const int32_t counter = i < quest.conditionProgress.size() ? quest.conditionProgress[i] : 0;
        row->MarkCompleted(counter >= TargetCountOf(questDesc->ConditionAt(static_cast<int>(i))));
    }
}

void JournalChapterUi::StartCompleteAnimation() {
    engine::Animator* completion = animator.Get();
    if (completion == nullptr) return;
    // Awake left the animator disabled, so it is enabled before the trigger is set.
    completion->SetEnabled(true);
    completion->SetTrigger(AnimHashes::Completed);
}

void JournalChapterUi::OnAnimationFinished() {
    if (questDesc == nullptr) return;
    // The claim goes out before the journal is looked up, so it is sent even when no journal
    // window is cached.
    ModuleSender::SendToServer(protocol::QuestClaimRequestModule(questDesc->id));
    UiManager* ui = Game::UI().Get();
    JournalUi* journal = ui != nullptr ? ui->FindCachedUiElement<JournalUi>() : nullptr;
    if (journal == nullptr) return;
    // Starts the waiting time that JournalUi::CanCloseUi measures before it lets the window close
    // without an answer.
    journal->claimSentAt = engine::Time::realtimeSinceStartup();
    journal->GoToPage(journal->GetDisplayedPageIndex() + 1, journal->newChapterpageTurnSpeed);
}

}  // namespace tolvan
