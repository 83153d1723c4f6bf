/*
 * Opens the link under a click on the object's text: the click position is looked up on the Text
 * component of the same object, and without a text or a link there nothing is opened.
 */
#include "ui/widgets/TextLinkDetect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExternalLink.h"

namespace tolvan {

void TextLinkDetect::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<TextLinkDetect>("Tolvan.TextLinkDetect").Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

void TextLinkDetect::OnPointerClick(engine::PointerEventData& data) {
    const auto* text = GetComponent<engine::Text>();
    if (const auto id = text ? text->LinkIdAt(data.position) : std::nullopt) ExternalLink::Open(*id);
}

}  // namespace tolvan
