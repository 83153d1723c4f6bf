/*
 * Compares the current scene's group, and if asked the farm's owner, with what the step wants, in
 * a callback run when the scene is ready. The result is only stored in isFinished for IsFinished
 * to report; unlike the other waiting steps, this one does not advance the tutorial itself.
 */
#include "tutorial/elements/WaitForSceneGroupAddonElement.h"

#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"
#include "world/views/FarmView.h"
#include "world/views/SceneView.h"

namespace tolvan {

using namespace tutorial_elements;

void WaitForSceneGroupAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<WaitForSceneGroupAddonElement>("Tolvan.WaitForSceneGroupAddonElement")
            .Base<TutorialAddonElement>()
            .Field("sceneGroupDescId", &WaitForSceneGroupAddonElement::sceneGroupDescId)
            .Field("checkOwnerId", &WaitForSceneGroupAddonElement::checkOwnerId);
        return true;
    }();
    (void)registered;
}

void WaitForSceneGroupAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // A negative id, the default, accepts any scene, and the owner is then not checked either.
    if (sceneGroupDescId < 0) {
        isFinished = true;
        return;
    }
    isFinished = false;
    WhenSceneReady(*this, [this] {
        const SceneView* scene = Game::GameLevel().Get();
        // With group 3 wanted and the player in group 4, the callback returns and isFinished stays
        // false; nothing here looks again.
        if (scene == nullptr || scene->SceneGroupId() != sceneGroupDescId) return;
        if (checkOwnerId) {
            const auto* farm = dynamic_cast<const FarmView*>(scene);
            // A scene that is not a farm has no owner to compare and so fails the owner check.
            if (farm == nullptr || farm->OwnerId != Game::Account().MyPlayerId) return;
        }
        // The next frame's advance moves on.
        isFinished = true;
    });
}

}  // namespace tolvan
