/*
 * Gives tutorial steps their deferred calls, quest and view lookups and the push to the next step.
 * The waiting functions wrap the caller's action in the same guard and hand it either to a game
 * flag or to the window manager. The delayed variants return a shared pointer that the step keeps
 * and later passes to Cancel.
 */
#include "tutorial/elements/ElementHelpers.h"

#include <utility>

#include "buildings/sites/ConstructionSiteView.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan::tutorial_elements {

namespace {

// Tests the handle and the active state when the call fires, not when it is queued. As the handle
// is tested first, an action may capture a raw pointer to its step: it does not run once the step
// is gone.
std::function<void()> Guarded(TutorialAddonElement& element, std::function<void()> action) {
    return [self = engine::Handle<TutorialAddonElement>(&element), action = std::move(action)] {
        if (self && self->IsActive()) action();
    };
}

}  // namespace

LockManager& Locks() { return Game::LockManager(); }

void WhenSceneReady(TutorialAddonElement& element, std::function<void()> action) {
    Game::IsSceneSyncCompleted().AddHandler(Guarded(element, std::move(action)));
}

void WhenMeSet(TutorialAddonElement& element, std::function<void()> action) {
    Game::IsMeSet().AddHandler(Guarded(element, std::move(action)));
}

// Returns null without a window manager, and the action is then dropped, not run at once. Callers
// can store the null as it is, since Cancel accepts it.
std::shared_ptr<FrameDelayedAction> AfterFrames(TutorialAddonElement& element, int frames,
                                                std::function<void()> action) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("Tutorial: no window manager to wait a frame on", &element);
        return nullptr;
    }
    return ui->AddFrameDelayedAction(Guarded(element, std::move(action)), frames, true);
}

std::shared_ptr<TimeDelayedAction> AfterSeconds(TutorialAddonElement& element, float seconds,
                                                std::function<void()> action) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("Tutorial: no window manager to wait on", &element);
        return nullptr;
    }
    return ui->AddTimeDelayedAction(Guarded(element, std::move(action)), seconds, true);
}

// The pointer is cleared even if the window manager is already gone, so a second Cancel does
// nothing.
void Cancel(std::shared_ptr<FrameDelayedAction>& pending) {
    if (pending != nullptr && Game::UI()) Game::UI()->RemoveFrameDelayedAction(pending);
    pending.reset();
}

void Cancel(std::shared_ptr<TimeDelayedAction>& pending) {
    if (pending != nullptr && Game::UI()) Game::UI()->RemoveTimeDelayedAction(pending);
    pending.reset();
}

// A step without a parent add-on is skipped silently.
void Advance(TutorialAddonElement& element) {
    if (TutorialAddon* addon = element.Parent()) addon->Update();
}

std::shared_ptr<const QuestDesc> FindQuestDesc(int32_t questDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(questDescId) : nullptr;
}

// The construction site test ends the search and does not move on to the next view. With descId 7
// and views listed as site 7, then building 7, the result is null when sites are ignored and the
// site when they are not.
ObjView* FirstViewOfDesc(int32_t descId, bool ignoreConstructionSites) {
    for (const auto& view : ObjViewRegistry::Instance().GetViews<ObjView>()) {
        if (!view || view->DescId() != descId) continue;
        // Only the first view of the desc counts, as the registry lists them.
        if (ignoreConstructionSites && view.As<ConstructionSiteView>()) return nullptr;
        return view.Get();
    }
    return nullptr;
}

}  // namespace tolvan::tutorial_elements
