#pragma once

// One step of a local AI: started once when it becomes the behaviour's current action,
// ticked every frame while current, finished when IsDoneOrCancelled. OnExit may run on an
// action that never started and more than once, so implementations must be idempotent.

namespace tolvan {

class LocalAiAction {
public:
    virtual ~LocalAiAction() = default;

    // Subclasses add their own finish conditions and stay done once SetDone was called.
    virtual bool IsDone() const { return isDone; }
    virtual void Tick() {}
    virtual void RunAction() = 0;
    virtual void Cancel();
    virtual void OnExit() {}

    bool IsCancelled() const { return isCancelled; }
    bool IsDoneOrCancelled() const { return IsDone() || isCancelled; }
    void SetDone() { isDone = true; }

protected:
    bool isDone = false;
    bool isCancelled = false;
};

}  // namespace tolvan
