/*
 * Puts the localized string for LocaKey into the rich-text Text component on the same object, and
 * registers the type with its key as a field.
 */
#include "core/LocaBehaviorRichText.h"

#include "core/LocalizableString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeRegistry.h"

namespace tolvan {

void LocaBehaviorRichText::Refresh() {
    engine::Text* text = GetComponent<engine::Text>();
    // A Text with richText switched off is refused just like a missing one: the error is logged
    // and the text stays unchanged.
    if (text == nullptr || !text->richText) {
        engine::Debug::LogError("LocaBehaviorRichText behavior is missing a rich-text Text component!", this);
        return;
    }
    text->SetText(LocalizableString::Get(LocaKey));
}

void LocaBehaviorRichText::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<LocaBehaviorRichText>("Tolvan.LocaBehaviorRichText")
            .Base<engine::Component>()
            .Field("LocaKey", &LocaBehaviorRichText::LocaKey);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
