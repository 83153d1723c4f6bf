#pragma once

// The details view of one news entry inside the news popup.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class NewsDetailsPopup : public engine::Component {
public:
    engine::Handle<TolvanText> headlineText;
    engine::Handle<TolvanText> contentText;
    engine::Handle<engine::Image> entryImage;
    engine::Handle<engine::ScrollRect> contentScrollRect;

    // Registers "Tolvan.NewsDetailsPopup" (once).
    static void RegisterType();

    // Both texts as given; the content scrolls back to its top.
    void Setup(const std::string& headline, const std::string& content);
    void SetSprite(engine::SpriteRef sprite);
};

}  // namespace tolvan
