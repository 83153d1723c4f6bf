/*
 * Shows a button for each emote the player has unlocked, in order of priority. UpdateEmoticons
 * reads the design and the unlocks, and when the number of emotes differs from that of the buttons
 * it clears them and builds all anew. The children of emotesParent and emotesList describe the
 * same buttons and are cleared together. A press reaches the owner of the panel through
 * closePanel.
 */
#include "social/ui/PlayerCommunicationUiEmotesPanel.h"

#include <algorithm>
#include <memory>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/util/ExtensionMethods.h"
#include "economy/UnlockInventory.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "social/records/EmoteDesc.h"
#include "social/ui/EmoteUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

// The result points into the prefabs object without keeping it alive, so use it at once and do not
// store it. Null means that the prefabs or their communication group are not there.
const ComponentTemplate* EmoteButtonTemplate() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    const auto* group = prefabs != nullptr ? prefabs->PlayerCommunication.get() : nullptr;
    return group != nullptr ? &group->EmoteUi : nullptr;
}

}  // namespace

void PlayerCommunicationUiEmotesPanel::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        EmoteUi::RegisterType();
        engine::TypeRegistry::Register<PlayerCommunicationUiEmotesPanel>("Tolvan.PlayerCommunicationUiEmotesPanel")
            .Base<BaseUi>()
            .Field("emotesParent", &PlayerCommunicationUiEmotesPanel::emotesParent);
        return true;
    }();
    (void)registered;
}

// Children already placed under the parent in the template are not in emotesList, so they are
// removed before the first buttons are built.
void PlayerCommunicationUiEmotesPanel::Awake() { ClearEmotes(); }

void PlayerCommunicationUiEmotesPanel::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(
        this, &PlayerCommunicationUiEmotesPanel::OnInventoryUnlockUpdated);
}

void PlayerCommunicationUiEmotesPanel::OnUnsubscribe() {
    // Has to name the same object and method as the Listen call, or the subscription would stay.
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(
        this, &PlayerCommunicationUiEmotesPanel::OnInventoryUnlockUpdated);
}

void PlayerCommunicationUiEmotesPanel::ClearEmotes() {
    ExtensionMethods::DestroyChildrenImmediate(emotesParent.Get());
    emotesList.clear();
}

void PlayerCommunicationUiEmotesPanel::UpdateEmoticons() {
    DesignDB* designDb = GetDesignDb();
    if (designDb == nullptr) return;
    const UnlockInventory& unlocks = Game::UnlockInventory();
    std::vector<std::shared_ptr<EmoteDesc>> emotes =
        designDb->GetByType<EmoteDesc>([&](const EmoteDesc& emote) { return unlocks.Has(emote.id); });
    // Only the counts are compared: five unlocked emotes and five buttons end here, a sixth emote
    // rebuilds the list. None unlocked and no buttons also ends here, before the template is
    // needed.
    if (emotes.size() == emotesList.size()) return;
    ClearEmotes();
    // The lowest priority value comes first, and equal values keep the order the design gave: 2,
    // 1, 2 becomes 1, 2, 2 with the two 2s unswapped.
    std::stable_sort(emotes.begin(), emotes.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    const ComponentTemplate* buttonTemplate = EmoteButtonTemplate();
    engine::Transform* parent = emotesParent.Get();
    // The old buttons are already cleared, so the panel stays empty after this error; the counts
    // then still differ, and the next call tries again.
    if (buttonTemplate == nullptr || buttonTemplate->empty() || parent == nullptr) {
        engine::Debug::LogError("PlayerCommunicationUiEmotesPanel: no emote button template or no place for it");
        return;
    }
    for (const std::shared_ptr<EmoteDesc>& emote : emotes) {
        // Getting a place in the panel counts as seen; the player does not have to press the
        // button.
        Game::DescProgression().MarkAsSeen(emote->id);
        engine::GameObject* created = engine::Object::Instantiate(buttonTemplate->Template, parent);
        EmoteUi* button = created != nullptr ? created->GetComponent<EmoteUi>() : nullptr;
        if (button == nullptr) continue;
        created->SetActive(true);
        button->SetEmote(emote->id);
        // closePanel is read at the press, not copied now, so the owner may set it after the
        // buttons were built. The handle is checked first because closePanel is a member of this
        // panel, which may be gone.
        button->CloseCommUi = [this, self = engine::Handle<PlayerCommunicationUiEmotesPanel>(this)] {
            if (self.Get() != nullptr && closePanel) closePanel();
        };
        emotesList.emplace_back(button);
    }
}

}  // namespace tolvan
