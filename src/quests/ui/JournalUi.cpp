#include "quests/ui/JournalUi.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/QuestClaimRequestModule.h"
#include "quests/Journal.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

std::shared_ptr<QuestDesc> FindQuest(int32_t descId) {
    DesignDB* design = BaseUi::GetDesignDb();
    return design != nullptr ? design->GetById<QuestDesc>(descId) : nullptr;
}

}  // namespace

void JournalUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<JournalUi>("Tolvan.JournalUi")
            .Base<BaseWindow>()
            .Field("allowPaginationForIncompletePages", &JournalUi::allowPaginationForIncompletePages)
            .Field("pageTurnSpeed", &JournalUi::pageTurnSpeed)
            .Field("newChapterpageTurnSpeed", &JournalUi::newChapterpageTurnSpeed)
            .Field("closeButton", &JournalUi::closeButton)
            .Field("pageLeftButton", &JournalUi::pageLeftButton)
            .Field("pageRightButton", &JournalUi::pageRightButton)
            .Field("chapterRootTransform", &JournalUi::chapterRootTransform)
            .Field("chapterHeader", &JournalUi::chapterHeader)
            .Field("chapterSubheader", &JournalUi::chapterSubheader)
            .Field("chapterConditions", &JournalUi::chapterConditions)
            .Field("chapterDoneStamp", &JournalUi::chapterDoneStamp);
        return true;
    }();
    (void)registered;
}

void JournalUi::OnCreate() {
    BaseWindow::OnCreate();
    const engine::Handle<JournalUi> self(this);
    if (TolvanButton* close = closeButton.Get()) close->AddListener([self] {
        if (JournalUi* window = self.Get()) window->TryClose();
    });
}

void JournalUi::OnSubscribe() {
    BaseWindow::OnSubscribe();
    const engine::Handle<JournalUi> self(this);
    journalChanged = EventSubscription::Listen<TolvanEvent::OnJournalQuestsUpdate>(Game::EventBus(), [self] {
        JournalUi* window = self.Get();
        if (window != nullptr && window->IsShown) window->Setup();
    });
}

void JournalUi::OnUnsubscribe() {
    journalChanged.Reset();
    BaseWindow::OnUnsubscribe();
}

void JournalUi::TryClose() {
    if (CanCloseUi()) Close();
}

void JournalUi::Open() {
    BaseWindow::Open();
    Setup();
}

std::optional<protocol::QuestModule> JournalUi::GetActiveQuest() const { return Game::Journal().ChapterQuest; }

bool JournalUi::IsActiveChapterComplete() const {
    const std::optional<protocol::QuestModule> quest = GetActiveQuest();
    if (!quest) return false;
    const auto desc = FindQuest(quest->descId);
    return desc != nullptr && desc->AllConditionsMet(quest->conditionProgress);
}

bool JournalUi::CanCloseUi() const { return !isTurningPage && !IsActiveChapterComplete(); }

void JournalUi::Setup() {
    const std::optional<protocol::QuestModule> quest = GetActiveQuest();
    if (!quest) {
        // The last chapter the journal lists as done stands for the chain read so far.
        const std::vector<int32_t>& done = Game::Journal().CompletedQuests;
        if (!done.empty()) {
            DisplayInactiveChapter(done.back(), true);
        } else {
            displayedQuestDesc = 0;
            ShowChapter(QuestDesc{}, nullptr, false);
        }
        return;
    }
    DisplayActiveChapter(*quest);
    if (IsActiveChapterComplete()) ClaimChapter(quest->descId);
}

void JournalUi::DisplayActiveChapter(const protocol::QuestModule& quest) {
    const auto desc = FindQuest(quest.descId);
    if (desc == nullptr) {
        engine::Debug::LogError("JournalUi: Could not call SetupActiveChapter because there is no displayedChapter");
        return;
    }
    displayedQuestDesc = quest.descId;
    ShowChapter(*desc, &quest, false);
}

void JournalUi::DisplayInactiveChapter(int32_t questDescId, bool isCompleted) {
    const auto desc = FindQuest(questDescId);
    if (desc == nullptr) {
        engine::Debug::LogError("JournalUi: Could not DisplayInactiveChapter because there is no displayedChapter");
        return;
    }
    displayedQuestDesc = questDescId;
    ShowChapter(*desc, nullptr, isCompleted);
}

void JournalUi::ShowChapter(const QuestDesc& desc, const protocol::QuestModule* progress, bool isCompleted) {
    const bool any = desc.id > 0;
    if (TolvanText* header = chapterHeader.Get()) header->SetText(any ? Loca::GetExternal(desc.locaName) : std::string());
    if (TolvanText* subheader = chapterSubheader.Get()) {
        subheader->SetText(any ? Loca::GetExternal(SubheaderLocaKeyPrefix + std::to_string(desc.id))
                               : Loca::GetExternal("journal.empty"));
    }
    if (engine::GameObject* stamp = chapterDoneStamp.Get()) stamp->SetActive(any && progress == nullptr && isCompleted);
    std::string lines;
    for (std::size_t i = 0; i < desc.conditions.size(); ++i) {
        const QuestConditionDesc& condition = desc.conditions[i];
        const bool done = progress != nullptr
                              ? i < progress->conditionProgress.size() &&
                                    progress->conditionProgress[i] >= condition.targetCount
                              : isCompleted;
        if (!lines.empty()) lines += '\n';
        lines += (done ? "[x] " : "[ ] ") + Loca::GetExternal(condition.conditionLoca);
    }
    if (TolvanText* conditions = chapterConditions.Get()) conditions->SetText(lines);
    UpdatePagination();
}

void JournalUi::UpdatePagination() {
    // Turning to other chapters needs the chain's order, which this client's data does not
    // hold; the arrows stay hidden.
    if (TolvanButton* left = pageLeftButton.Get()) left->gameObject()->SetActive(false);
    if (TolvanButton* right = pageRightButton.Get()) right->gameObject()->SetActive(false);
}

void JournalUi::RequestCompleteChapter() {
    if (isTurningPage) {
        HasRequestToCompleteChapter = true;
        return;
    }
    if (IsShown) {
        Setup();
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) ui->EnqueueUiElement<JournalUi>([](JournalUi&) {});
}

void JournalUi::ClaimChapter(int32_t questDescId) {
    // One claim per chapter; the server's next journal update replaces the chapter.
    if (claimedQuestDesc == questDescId) return;
    claimedQuestDesc = questDescId;
    ModuleSender::SendToServer(protocol::QuestClaimRequestModule(questDescId));
}

}  // namespace tolvan
