#include "ui/popups/RateMePopup.h"

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ExternalLink.h"

namespace tolvan {

void RateMePopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<RateMePopup>("Tolvan.RateMePopup")
            .Base<BasePopup>()
            .Field("header", &RateMePopup::header)
            .Field("bodyText", &RateMePopup::bodyText)
            .Field("starPicker", &RateMePopup::starPicker)
            .Field("cancelButton", &RateMePopup::cancelButton)
            .Field("submitButton", &RateMePopup::submitButton)
            .Field("starButtons", &RateMePopup::starButtons)
            .FieldWith("activeIcon", engine::SpriteFieldReader(&RateMePopup::activeIcon))
            .FieldWith("inactiveIcon", engine::SpriteFieldReader(&RateMePopup::inactiveIcon));
        return true;
    }();
    (void)registered;
}

void RateMePopup::OnCreate() {
    BasePopup::OnCreate();
    const engine::Handle<RateMePopup> self(this);
    auto close = [self] {
        if (RateMePopup* popup = self.Get()) popup->Close();
    };
    if (cancelButton) cancelButton->AddListener(close);
    if (header && header->CloseButton) header->CloseButton->AddListener(close);
    if (submitButton) {
        submitButton->AddListener([self] {
            if (RateMePopup* popup = self.Get()) popup->Submit();
        });
    }
}

void RateMePopup::Open() {
    const engine::Handle<RateMePopup> self(this);
    BasePopup::Open();
    if (!self) return;
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText("popup.ratings.header");
    if (bodyText) bodyText->SetLocalizedText("popup.ratings.body");
    if (cancelButton && cancelButton->TextComponent)
        cancelButton->TextComponent->SetLocalizedText("popup.ratings.button.cancel");
    if (submitButton && submitButton->TextComponent)
        submitButton->TextComponent->SetLocalizedText("popup.ratings.button.submit");
    if (starPicker && starPicker->activeSelf()) {
        SetStarVisuals(static_cast<int>(starButtons.size()));
        redirect = false;
    }
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        TolvanButton* star = starButtons[i].Get();
        if (star == nullptr) continue;
        // Each opening adds the listeners anew, so the earlier ones go first.
        star->RemoveAllListeners();
        star->AddListener([self, rating = static_cast<int>(i)] {
            if (RateMePopup* popup = self.Get()) popup->SetStarVisuals(rating);
        });
    }
    ToggleStarPicker(true);
}

void RateMePopup::SetStarVisuals(int rating) {
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        TolvanButton* star = starButtons[i].Get();
        if (star == nullptr) continue;
        if (auto* image = dynamic_cast<engine::Image*>(star->targetGraphic.Get()))
            image->SetSprite(rating < static_cast<int>(i) ? inactiveIcon : activeIcon);
    }
    redirect = rating > minRedirectRating;
}

void RateMePopup::ToggleStarPicker(bool show) {
    if (engine::GameObject* picker = starPicker.Get()) picker->SetActive(show);
}

void RateMePopup::Submit() {
    if (!redirect) {
        Game::OpenAppStore();
    } else if (!Game::SurveyURL().empty()) {
        ExternalLink::Open(Game::SurveyURL());
    }
    Close();
}

}  // namespace tolvan
