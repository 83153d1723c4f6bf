/*
 * Brings back HUD parts when its tutorial step is activated: the world-map button, the on-screen
 * quest list, or both, each behind its own flag. The UI manager fades them in, and the map button
 * also gets its appear trigger and an optional short-lived effect. A part that has no instance is
 * skipped without an error. The class has no deactivation step of its own, so it does not hide the
 * parts again.
 */
#include "tutorial/elements/ShowHudElementAddonElement.h"

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/worldmap/WorldMapButtonUi.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

// The static's initializer runs once, so repeated calls register the type a single time.
void ShowHudElementAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = ShowHudElementAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.ShowHudElementAddonElement")
            .Base<TutorialAddonElement>()
            .Field("showWorldMapButton", &E::showWorldMapButton)
            .Field("showQuestLogButton", &E::showQuestLogButton)
            .FieldWith("vfx", [](E& e, const nlohmann::json& j, engine::ReadContext& c) {
                TemplateAsset::ReadField(e.vfx, j, c);
            });
        return true;
    }();
    (void)registered;
}

void ShowHudElementAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (showWorldMapButton) {
        if (WorldMapButtonUi* mapButton = ui->Catalogue().WorldMapButtonUi.Instance().Get()) {
            ui->ToggleFadeUi(mapButton, true, FadeSeconds);
            TolvanButton* button = mapButton->button.Get();
            if (engine::Animator* animator = button != nullptr ? button->GetComponent<engine::Animator>() : nullptr)
                animator->SetTrigger("TriggerAppear");
            // The effect hangs under the root's first child, so a button without children gets
            // none. Destroy is given a delay of 2 seconds, so no handle to the effect has to be
            // kept for a later cleanup.
            engine::Transform* root = mapButton->transform();
            if (!vfx.empty() && root->childCount() > 0)
                if (engine::GameObject* effect = vfx.Instantiate(root->GetChild(0)))
                    engine::Object::Destroy(effect, EffectSeconds);
        }
    }
    if (showQuestLogButton)
        if (OnScreenQuests* quests = ui->Catalogue().OnScreenQuests.Instance().Get())
            ui->ToggleFadeUi(quests, true, FadeSeconds);
}

}  // namespace tolvan
