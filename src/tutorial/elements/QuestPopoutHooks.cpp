/*
 * Keeps one shared function for opening the quest popout and one for closing it, and calls them
 * through Open and CloseCurrent.
 */
#include "tutorial/elements/QuestPopoutHooks.h"

#include "engine/app/Log.h"

namespace tolvan {

std::function<void(const QuestDesc&)>& QuestPopoutHooks::OpenQuestPopout() {
    // Created on first use, so it can be installed even during static initialisation.
    static std::function<void(const QuestDesc&)> open;
    return open;
}

std::function<void()>& QuestPopoutHooks::CloseCurrentQuestPopout() {
    static std::function<void()> close;
    return close;
}

void QuestPopoutHooks::Open(const QuestDesc& questDesc) {
    // Calling an empty std::function throws, hence the test.
    if (OpenQuestPopout()) OpenQuestPopout()(questDesc);
    else engine::Debug::LogError("Tutorial: nothing opens the quest popout");
}

void QuestPopoutHooks::CloseCurrent() {
    if (CloseCurrentQuestPopout()) CloseCurrentQuestPopout()();
    else engine::Debug::LogError("Tutorial: nothing closes the quest popout");
}

}  // namespace tolvan
