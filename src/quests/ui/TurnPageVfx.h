#pragma once

// The page-curl of the journal: during a turn the pages of the old and the new chapter are
// held by the effect, the turning page rotates with the front of the curl, and a mask with
// its gradient follows the fold. When the turn ends the new chapter gets its pages back and
// the old chapter's pages go.

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class JournalChapterUi;

class TurnPageVfx : public BaseUi {
public:
    engine::Handle<engine::RectTransform> staticPagesParent;
    engine::Handle<engine::RectTransform> leftPageParent;
    engine::Handle<engine::RectTransform> rightPageParent;
    engine::Handle<engine::RectTransform> _Back;
    // Moved by the turn animation.
    engine::Handle<engine::RectTransform> _Front;
    engine::Handle<engine::RectTransform> _Mask;
    engine::Handle<engine::RectTransform> _GradOutter;
    engine::Vector3 initialPosition;
    engine::Handle<JournalChapterUi> newChapter;
    bool isTurning = false;

    // Registers "Tolvan.TurnPageVfx" (once).
    static void RegisterType();

    void SetupPageTurn(JournalChapterUi* oldChapter, JournalChapterUi* chapter, bool turnForward);
    void OnPageTurnFinished();
    void LateUpdate() override;

    // Anchored at the holder's origin with no rotation.
    static void ResetPagePosition(engine::RectTransform* page);
    // Back under `parent`, half its width to the left or right, with no rotation.
    static void RestorePage(engine::RectTransform* page, bool toLeft, engine::RectTransform* parent);
};

}  // namespace tolvan
