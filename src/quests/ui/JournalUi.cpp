/*
 * Runs the journal window: it picks the chapter to show, creates its page from the prefab named by
 * the quest, and turns between pages. A turn starts in GoToPage, swaps the chapters a few frames
 * later in a delayed action, and ends in OnTurnPageFinished. Between those points isTurningPage
 * hides the page buttons, blocks TryClose and holds back progress updates. A completed active
 * chapter also hides the buttons and blocks closing, until its claim is answered or has waited
 * long enough; the chapter page records the time of that claim in claimSentAt.
 */
#include "quests/ui/JournalUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "quests/Journal.h"
#include "quests/Quest.h"
#include "quests/records/QuestChainDesc.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/JournalChapterUi.h"
#include "quests/ui/TurnPageVfx.h"
#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "world/desc/DesignDBConstants.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

std::shared_ptr<const QuestDesc> FindQuest(int32_t descId) {
    DesignDB* design = BaseUi::GetDesignDb();
    return design != nullptr ? design->GetById<QuestDesc>(descId) : nullptr;
}

}  // namespace

void JournalUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        JournalChapterUi::RegisterType();
        TurnPageVfx::RegisterType();
        engine::TypeRegistry::Register<JournalUi>("Tolvan.JournalUi")
            .Base<BaseWindow>()
            .Field("allowPaginationForIncompletePages", &JournalUi::allowPaginationForIncompletePages)
            .Field("pageTurnSpeed", &JournalUi::pageTurnSpeed)
            .Field("newChapterpageTurnSpeed", &JournalUi::newChapterpageTurnSpeed)
            .Field("closeButton", &JournalUi::closeButton)
            .Field("pageLeftButton", &JournalUi::pageLeftButton)
            .Field("pageRightButton", &JournalUi::pageRightButton)
            .Field("chapterRootTransform", &JournalUi::chapterRootTransform)
            .Field("turnPageVfx", &JournalUi::turnPageVfx)
            .Method("OnTurnPageFinished", &JournalUi::OnTurnPageFinished)
            .Method("OnCompletedChapterAnimationFinished", &JournalUi::OnCompletedChapterAnimationFinished);
        return true;
    }();
    (void)registered;
}

void JournalUi::OnCreate() {
    BaseWindow::OnCreate();
    DesignDB* design = GetDesignDb();
    // The chain gives the page order: a page index is a position in its quests. When it is null,
    // the methods below treat the journal as having zero chapters.
    currentJournalQuestChainDesc =
        design != nullptr ? design->GetById<QuestChainDesc>(DesignDBConstants::JournalQuestChainDescId) : nullptr;
    // The listeners keep a handle instead of this and resolve it at each click, so a click
    // arriving after the window is gone does nothing.
    const engine::Handle<JournalUi> self(this);
    if (TolvanButton* close = closeButton.Get())
        close->AddListener([self] {
            if (JournalUi* window = self.Get()) window->TryClose();
        });
    if (TolvanButton* left = pageLeftButton.Get())
        left->AddListener([self] {
            if (JournalUi* window = self.Get())
                window->GoToPage(window->GetDisplayedPageIndex() - 1, window->pageTurnSpeed);
        });
    if (TolvanButton* right = pageRightButton.Get())
        right->AddListener([self] {
            if (JournalUi* window = self.Get())
                window->GoToPage(window->GetDisplayedPageIndex() + 1, window->pageTurnSpeed);
        });
}

void JournalUi::OnSubscribe() {
    BaseWindow::OnSubscribe();
    const engine::Handle<JournalUi> self(this);
    journalChanged = EventSubscription::Listen<TolvanEvent::OnJournalQuestsUpdate>(Game::EventBus(), [self] {
        if (JournalUi* window = self.Get()) window->OnJournalChanged();
    });
}

void JournalUi::OnUnsubscribe() {
    journalChanged.Reset();
    BaseWindow::OnUnsubscribe();
}

// The displayed chapter follows the server's progress; a turn in progress shows it at its end.
void JournalUi::OnJournalChanged() {
    if (!IsShown || isTurningPage) return;
    const std::optional<protocol::QuestModule> quest = GetActiveQuest();
    JournalChapterUi* chapter = displayedChapter.Get();
    // The player may be reading another page than the active chapter, and the new counters must
    // not tick that page's rows. The page buttons are refreshed either way, since progress can
    // complete the active chapter and so hide them.
    if (quest && chapter != nullptr && displayedQuestDesc != nullptr && displayedQuestDesc->id == quest->descId)
        chapter->UpdateUi(*quest);
    UpdatePagination();
}

// The close button comes through here and respects CanCloseUi; RequestCompleteChapter calls Close
// directly.
void JournalUi::TryClose() {
    if (CanCloseUi()) Close();
}

void JournalUi::Open() {
    BaseWindow::Open();
    Setup();
}

std::optional<protocol::QuestModule> JournalUi::GetActiveQuest() const { return Game::Journal().activeQuestModule; }

bool JournalUi::IsListedCompleted(int32_t descId) const {
    return Game::Journal().IsJournalQuestCompleted(descId);
}

bool JournalUi::IsActiveChapterComplete() const {
    const std::optional<protocol::QuestModule> quest = GetActiveQuest();
    if (!quest) return false;
    const auto desc = FindQuest(quest->descId);
    return desc != nullptr && Quest::AreAllConditionsMet(*desc, quest->conditionProgress);
}

// A complete active chapter keeps the window open so that its animation can finish and send the
// claim. A negative claimSentAt means no claim was sent, so closing stays blocked. After a claim
// at second 40, closing is possible from 40 plus ClaimAnswerTimeoutSeconds, or sooner if the
// active quest is gone or replaced by an incomplete one.
bool JournalUi::CanCloseUi() const {
    if (isTurningPage) return false;
    if (!IsActiveChapterComplete()) return true;
    return claimSentAt >= 0.0f && engine::Time::realtimeSinceStartup() - claimSentAt >= ClaimAnswerTimeoutSeconds;
}

std::shared_ptr<const QuestDesc> JournalUi::ChapterAt(int pageIndex) const {
    if (currentJournalQuestChainDesc == nullptr || !IsValidPageIndex(pageIndex)) return nullptr;
    return FindQuest(currentJournalQuestChainDesc->quests[static_cast<std::size_t>(pageIndex)]);
}

void JournalUi::Setup() {
    // Each opening starts with no claim pending, so a time left from an earlier opening cannot
    // satisfy the timeout in CanCloseUi.
    claimSentAt = -1.0f;
    const std::size_t chapters =
        currentJournalQuestChainDesc != nullptr ? currentJournalQuestChainDesc->quests.size() : 0;
    // A completed last quest means the whole chain is done, and the journal opens on its last page
    // as a finished chapter. The count is tested first because back() needs a non-empty list.
    if (chapters > 0 && IsListedCompleted(currentJournalQuestChainDesc->quests.back())) {
        DisplayInactiveChapter(ChapterAt(static_cast<int>(chapters) - 1), true);
        return;
    }
    const std::optional<protocol::QuestModule> quest = GetActiveQuest();
    if (!quest) {
        engine::Debug::LogError(
            "JournalUi: There is no active quest to display, displaying first quest in the chain as fallback...");
        if (chapters > 0)
            DisplayInactiveChapter(ChapterAt(0), IsListedCompleted(currentJournalQuestChainDesc->quests[0]));
        return;
    }
    DisplayActiveChapter(*quest);
    // This check is what begins the completion sequence: the animation's end sends the claim and
    // turns the page. RequestCompleteChapter relies on it by opening the window anew.
    if (IsActiveChapterComplete())
        if (JournalChapterUi* chapter = displayedChapter.Get()) chapter->StartCompleteAnimation();
}

void JournalUi::ClearDisplayedChapter() {
    if (JournalChapterUi* chapter = displayedChapter.Get()) engine::Object::Destroy(chapter->gameObject());
    displayedChapter = {};
}

// Builds the page for displayedQuestDesc, so callers set that field first. Returns null when there
// is no quest, no prefab name or no UI manager.
JournalChapterUi* JournalUi::CreateChapter() {
    if (displayedQuestDesc == nullptr) return nullptr;
    if (displayedQuestDesc->chapterUi.empty()) {
        engine::Debug::LogError(
            "JournalUi: Could not display the active chapter because the chapterUi prefab of the questDesc is null: " +
            displayedQuestDesc->descName());
        return nullptr;
    }
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->CreateChild<JournalChapterUi>(displayedQuestDesc->chapterUi, chapterRootTransform.Get())
                         : nullptr;
}

void JournalUi::DisplayActiveChapter(const protocol::QuestModule& quest) {
    // The old page is destroyed before displayedQuestDesc changes; a page turn that still needs it
    // empties displayedChapter beforehand.
    ClearDisplayedChapter();
    displayedQuestDesc = FindQuest(quest.descId);
    JournalChapterUi* chapter = CreateChapter();
    displayedChapter = engine::Handle<JournalChapterUi>(chapter);
    if (chapter == nullptr) {
        engine::Debug::LogError("JournalUi: Could not call SetupActiveChapter because there is no displayedChapter");
        return;
    }
    chapter->SetupActiveChapter(displayedQuestDesc, quest);
    UpdatePagination();
}

void JournalUi::DisplayInactiveChapter(const std::shared_ptr<const QuestDesc>& questDesc, bool isCompleted) {
    ClearDisplayedChapter();
    displayedQuestDesc = questDesc;
    JournalChapterUi* chapter = CreateChapter();
    displayedChapter = engine::Handle<JournalChapterUi>(chapter);
    // This also covers a null questDesc, for which CreateChapter returns null, so
    // SetupInactiveChapter never receives one from here.
    if (chapter == nullptr) {
        engine::Debug::LogError("JournalUi: Could not DisplayInactiveChapter because there is no displayedChapter");
        return;
    }
    chapter->SetupInactiveChapter(questDesc, isCompleted);
    UpdatePagination();
}

void JournalUi::DisplayChapter(int32_t descId) {
    const std::optional<protocol::QuestModule> quest = GetActiveQuest();
    // The active quest is read at the time of display, so a server answer that arrived since the
    // turn began is taken into account.
    if (quest && quest->descId == descId) return DisplayActiveChapter(*quest);
    const auto desc = FindQuest(descId);
    const auto last = GetLastActiveQuestDesc();
    // Completion is judged by position in the chain. With quests {10, 11, 12} and 11 active, 10
    // counts as completed (0 <= 1) and 12 does not (2 <= 1 fails); 11 itself took the branch
    // above. With no active quest the last page is the limit, so the whole chain counts as
    // completed.
    DisplayInactiveChapter(desc, GetPageIndex(desc.get()) <= GetPageIndex(last.get()));
}

std::shared_ptr<const QuestDesc> JournalUi::GetLastActiveQuestDesc() const {
    if (const std::optional<protocol::QuestModule> quest = GetActiveQuest()) return FindQuest(quest->descId);
    if (currentJournalQuestChainDesc == nullptr || currentJournalQuestChainDesc->quests.empty()) return nullptr;
    return FindQuest(currentJournalQuestChainDesc->quests.back());
}

// Gives -1 for a null quest, a missing chain or a quest outside the chain. If an id were listed
// twice, its first position would be returned.
int JournalUi::GetPageIndex(const QuestDesc* questDesc) const {
    if (questDesc == nullptr || currentJournalQuestChainDesc == nullptr) return -1;
    const std::vector<int32_t>& quests = currentJournalQuestChainDesc->quests;
    const auto at = std::find(quests.begin(), quests.end(), questDesc->id);
    return at != quests.end() ? static_cast<int>(at - quests.begin()) : -1;
}

int JournalUi::GetDisplayedPageIndex() const { return GetPageIndex(displayedQuestDesc.get()); }

// The sign is tested before the cast to an unsigned type. Without a chain the count is 0 and no
// index is valid.
bool JournalUi::IsValidPageIndex(int pageIndex) const {
    const std::size_t chapters =
        currentJournalQuestChainDesc != nullptr ? currentJournalQuestChainDesc->quests.size() : 0;
    return pageIndex >= 0 && static_cast<std::size_t>(pageIndex) < chapters;
}

void JournalUi::UpdatePagination() {
    // While the active chapter is complete the buttons stay hidden even on other pages, leaving
    // the next turn to the completion sequence.
    const bool allowed = !isTurningPage && !IsActiveChapterComplete();
    const int page = GetDisplayedPageIndex();
    const std::size_t chapters =
        currentJournalQuestChainDesc != nullptr ? currentJournalQuestChainDesc->quests.size() : 0;
    const auto last = GetLastActiveQuestDesc();
    // With five chapters and the active one at index 2, page 1 offers a next page (1 < 2) but page
    // 2 does not. If allowPaginationForIncompletePages is set, page 2 does too (3 < 5), and just
    // the last page has none.
    const bool next = allowPaginationForIncompletePages ? static_cast<std::size_t>(page + 1) < chapters
                                                        : page < GetPageIndex(last.get());
    if (TolvanButton* left = pageLeftButton.Get()) left->gameObject()->SetActive(allowed && page - 1 >= 0);
    if (TolvanButton* right = pageRightButton.Get()) right->gameObject()->SetActive(allowed && next);
}

// Out-of-range requests are logged and dropped before any state changes: with five chapters, 0 to
// 4 pass while -1 and 5 are refused. The delayed action in GoToPageAnimated indexes the chain on
// the strength of this check.
void JournalUi::GoToPage(int pageIndex, float animationSpeed) {
    if (!IsValidPageIndex(pageIndex)) {
        engine::Debug::LogError("JournalUi: Could not go to the next page as it is out of bounds. Chapter index: " +
                                std::to_string(pageIndex));
        return;
    }
    GoToPageAnimated(pageIndex, animationSpeed);
}

void JournalUi::GoToPageAnimated(int pageIndex, float animationSpeed) {
    // Set before UpdatePagination, which reads it to hide both buttons for the length of the turn.
    isTurningPage = true;
    UpdatePagination();
    // Must be worked out now, while the displayed quest is still the old one; the delayed action
    // replaces it and reuses this value.
    const bool forward = pageIndex >= GetDisplayedPageIndex();
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        animator->SetFloat(TurnSpeedParameter, animationSpeed);
        animator->SetTrigger(forward ? AnimHashes::TriggerNextPage : AnimHashes::TriggerPreviousPage);
    }
    if (IUiSounds* sounds = IUiSounds::Reach("JournalUi")) sounds->PlayPaperPageTurn();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<JournalUi> self(this);
    ui->AddFrameDelayedAction(
        [self, pageIndex, forward] {
            JournalUi* window = self.Get();
            if (window == nullptr || window->currentJournalQuestChainDesc == nullptr) return;
            // Emptying the handle below makes ClearDisplayedChapter, reached through
            // DisplayChapter, find nothing to destroy. The old page is therefore destroyed by hand
            // at the end, after SetupPageTurn has received both pages.
            JournalChapterUi* old = window->displayedChapter.Get();
            // The old chapter must outlive the display of the new one: its pages go to the effect.
            window->displayedChapter = {};
            window->DisplayChapter(window->currentJournalQuestChainDesc->quests[static_cast<std::size_t>(pageIndex)]);
            if (TurnPageVfx* effect = window->turnPageVfx.Get())
                effect->SetupPageTurn(old, window->displayedChapter.Get(), forward);
            if (old != nullptr) engine::Object::Destroy(old->gameObject());
        },
        TurnSetupDelayFrames, true);
}

void JournalUi::OnTurnPageFinished() {
    if (TurnPageVfx* effect = turnPageVfx.Get()) effect->OnPageTurnFinished();
    // Cleared before the two calls below: UpdatePagination would otherwise keep the buttons
    // hidden, and RequestCompleteChapter would postpone itself again.
    isTurningPage = false;
    UpdatePagination();
    if (!HasRequestToCompleteChapter) return;
    // Reset before the call so that a postponed request is carried out once.
    HasRequestToCompleteChapter = false;
    RequestCompleteChapter();
}

// Turns the page and nothing more; the claim is sent by JournalChapterUi::OnAnimationFinished.
void JournalUi::OnCompletedChapterAnimationFinished() {
    GoToPage(GetDisplayedPageIndex() + 1, newChapterpageTurnSpeed);
}

// Restarts the window so that Setup finds the completed chapter and plays its animation. During a
// turn the request is just remembered, and OnTurnPageFinished repeats it.
void JournalUi::RequestCompleteChapter() {
    if (isTurningPage) {
        HasRequestToCompleteChapter = true;
        return;
    }
    // Closes without asking CanCloseUi, which would refuse while the active chapter is complete
    // and no claim has been sent.
    if (IsShown) Close();
    UiManager* ui = Game::UI().Get();
    // The callback has nothing to pass on, because Setup reads the active quest itself when the
    // window opens.
    if (ui != nullptr) ui->EnqueueUiElement<JournalUi>([](JournalUi&) {});
}

}  // namespace tolvan
