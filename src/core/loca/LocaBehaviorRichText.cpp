#include "core/loca/LocaBehaviorRichText.h"

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tolvan {

void LocaBehaviorRichText::Refresh() {
    engine::Text* text = GetComponent<engine::Text>();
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
