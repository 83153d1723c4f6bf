#pragma once

#include "core/events/TolvanEvent.h"
#include "engine/scene/Component.h"

namespace tolvan {

class EventPayload;

// Ties sound to the client's life: scene music once a scene is synchronised, silence while
// a scene loads, effects faded in when the loading screen goes, the quest fanfare, and the
// player's music and sound settings. Placed by the start-up content; registers itself as
// `Game.AudioDirector`.
class AudioDirector : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    int frameLastFanfarePlayed = -1;

    static void RegisterType();

private:
    void OnSceneSynced();
    void OnLoadingScreenCreated();
    void OnFadeInFx();
    void OnFinishedQuestRemoval();
    void BindSettings();
    void OnMusicEnabled(bool on);
    void OnFxEnabled(bool on);

    bool settingsBound = false;
};

}  // namespace tolvan
