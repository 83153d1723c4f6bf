/*
 * Fills, places and closes the bubble with a cast's result. OnCreate wires the area outside to
 * Close, so a tap there and a call from code end the bubble the same way, sound included.
 */
#include "minigames/fishing/FishingResultBubbleUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/fishing/FishingScreenPosition.h"
#include "minigames/fishing/FishingSounds.h"

namespace tolvan {

void FishingResultBubbleUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        TolvanText::RegisterType();
        using U = FishingResultBubbleUi;
        engine::TypeRegistry::Register<U>("Tolvan.FishingResultBubbleUi")
            .Base<BasePopup>()
            .Field("fishingResultsHeader", &U::fishingResultsHeader)
            .Field("uiContainer", &U::uiContainer)
            .Field("fishingResultIcon", &U::fishingResultIcon)
            .Field("exitAreaTrigger", &U::exitAreaTrigger)
            .Field("barOffsetFromGround", &U::barOffsetFromGround);
        return true;
    }();
    (void)registered;
}

void FishingResultBubbleUi::OnCreate() {
    BasePopup::OnCreate();
    IsBgBlurred = false;
    PlayWindowOpenCloseSounds = false;
    if (engine::EventTrigger* exit = exitAreaTrigger.Get()) {
        // The listener holds a handle, so a click that arrives after the bubble is gone does
        // nothing.
        exit->Add(engine::EventTriggerType::PointerClick).AddListener([self = engine::Handle<FishingResultBubbleUi>(this)](auto&) {
            if (FishingResultBubbleUi* bubble = self.Get()) bubble->Close();
        });
    }
}

void FishingResultBubbleUi::Setup(std::string_view headerText, const engine::SpriteRef& icon) {
    if (TolvanText* header = fishingResultsHeader.Get()) header->SetText(std::string(headerText));
    // An empty icon leaves the image with the sprite it already had, whereas the header is
    // replaced even by an empty text.
    if (engine::Image* image = fishingResultIcon.Get(); image != nullptr && icon) image->SetSprite(icon);
}

void FishingResultBubbleUi::Close() {
    BasePopup::Close();
    // Played here and not in the click listener, so whatever calls Close gets the sound.
    FishingSounds::Play(&UiSounds::FishingRewardClickJingle);
}

void FishingResultBubbleUi::UpdateScreenPosition(const engine::Vector3& worldPosition) {
    PlaceOverWorldPoint(*transform(), worldPosition, barOffsetFromGround);
}

}  // namespace tolvan
