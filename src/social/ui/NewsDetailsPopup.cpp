/*
 * Fills the details view with the texts and the picture of one news entry, skipping any part whose
 * handle is empty. Texts and picture arrive separately: NewsPopup sets the texts at once and the
 * picture when its download has ended.
 */
#include "engine/scene/TypeBuilder.h"
#include "social/ui/NewsDetailsPopup.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void NewsDetailsPopup::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<NewsDetailsPopup>("Tolvan.NewsDetailsPopup")
            .Field("headlineText", &NewsDetailsPopup::headlineText)
            .Field("contentText", &NewsDetailsPopup::contentText)
            .Field("entryImage", &NewsDetailsPopup::entryImage)
            .Field("contentScrollRect", &NewsDetailsPopup::contentScrollRect);
        return true;
    }();
    (void)registered;
}

void NewsDetailsPopup::Setup(const std::string& headline, const std::string& content) {
    if (headlineText) headlineText->SetText(headline);
    if (contentText) contentText->SetText(content);
    // 1 is the top of the vertical range, so a text opened after a scrolled one starts at its
    // first line.
    if (contentScrollRect) contentScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void NewsDetailsPopup::SetSprite(engine::SpriteRef sprite) {
    if (entryImage) entryImage->SetSprite(std::move(sprite));
}

}  // namespace tolvan
