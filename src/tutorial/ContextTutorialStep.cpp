#include "tutorial/ContextTutorialStep.h"

#include "core/IDelayedActions.h"
#include "tutorial/ContextTutorialManager.h"

namespace tolvan {

ContextTutorialStep::ContextTutorialStep(std::unique_ptr<ContextTutorialCondition> condition_,
                                         int32_t tutorialDataDescId_)
    : condition(std::move(condition_)), tutorialDataDescId(tutorialDataDescId_) {
    condition->Register();
}

void ContextTutorialStep::ExecuteAction() {
    // The bus may still deliver this post to the condition after it unregistered: fire once.
    if (spent) return;
    spent = true;
    condition->UnRegister();
    const int32_t descId = tutorialDataDescId;
    IDelayedActions::AfterFramesOrNow(
        "ContextTutorialStep", [descId] { ContextTutorialManager::RunTutorialStep(descId); }, 1, true);
}

}  // namespace tolvan
