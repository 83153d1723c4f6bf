/*
 * Keeps the list of active tutorial quests and turns each change into events, which start and end
 * the add-ons.
 */
#include "tutorial/Tutorials.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void Tutorials::Clear() {
    // The list is emptied before the first post, so a listener that reads it finds no active
    // quest.
    const std::vector<int32_t> removed = std::move(ActiveTutorialQuests);
    ActiveTutorialQuests.clear();
    for (int32_t descId : removed) Game::EventBus().Post<TolvanEvent::TutorialRemoved>(descId);
}

void Tutorials::Update(const protocol::TutorialQuestListResponseModule& response) {
    std::vector<int32_t> next;
    for (const auto& quest : response.quests) {
        // Drops repeated ids but keeps the order of first appearance, so a quest listed twice is
        // added once.
        if (std::find(next.begin(), next.end(), quest.descId) == next.end()) next.push_back(quest.descId);
    }
    const std::vector<int32_t> previous = std::move(ActiveTutorialQuests);
    // The new list is in place before any event goes out. Example: going from 3, 5 to 5, 7 posts
    // the removal of 3, then the addition of 7; quest 5 carries on untouched.
    ActiveTutorialQuests = next;
    for (int32_t descId : previous) {
        if (std::find(next.begin(), next.end(), descId) == next.end())
            Game::EventBus().Post<TolvanEvent::TutorialRemoved>(descId);
    }
    for (int32_t descId : next) {
        if (std::find(previous.begin(), previous.end(), descId) == previous.end())
            Game::EventBus().Post<TolvanEvent::TutorialAdded>(descId);
    }
    Game::EventBus().Post<TolvanEvent::TutorialsUpdated>();
}

}  // namespace tolvan
