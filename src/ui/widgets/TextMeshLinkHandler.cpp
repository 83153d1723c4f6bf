/*
 * A click is resolved to a link id on the object's own Text component, then logged and handed to
 * ExternalLink. The id comes from the text's content, so the log gets an escaped form while
 * ExternalLink receives it unchanged; a click beside any link ends before both.
 */
#include "ui/widgets/TextMeshLinkHandler.h"

#include "engine/app/Log.h"
#include "engine/io/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExternalLink.h"

namespace tolvan {

void TextMeshLinkHandler::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TextMeshLinkHandler>("Tolvan.TextMeshLinkHandler").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

void TextMeshLinkHandler::OnPointerClick(engine::PointerEventData& data) {
    const auto* text = GetComponent<engine::Text>();
    const auto id = text ? text->LinkIdAt(data.position) : std::nullopt;
    if (!id) return;
    engine::Debug::LogWarningFormat("Opening external URL: {}", engine::Utf8::EscapeForLog(*id));
    ExternalLink::Open(*id);
}

}  // namespace tolvan
