#pragma once

// The progress of one quest objective, as the windows, the orders and the tutorial read it.

#include <cstdint>

namespace tolvan {

class ISubTask {
public:
    virtual ~ISubTask() = default;

    virtual bool IsCompleted() const = 0;
    virtual bool IsPartiallyDone() const = 0;
    virtual void SetProgress(int32_t progress) = 0;
    virtual int32_t GetProgress() const = 0;
    virtual int32_t GetTargetProgress() const = 0;
    virtual bool CanBeSkipped() const = 0;
    // The premium currency a skip of the remaining work costs; only meaningful when
    // CanBeSkipped.
    virtual int32_t GetSkipCost() const = 0;
};

class ISubTaskCounter : public virtual ISubTask {
public:
    virtual int32_t GetTargetAmount() const = 0;
    virtual int32_t GetCompletedAmount() const = 0;
};

class ISubTaskCounterTarget : public virtual ISubTaskCounter {
public:
    virtual int32_t GetTargetDescId() const = 0;
};

// Marks the kinds whose target is a desc with an amount.
class ISubTaskItem : public virtual ISubTaskCounterTarget {};

}  // namespace tolvan
