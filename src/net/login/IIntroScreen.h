#pragma once

// What the login drives of the start scene's intro screen: its weighted progress bar and
// text, the start of its intro and what runs when the intro has played. The screens
// implement it (ui/screens/IntroScreenUi); the start scene links the login to it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvan {

class IIntroScreen {
public:
    virtual ~IIntroScreen() = default;

    // (label, weight) in bar order.
    virtual void RegisterProgressItems(const std::vector<std::pair<std::string, float>>& progressLabels) = 0;
    // Runs once the intro's start transition has played.
    virtual void SetStartingTransitionAction(std::function<void()> action) = 0;
    virtual void SetEnabled() = 0;
    virtual void SetLoadingBarMessage(const std::string& message) = 0;
    virtual void SetLoadingBarProgress(const std::string& label, float progress) = 0;
    // Still on display: active in the scene hierarchy.
    virtual bool IsShownInScene() const = 0;
};

}  // namespace tolvan
