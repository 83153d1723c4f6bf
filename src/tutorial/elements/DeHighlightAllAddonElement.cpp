/*
 * Clears the outlines through the post processor that belongs to the level's main camera. The
 * level, the camera and the post processor are looked up anew on each activation, and nothing is
 * kept between calls.
 */
#include "tutorial/elements/DeHighlightAllAddonElement.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBundle.h"
#include "render/highlight/OutlinePostProcessor.h"
#include "render/highlight/OutlinePostprocessorRenderer.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void DeHighlightAllAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<DeHighlightAllAddonElement>("Tolvan.DeHighlightAllAddonElement")
            .Base<TutorialAddonElement>();
        return true;
    }();
    (void)registered;
}

void DeHighlightAllAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // Any link in this chain can be missing, for example when no level is loaded; each null is
    // passed along and the step then removes nothing.
    const LevelController* level = Game::LevelController().Get();
    engine::Camera* main = level != nullptr ? level->CameraBundle.MainCamera() : nullptr;
    if (OutlinePostProcessor* outline = main != nullptr ? OutlinePostProcessor::Instance(main) : nullptr)
        outline->DeHighlightAll();
}

}  // namespace tolvan
