#pragma once

// One entry of the news list: title, time, text, picture, the "new" marker and the button
// that opens the entry's details.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class NewsContentItem : public engine::Component {
public:
    engine::Handle<TolvanText> headerText;
    engine::Handle<TolvanText> timestampText;
    engine::Handle<TolvanText> contentText;
    engine::Handle<engine::Image> entryImage;
    engine::Handle<engine::GameObject> itemNotification;
    engine::Handle<TolvanButton> continueButton;

    // Registers "Tolvan.NewsContentItem" (once).
    static void RegisterType();

    // The texts as given (the server's, already in the player's language); the time since
    // the news was posted reads as such ("3h ago").
    void Setup(const std::string& header, const std::string& timestamp, const std::string& content);
    void SetVisualState(bool isUnread);
    void SetSprite(engine::SpriteRef sprite);
};

}  // namespace tolvan
