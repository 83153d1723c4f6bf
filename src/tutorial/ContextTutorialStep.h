#pragma once

// One armed context tutorial: its trigger and the tutorial it runs, once per app run.

#include <cstdint>
#include <memory>

#include "tutorial/ContextTutorialCondition.h"

namespace tolvan {

class ContextTutorialStep {
public:
    // Registers the condition at once.
    ContextTutorialStep(std::unique_ptr<ContextTutorialCondition> condition, int32_t tutorialDataDescId);
    ContextTutorialStep(const ContextTutorialStep&) = delete;
    ContextTutorialStep& operator=(const ContextTutorialStep&) = delete;

    // Unregisters the condition and runs the tutorial one frame later, unless the scene
    // changes first: the step is spent either way.
    void ExecuteAction();

    ContextTutorialCondition& ContextCondition() const { return *condition; }
    int32_t TutorialDataDescId() const { return tutorialDataDescId; }
    bool IsSpent() const { return spent; }

private:
    std::unique_ptr<ContextTutorialCondition> condition;
    int32_t tutorialDataDescId;
    bool spent = false;
};

}  // namespace tolvan
