#pragma once

// The journal: a book that tells the story quests as chapters. The chapter in progress shows
// its conditions with checkmarks; a chapter whose conditions are all met is claimed from the
// server, and the journal then waits for the server's next journal update, which brings the
// next chapter. Until then it cannot be closed.

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/QuestModule.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class QuestDesc;
class TolvanButton;
class TolvanText;

class JournalUi : public BaseWindow {
public:
    static constexpr const char* SubheaderLocaKeyPrefix = "journal.subheader.chapter.";

    // Set in the template.
    bool allowPaginationForIncompletePages = false;
    float pageTurnSpeed = 1.0f;
    float newChapterpageTurnSpeed = 0.5f;
    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> pageLeftButton;
    engine::Handle<TolvanButton> pageRightButton;
    engine::Handle<engine::Transform> chapterRootTransform;
    // The displayed chapter's parts.
    engine::Handle<TolvanText> chapterHeader;
    engine::Handle<TolvanText> chapterSubheader;
    engine::Handle<TolvanText> chapterConditions;
    engine::Handle<engine::GameObject> chapterDoneStamp;

    bool HasRequestToCompleteChapter = false;
    bool isTurningPage = false;
    // The desc id of the displayed chapter; 0 for none.
    int32_t displayedQuestDesc = 0;
    // The claim of that chapter is on its way to the server.
    int32_t claimedQuestDesc = 0;

    // Registers "Tolvan.JournalUi" (once).
    static void RegisterType();

    void Open() override;
    void Setup();
    // The journal's chapter quest in progress, or none.
    std::optional<protocol::QuestModule> GetActiveQuest() const;
    bool IsActiveChapterComplete() const;
    bool CanCloseUi() const;
    void DisplayActiveChapter(const protocol::QuestModule& quest);
    void DisplayInactiveChapter(int32_t questDescId, bool isCompleted);
    void UpdatePagination();
    // Called by the journal when its chapter quest has all its conditions met.
    void RequestCompleteChapter();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void ShowChapter(const QuestDesc& desc, const protocol::QuestModule* progress, bool isCompleted);
    void ClaimChapter(int32_t questDescId);
    void TryClose();

    EventSubscription journalChanged;
};

}  // namespace tolvan
