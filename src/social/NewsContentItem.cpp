/*
 * Writes ready-made texts, a picture and the unread marker into one news row. It keeps no copy of
 * the entry: the setters pass their values straight to the parts, and a part whose handle is empty
 * is skipped.
 */
#include "engine/scene/TypeBuilder.h"
#include "social/NewsContentItem.h"

#include <utility>

#include "core/loca/Loca.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void NewsContentItem::RegisterType() {
    // A static local runs its initializer once, so repeated calls leave the registry as it is.
    static const bool registered = [] {
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<NewsContentItem>("Tolvan.NewsContentItem")
            .Field("headerText", &NewsContentItem::headerText)
            .Field("timestampText", &NewsContentItem::timestampText)
            .Field("contentText", &NewsContentItem::contentText)
            .Field("entryImage", &NewsContentItem::entryImage)
            .Field("itemNotification", &NewsContentItem::itemNotification)
            .Field("continueButton", &NewsContentItem::continueButton);
        return true;
    }();
    (void)registered;
}

void NewsContentItem::Setup(const std::string& header, const std::string& timestamp, const std::string& content) {
    if (headerText) headerText->SetText(header);
    // The localized word follows the time after a space: "3h" becomes "3h ago" in English.
    if (timestampText) timestampText->SetText(timestamp + " " + Loca::GetExternal("popup.news.timestamp"));
    if (contentText) contentText->SetText(content);
}

void NewsContentItem::SetVisualState(bool isUnread) {
    if (engine::GameObject* marker = itemNotification.Get()) marker->SetActive(isUnread);
}

void NewsContentItem::SetSprite(engine::SpriteRef sprite) {
    if (entryImage) entryImage->SetSprite(std::move(sprite));
}

}  // namespace tolvan
