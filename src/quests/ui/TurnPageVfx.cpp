/*
 * Runs a journal page turn in three steps that share isTurning, newChapter and initialPosition.
 * SetupPageTurn moves the pages of both chapters under the effect's holders, LateUpdate poses the
 * curl from wherever the front has been moved, and OnPageTurnFinished returns the new chapter's
 * pages and empties the holders. Each setup needs its finish, since until then the new chapter's
 * pages hang under the effect.
 */
#include "quests/ui/TurnPageVfx.h"

#include <cmath>
#include <numbers>

#include "core/util/ExtensionMethods.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/ui/JournalChapterUi.h"

namespace tolvan {

namespace {

// Passing true keeps the page where it stands in the world while its parent changes; the two
// turning pages are zeroed afterwards by ResetPagePosition.
void MoveTo(engine::RectTransform* page, engine::RectTransform* holder) {
    if (page != nullptr && holder != nullptr) page->SetParent(holder, true);
}

}  // namespace

void TurnPageVfx::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<TurnPageVfx>("Tolvan.TurnPageVfx")
            .Base<BaseUi>()
            .Field("staticPagesParent", &TurnPageVfx::staticPagesParent)
            .Field("leftPageParent", &TurnPageVfx::leftPageParent)
            .Field("rightPageParent", &TurnPageVfx::rightPageParent)
            .Field("_Back", &TurnPageVfx::_Back)
            .Field("_Front", &TurnPageVfx::_Front)
            .Field("_Mask", &TurnPageVfx::_Mask)
            .Field("_GradOutter", &TurnPageVfx::_GradOutter);
        return true;
    }();
    (void)registered;
}

void TurnPageVfx::ResetPagePosition(engine::RectTransform* page) {
    if (page == nullptr) return;
    page->SetAnchoredPosition({0.0f, 0.0f});
    page->SetLocalRotation(engine::Quaternion::identity);
}

void TurnPageVfx::RestorePage(engine::RectTransform* page, bool toLeft, engine::RectTransform* parent) {
    if (page == nullptr || parent == nullptr) return;
    page->SetParent(parent, false);
    // Measured after the change of parent, as a rect can depend on it. A page 400 wide lands at
    // -200 on the left and at 200 on the right.
    const float half = 0.5f * page->rect().width;
    page->SetAnchoredPosition({toLeft ? -half : half, 0.0f});
    page->SetLocalRotation(engine::Quaternion::identity);
}

void TurnPageVfx::SetupPageTurn(JournalChapterUi* oldChapter, JournalChapterUi* chapter, bool turnForward) {
    newChapter = engine::Handle<JournalChapterUi>(chapter);
    if (engine::RectTransform* back = _Back.Get()) initialPosition = back->position();
    isTurning = true;
    // A null chapter yields null pages, which MoveTo and ResetPagePosition skip, so a turn can be
    // set up with either side absent.
    engine::RectTransform* oldLeft = oldChapter != nullptr ? oldChapter->LeftPage() : nullptr;
    engine::RectTransform* oldRight = oldChapter != nullptr ? oldChapter->RightPage() : nullptr;
    engine::RectTransform* newLeft = chapter != nullptr ? chapter->LeftPage() : nullptr;
    engine::RectTransform* newRight = chapter != nullptr ? chapter->RightPage() : nullptr;
    // Forward, the old right page and the new left page turn while the other two lie still;
    // backward, it is the old left and the new right.
    if (turnForward) {
        MoveTo(oldLeft, staticPagesParent.Get());
        MoveTo(oldRight, leftPageParent.Get());
        MoveTo(newLeft, rightPageParent.Get());
        MoveTo(newRight, staticPagesParent.Get());
        ResetPagePosition(oldRight);
        ResetPagePosition(newLeft);
    } else {
        MoveTo(oldRight, staticPagesParent.Get());
        MoveTo(oldLeft, rightPageParent.Get());
        MoveTo(newRight, leftPageParent.Get());
        MoveTo(newLeft, staticPagesParent.Get());
        ResetPagePosition(newRight);
        ResetPagePosition(oldLeft);
    }
}

void TurnPageVfx::LateUpdate() {
    engine::RectTransform* back = _Back.Get();
    engine::RectTransform* front = _Front.Get();
    if (!isTurning || back == nullptr || front == nullptr) return;
    // Pinned before its position is used for the midpoint below, and again at the end, so the back
    // stays where it was at setup.
    back->SetPositionAndRotation(initialPosition, engine::Quaternion::identity);
    const engine::Vector3 at = front->localPosition();
    const float angle = std::atan2(at.y, at.x) * 180.0f / std::numbers::pi_v<float>;
    // At the limits and beyond, the front, mask and gradient keep their last pose. A front at its
    // local origin gives atan2(0, 0) = 0 and is skipped too.
    if (angle > 0.0f && angle < 90.0f) {
        // With the front at 60 degrees the fold is 30: the front turns to -60, the mask to -30 and
        // the gradient to 60.
        const float fold = 90.0f - angle;
        front->SetEulerAngles({0.0f, 0.0f, -2.0f * fold});
        if (engine::RectTransform* mask = _Mask.Get()) {
            // The crease of a fold runs through the midpoint between a point and its folded image,
            // at right angles to the line joining them: 60 - 90 = -30, which is -fold.
            mask->SetPositionAndRotation((back->position() + front->position()) * 0.5f,
                                         engine::Quaternion::Euler(0.0f, 0.0f, -fold));
            if (engine::RectTransform* gradient = _GradOutter.Get())
                gradient->SetPositionAndRotation(mask->position(),
                                                 engine::Quaternion::Euler(0.0f, 0.0f, -fold + 90.0f));
        }
    }
    back->SetPositionAndRotation(initialPosition, engine::Quaternion::identity);
}

void TurnPageVfx::OnPageTurnFinished() {
    if (JournalChapterUi* chapter = newChapter.Get()) {
        // The new chapter's pages must leave the holders before these are emptied below, or they
        // would be destroyed with the old chapter's.
        RestorePage(chapter->LeftPage(), true, chapter->PagesParent());
        RestorePage(chapter->RightPage(), false, chapter->PagesParent());
    }
    ExtensionMethods::DestroyChildren(staticPagesParent.Get());
    ExtensionMethods::DestroyChildren(leftPageParent.Get());
    ExtensionMethods::DestroyChildren(rightPageParent.Get());
    isTurning = false;
}

}  // namespace tolvan
