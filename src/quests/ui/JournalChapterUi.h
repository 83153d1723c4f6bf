#pragma once

// One chapter of the journal on a double page: the quest's name and chapter number, one row
// per condition with its checkmark, the rewards, and a "done" stamp on a chapter read. Its
// completion animation ends by claiming the chapter and turning to the next.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "protocol/QuestModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class JournalChapterConditionUi;
class JournalChapterRewardsUi;
class QuestDesc;
class TolvanText;

class JournalChapterUi : public BaseUi {
public:
    static constexpr const char* SubheaderLocaKeyPrefix = "journal.subheader.chapter.";

    std::vector<engine::Handle<JournalChapterConditionUi>> uiConditions;
    // May be absent.
    engine::Handle<JournalChapterRewardsUi> uiRewards;
    engine::Handle<engine::RectTransform> pagesParent;
    engine::Handle<engine::RectTransform> leftPage;
    engine::Handle<engine::RectTransform> rightPage;
    // The completion animation.
    engine::Handle<engine::Animator> animator;
    engine::Handle<TolvanText> chapterHeader;
    engine::Handle<TolvanText> chapterSubheader;
    engine::Handle<engine::GameObject> chapterDoneStamp;
    std::shared_ptr<const QuestDesc> questDesc;

    // Registers "Tolvan.JournalChapterUi" and its parts (once).
    static void RegisterType();

    engine::RectTransform* PagesParent() const { return pagesParent.Get(); }
    engine::RectTransform* LeftPage() const { return leftPage.Get(); }
    engine::RectTransform* RightPage() const { return rightPage.Get(); }

    void Awake() override;
    void Setup(const std::shared_ptr<const QuestDesc>& desc);
    void SetupActiveChapter(const std::shared_ptr<const QuestDesc>& desc, const protocol::QuestModule& quest);
    void SetupInactiveChapter(const std::shared_ptr<const QuestDesc>& desc, bool isCompleted);
    void UpdateUi(const protocol::QuestModule& quest);
    // As many condition rows as the quest has conditions.
    bool IsValidChapter(const QuestDesc& desc) const;
    void StartCompleteAnimation();
    // The end of the completion animation.
    void OnAnimationFinished();

private:
    bool CheckValid(const QuestDesc& desc) const;
    void MarkBySubTasks(const protocol::QuestModule& quest);
};

}  // namespace tolvan
