#pragma once

// The head-up display's journal button: shown while a chapter is in progress or once the
// story's first chapter is done, its bar filled with the share of the chapter quest's
// conditions already met. The corner menus sort it and the HUD fades it; its tap runs the
// hook that the feature owning the journal connects.

#include <functional>
#include <memory>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

namespace engine {
class Image;
}

class QuestChainDesc;

class JournalButtonUi : public TapHudButton {
public:
    // Opens the journal window directly, not queued.
    static inline std::function<void()> OpenJournal;

    engine::Handle<engine::Image> progressBar;
    // The story's chain, looked up when the button is created.
    std::shared_ptr<const QuestChainDesc> journalQuestChainDesc;

    // Registers "Tolvan.JournalButtonUi" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void OnJournalQuestsUpdate();
    // Active exactly when IsVisible.
    void UpdateVisibility();
    bool IsVisible() const;
    void UpdateProgressBar();

protected:
    void OnTap() override;

private:
    EventSubscription journalChanged;
};

}  // namespace tolvan
