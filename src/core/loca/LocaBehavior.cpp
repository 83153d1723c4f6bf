#include "core/loca/LocaBehavior.h"

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tolvan {

void LocaBehavior::Refresh() {
    engine::Text* text = GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Debug::LogError("LocaBehavior behavior is missing Text component!", this);
        return;
    }
    text->SetText(LocalizableString::Get(LocaKey));
}

void LocaBehavior::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<LocaBehavior>("Tolvan.LocaBehavior")
            .Base<engine::Component>()
            .Field("LocaKey", &LocaBehavior::LocaKey);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
