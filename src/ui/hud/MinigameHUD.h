#pragma once

// The head-up display's element of the running quest minigame: the minigame's icon, its
// progress as text and bar, and a button that explains the minigame again. The minigame's
// first progress message creates it; it follows every progress from then on, keeps the
// last one after the minigame ended and goes with the HUD on the next scene change. The
// corner menus sort it and the HUD fades it; its behaviour belongs to the minigames
// (minigames/ui), which build on the HUD.

#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

namespace engine {
class Animator;
class Image;
}  // namespace engine
class Minigame;
class TolvanText;

class MinigameHUD : public TapHudButton {
public:
    // The template's own; the progress leaves the checkmark and the animator alone.
    engine::Handle<engine::GameObject> checkmark;
    engine::Handle<engine::Image> icon;
    engine::Handle<TolvanText> progressText;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Animator> animator;

    // Registers "Tolvan.MinigameHUD" (once).
    static void RegisterType();

    // Subscribed for the element's whole life: the HUD may be faded out while the
    // minigame counts on.
    void Awake() override;
    void OnDestroy() override;

    // The minigame's icon, "<progress> / <target>" and the bar filled with their share.
    // A target of 0 leaves nothing to do and fills the bar; no minigame changes nothing.
    void HandleMinigameProgressUpdate(const Minigame* data);

protected:
    // Opens the minigame's context tutorial.
    void OnTap() override;

private:
    EventSubscription progressUpdate;
};

}  // namespace tolvan
