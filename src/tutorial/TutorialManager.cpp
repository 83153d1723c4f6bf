/*
 * Answers `TutorialAdded` by looking up the quest's record, making an object from its template and
 * advancing the add-on found on it. The list of running add-ons is not filled there: each add-on
 * enters itself from its `Awake` and leaves when it ends, so those without a quest are counted
 * too. Quest removal is not handled here, as each add-on listens for it itself.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialAddon.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

TutorialManager::TutorialManager() {
    Game::EventBus().Listen<TolvanEvent::TutorialAdded>(this, &TutorialManager::HandleTutorialQuestAdded);
}

TutorialManager::~TutorialManager() {
    // The subscription names this object, so it has to end before the object does.
    Game::EventBus().Unlisten<TolvanEvent::TutorialAdded>(this, &TutorialManager::HandleTutorialQuestAdded);
}

bool TutorialManager::AddAddon(TutorialAddon& addon) {
    // Compares the objects behind the handles, so an entry whose object is gone matches no add-on.
    const auto found = std::find_if(activeAddons.begin(), activeAddons.end(),
                                    [&](const engine::Handle<TutorialAddon>& entry) { return entry.Get() == &addon; });
    if (found != activeAddons.end()) {
        engine::Debug::LogError(
            "TutorialManager - AddAddon: Can not add TutorialAddon because it already exists in the list");
        return false;
    }
    activeAddons.emplace_back(&addon);
    return true;
}

void TutorialManager::RemoveAddon(TutorialAddon& addon) {
    const auto found = std::find_if(activeAddons.begin(), activeAddons.end(),
                                    [&](const engine::Handle<TutorialAddon>& entry) { return entry.Get() == &addon; });
    if (found == activeAddons.end()) {
        engine::Debug::LogError("TutorialManager - RemoveAddon: Can not remove TutorialAddon because it is not in the list");
        return;
    }
    activeAddons.erase(found);
}

bool TutorialManager::IsAnyAddonActive() const {
    // Tests the handles rather than the size of the list, so an entry that no longer points to an
    // add-on does not hold other features back.
    return std::any_of(activeAddons.begin(), activeAddons.end(),
                       [](const engine::Handle<TutorialAddon>& entry) { return static_cast<bool>(entry); });
}

void TutorialManager::HandleTutorialQuestAdded(const int32_t& questDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // A missing front end and an unknown id both leave the record null and end in the same logged
    // error, with nothing created.
    std::shared_ptr<const QuestDesc> desc =
        frontEnd != nullptr ? frontEnd->DesignDB().GetById<QuestDesc>(questDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("Could not create tutorial quest with descId '" + std::to_string(questDescId) +
                                "'; QuestDesc is NULL");
        return;
    }
    ActivateClientsideQuestAddon(desc);
}

void TutorialManager::ActivateClientsideQuestAddon(const std::shared_ptr<const QuestDesc>& questDesc) {
    // Checked before instantiating, so a record without a template is reported under its quest
    // name and creates no object.
    if (questDesc->prefab.empty()) {
        engine::Debug::LogError("ActivateClientsideQuestAddon failed! No TutorialAddon prefab linked! Fix this! QuestName: " +
                                questDesc->name);
        return;
    }
    engine::GameObject* created = questDesc->prefab.Instantiate();
    TutorialAddon* addon = created != nullptr ? created->GetComponent<TutorialAddon>() : nullptr;
    if (addon == nullptr) {
        engine::Debug::LogError("ActivateClientsideQuestAddon failed! TutorialAddon prefab missing TutorialAddon script!",
                                created);
        return;
    }
    // The step count comes from the list that the add-on fills in its `Awake`, not from the
    // template itself.
    engine::UiPresenter::Notice("tutorial: " + questDesc->name + " starts with " +
                                std::to_string(addon->Elements().size()) + " steps");
    // Has to come before `Update`: without the quest the add-on would pass for a context tutorial,
    // and one whose steps all finish at once would end in that very call. The quest id is also
    // what a later `TutorialRemoved` is matched against.
    addon->SetQuestDesc(questDesc);
    addon->Update();
}

}  // namespace tolvan
