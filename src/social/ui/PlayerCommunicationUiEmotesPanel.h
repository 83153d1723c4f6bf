#pragma once

// The emotes half of the communication panel: one button per emote the player has unlocked,
// by ascending priority. The buttons are rebuilt only when the number of unlocked emotes
// changes, and listing an emote counts as the player having seen it.

#include <functional>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class EmoteUi;

class PlayerCommunicationUiEmotesPanel : public BaseUi {
public:
    engine::Handle<engine::Transform> emotesParent;
    std::vector<engine::Handle<EmoteUi>> emotesList;
    // What an emote button runs before its emote: the panel closes.
    std::function<void()> closePanel = [] {};

    static void RegisterType();

    void UpdateEmoticons();
    void ClearEmotes();

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnInventoryUnlockUpdated() { UpdateEmoticons(); }
};

}  // namespace tolvan
