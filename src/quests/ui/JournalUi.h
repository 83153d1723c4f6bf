#pragma once

// The journal: a book that tells one chain of story quests as chapters, one double page
// each. The chapter in progress shows its conditions with checkmarks; earlier chapters show
// as done, later ones as not yet done. Two arrows leaf through the chapters with a
// page-curl. A chapter whose conditions are all met plays its completion, is claimed from
// the server and turns to the next chapter; until then the journal cannot be closed.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "protocol/QuestModule.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class JournalChapterUi;
class QuestChainDesc;
class QuestDesc;
class TolvanButton;
class TurnPageVfx;

class JournalUi : public BaseWindow {
public:
    static constexpr const char* TurnSpeedParameter = "TurnSpeed";
    // The delay before the turned-to chapter is built, so the turn's first frame shows the
    // old pages.
    static constexpr int TurnSetupDelayFrames = 2;
    // A claim the server never answers must not keep the player in the journal for good.
    static constexpr float ClaimAnswerTimeoutSeconds = 10.0f;

    // Set in the template.
    bool allowPaginationForIncompletePages = false;
    float pageTurnSpeed = 1.0f;
    float newChapterpageTurnSpeed = 0.5f;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> pageLeftButton;
    engine::Handle<TolvanButton> pageRightButton;
    engine::Handle<engine::Transform> chapterRootTransform;
    engine::Handle<TurnPageVfx> turnPageVfx;

    bool HasRequestToCompleteChapter = false;
    bool isTurningPage = false;
    std::shared_ptr<const QuestDesc> displayedQuestDesc;
    engine::Handle<JournalChapterUi> displayedChapter;
    std::shared_ptr<const QuestChainDesc> currentJournalQuestChainDesc;
    // When the displayed chapter's claim went out (real seconds); below 0 while none did.
    float claimSentAt = -1.0f;

    // Registers "Tolvan.JournalUi" and its chapter parts (once).
    static void RegisterType();

    void Open() override;
    void Setup();
    void DisplayActiveChapter(const protocol::QuestModule& quest);
    void DisplayInactiveChapter(const std::shared_ptr<const QuestDesc>& questDesc, bool isCompleted);
    void DisplayChapter(int32_t descId);
    void ClearDisplayedChapter();
    JournalChapterUi* CreateChapter();
    void UpdatePagination();
    void GoToPage(int pageIndex, float animationSpeed);
    void GoToPageAnimated(int pageIndex, float animationSpeed);
    bool IsValidPageIndex(int pageIndex) const;
    // The quest's position in the chain; -1 when absent.
    int GetPageIndex(const QuestDesc* questDesc) const;
    int GetDisplayedPageIndex() const;
    // The journal's chapter quest in progress, or none.
    std::optional<protocol::QuestModule> GetActiveQuest() const;
    // The active chapter's desc, or the chain's last quest when none is active.
    std::shared_ptr<const QuestDesc> GetLastActiveQuestDesc() const;
    bool CanCloseUi() const;
    // Called by the journal when its chapter quest has all its conditions met.
    void RequestCompleteChapter();
    // The ends of the turn and of the completion animations.
    void OnTurnPageFinished();
    void OnCompletedChapterAnimationFinished();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    bool IsActiveChapterComplete() const;
    bool IsListedCompleted(int32_t descId) const;
    std::shared_ptr<const QuestDesc> ChapterAt(int pageIndex) const;
    void OnJournalChanged();
    void TryClose();

    EventSubscription journalChanged;
};

}  // namespace tolvan
