#pragma once

// A scene load or unload in progress. The scene manager advances it at the frame's scene
// step: progress rises over frames to 0.9, then the operation completes (progress 1, isDone)
// and its completion callbacks run. A failed operation is done at once with failed() true.

#include <functional>
#include <string>
#include <vector>

namespace tolvan::engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    // Runs at completion; at once if already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    friend class World;
    void Complete(bool failed);

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace tolvan::engine
