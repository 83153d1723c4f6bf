#pragma once

// The trigger of a one-off context tutorial: once it holds, its step runs the tutorial.

namespace tolvan {

class ContextTutorialStep;

class ContextTutorialCondition {
public:
    virtual ~ContextTutorialCondition() = default;

    virtual void Register() {}
    virtual void UnRegister() {}
    // Hands over to the owning step, which unregisters the condition and runs the tutorial.
    void HandleConditionFulfilled();

    // Set when the step is added; a condition without one has nothing to run.
    ContextTutorialStep* ParentStep = nullptr;
};

}  // namespace tolvan
