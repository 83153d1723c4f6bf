/*
 * Keeps completion callbacks until the operation ends, then runs each one once.
 */
#include "engine/scene/AsyncOperation.h"

#include <exception>

#include "engine/app/Log.h"

namespace tolvan::engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool failed) {
    if (done_) return;
    done_ = true;
    failed_ = failed;
    progress_ = 1.0f;
    // The list is detached first; a callback added from inside another runs at once, as done_ is
    // already set.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) {
        // One throwing callback is logged and does not stop the rest.
        try {
            callback(*this);
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

}  // namespace tolvan::engine
