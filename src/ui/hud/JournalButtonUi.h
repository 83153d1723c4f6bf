#pragma once

// The head-up display's journal button: its bar fills with the share of the chapter quest's
// conditions already met. The corner menus sort it and the HUD fades it; its tap runs the
// hook that the feature owning the journal connects.

#include <functional>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

namespace engine {
class Image;
}

class JournalButtonUi : public TapHudButton {
public:
    // Opens the journal window directly, not queued.
    static inline std::function<void()> OpenJournal;

    engine::Handle<engine::Image> progressBar;

    // Registers "Tolvan.JournalButtonUi" (once).
    static void RegisterType();

    void UpdateProgressBar();

protected:
    void OnTap() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    EventSubscription journalChanged;
};

}  // namespace tolvan
