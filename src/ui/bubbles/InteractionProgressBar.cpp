/*
 * Drives a bar that follows a harvestable object and shows how much work is left. Init binds the
 * procedure and the object, picks the tool icon and sets the first value; from then on Update
 * moves the bar, starts its animation once and reads the progress again. Both are held through
 * handles, so each use checks that they are still there. RemoveGracefully ends the bar with an
 * animation, while HideProgressBar only makes it invisible.
 */
#include "ui/bubbles/InteractionProgressBar.h"

#include <memory>

#include "buildings/ToolBelt.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "production/IHarvestable.h"
#include "production/InteractionProcedure.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

void InteractionProgressBar::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<InteractionProgressBar>("Tolvan.InteractionProgressBar")
            .Base<engine::Component>()
            .Field("backer", &InteractionProgressBar::backer)
            .Field("progressSlider", &InteractionProgressBar::progressSlider)
            .Field("toolContainer", &InteractionProgressBar::toolContainer)
            .Field("toolImage", &InteractionProgressBar::toolImage)
            .Field("progressBarBackground", &InteractionProgressBar::progressBarBackground)
            .Field("BAR_OFFSET_FROM_GROUND", &InteractionProgressBar::BAR_OFFSET_FROM_GROUND)
            .Field("barAnimator", &InteractionProgressBar::barAnimator);
        return true;
    }();
    (void)registered;
}

void InteractionProgressBar::Awake() {
    // The fill image is found through the slider's fill rectangle; without one the handle stays
    // empty and Update leaves the sprite alone.
    if (engine::Slider* slider = progressSlider.Get(); slider && slider->fillRect)
        progressBarImg = slider->fillRect->gameObject()->GetComponent<engine::Image>();
}

// The handle stores a plain component, so the harvestable side is reached by a cast, which gives
// null when the object is gone or is not harvestable.
IHarvestable* InteractionProgressBar::InteractiveObject() const {
    return dynamic_cast<IHarvestable*>(interactiveObject.Get());
}

void InteractionProgressBar::Init(InteractionProcedure* procedure, engine::Component* interactionObject,
                                  InteractionMode startMode) {
    harvestProcedure = procedure;
    interactiveObject = interactionObject;
    engine::SpriteRef toolIcon;
    if (const IHarvestable* harvestable = InteractiveObject()) {
        if (const std::optional<int32_t> toolType = harvestable->ToolType()) {
            const int32_t toolDescId = Game::ToolBelt().GetToolDescId(*toolType);
            DesignDB* designDb = BaseUi::GetDesignDb();
            // Only a positive id is looked up. At 0 or below, or without the database, no icon is
            // set.
            const auto tool = designDb && toolDescId > 0 ? designDb->GetById<IconDesc>(toolDescId) : nullptr;
            if (tool) toolIcon = tool->Icon;
        }
    }
    if (toolIcon && toolImage) toolImage->SetSprite(toolIcon);
    // The tool container and the plain backer exclude each other: with an icon the container is on
    // and the backer off, without one the reverse.
    if (toolContainer) toolContainer->SetActive(static_cast<bool>(toolIcon));
    if (backer) backer->SetActive(!toolIcon);
    if (startMode == InteractionMode::Friend && barAnimator) barAnimator->SetTrigger(AnimHashes::JumpToFriend);
    // Sets the value now, so the bar does not show the slider's prefab value until the first
    // Update.
    SetProgress();
}

void InteractionProgressBar::SetProgress() {
    const InteractionProcedure* procedure = harvestProcedure.Get();
    if (procedure == nullptr || !progressSlider) return;
    // The bar shows the work left: a progress of 0.25 gives a slider value of 0.75, and finished
    // work gives 0.
    progressSlider->SetValue(1.0f - procedure->Stats.Progress);
}

void InteractionProgressBar::Update() {
    const IHarvestable* harvestable = InteractiveObject();
    const engine::Camera* camera = engine::Camera::main();
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    // The position is computed in the parent's canvas space, so both transforms must be
    // rectangles. If anything is missing the bar keeps its last place.
    if (harvestable != nullptr && camera != nullptr && parent != nullptr && own != nullptr) {
        own->SetLocalPosition(engine::Vector3(UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(
            *camera, *parent, harvestable->Position(), BarHeightAboveObject)));
    }
    // The start trigger fires once, on the first Update, and not in Init.
    if (!isShown) {
        isShown = true;
        if (barAnimator) barAnimator->SetTrigger(AnimHashes::Start);
    }
    if (progressBarImg && spriteFillNormal) progressBarImg->SetSprite(spriteFillNormal);
    SetProgress();
}

void InteractionProgressBar::RemoveGracefully() {
    if (barAnimator) barAnimator->SetTrigger(AnimHashes::End);
    // Destruction is delayed by two seconds, which leaves time for the end animation to play.
    engine::Object::Destroy(gameObject(), RemoveDelaySeconds);
}

// The object itself stays active, so Update goes on and RemoveGracefully can still be called
// later.
void InteractionProgressBar::HideProgressBar() {
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        image->SetColor(engine::Color(0, 0, 0, 0));
    if (progressBarBackground) progressBarBackground->SetActive(false);
}

}  // namespace tolvan
